// qinghe-cli english on a small database.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_database.hpp"
#include "run_command.hpp"

namespace qinghe {
namespace {

using testing::CommandResult;
using testing::runCommand;

const char* const kEnglishNames =
    "insert into QH_EName values "
    "(1, 'l', '', 'Leo', '3', 1, '利奥', '', '拉丁语', '狮子'),"
    "(2, 'l', '', 'Lily', '4', 2, '莉莉', '', '英语', '百合'),"
    "(3, 'l', '', 'Lewis', '5', 1, '刘易斯', '', '德语', '著名的战士'),"
    "(4, 'l', '', 'Lou', '3', 3, '卢', '', '德语', '著名的战士');";

class EnglishCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = testing::writeFixtureDatabase(folder.path() / "namedata.db", testing::defaultFixtureCharacters(),
                                           kEnglishNames)
                 .string();
    }
    CommandResult cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", db, "english"});
        return runCommand(QINGHE_CLI, args);
    }
    testing::TempFolder folder;
    std::string db;
};

TEST_F(EnglishCliTest, PrintsTheProposalsAsRows) {
    const struct {
        std::vector<std::string> options;
        const char* out;
    } cases[] = {
        {{"--name", "李明"}, "1\tLeo\t利奥\t狮子\n2\tLewis\t刘易斯\t著名的战士\n"},
        {{"--name", "李明", "--style", "女"}, "1\tLily\t莉莉\t百合\n"},
        {{"--style", "中", "--name", "李"}, "1\tLou\t卢\t著名的战士\n"},
        {{"--name", "李", "--length", "5-4"}, "1\tLewis\t刘易斯\t著名的战士\n"},
        {{"--name", "龘"}, ""},
    };
    for (const auto& c : cases) {
        CommandResult r = cli(c.options);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.options[1];
    }
}

TEST_F(EnglishCliTest, BadInputGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--name"},
        {"--name", ""},
        {"--name", "  "},
        {"--name", "　"},
        {"--name", "\xFF"},
        {"--name", "李", "--style", "男性化"},
        {"--name", "李", "--length", "2-6"},
        {"--name", "李", "--length", "4"},
        {"--name", "李", "--sex", "男"},
    };
    for (const auto& args : bad) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace qinghe
