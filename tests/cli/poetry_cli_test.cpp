// qinghe-cli poets, poems, poem and generate poetry on a small database.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_database.hpp"
#include "run_command.hpp"

namespace qinghe {
namespace {

using testing::CommandResult;
using testing::runCommand;

const char* const kPoems = R"(
insert into QH_Poet values (1, '李白', '2', 2), (2, '诗经', '1', 1), (3, '李商隐', '1', 3);
insert into QH_全唐诗 values
  (1, '静夜思', '李白', '床前明月光，疑是地上霜。举头望明月，低头思故乡。', '明月光', 20),
  (2, '将进酒', '李商隐', '将进酒，莫思身外无穷事。', '', 10),
  (3, '将进酒', '李白', '明德安志强。', '明德', 5),
  (4, '国风·周南·关雎', '诗经', '关关雎鸠，在河之洲。窈窕淑女，君子好逑', '', 16);
)";

class PoetryCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = testing::writeFixtureDatabase(folder.path() / "namedata.db", testing::defaultFixtureCharacters(), kPoems)
                 .string();
    }
    CommandResult cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", db});
        return runCommand(QINGHE_CLI, args);
    }
    // The names of generate's rows.
    std::vector<std::string> names(const CommandResult& r) {
        std::vector<std::string> out;
        for (size_t at = 0; at < r.out.size();) {
            size_t end = r.out.find('\n', at);
            size_t first = r.out.find('\t', at) + 1;
            out.push_back(r.out.substr(first, r.out.find('\t', first) - first));
            at = end + 1;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    testing::TempFolder folder;
    std::string db;
};

TEST_F(PoetryCliTest, PoetsPoemsAndAPoemByItsId) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"poets"}, "诗经\n李白\n李商隐\n"},
        {{"poets", "李"}, "李白\n李商隐\n"},
        {{"poets", "王"}, ""},
        {{"poems", "李白"}, "1\t静夜思\n3\t将进酒\n"},
        {{"poem", "2"}, "将进酒\n李商隐\n将进酒，莫思身外无穷事。\n"},
        {{"poem", "4"}, "国风·周南·关雎\n诗经\n关关雎鸠，在河之洲。\n窈窕淑女，君子好逑\n"},
    };
    for (const auto& [args, expected] : cases) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
        EXPECT_EQ(r.out, expected) << args[0];
    }
}

TEST_F(PoetryCliTest, GenerateTicksTheGivenCharactersOrThePoemsMarks) {
    CommandResult marked = cli({"generate", "poetry", "--surname", "李", "--poem", "3"});
    ASSERT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(names(marked), (std::vector<std::string>{"李德德", "李德明", "李明德", "李明明"}));
    CommandResult chosen = cli({"generate", "poetry", "--surname", "李", "--poem", "3", "--chars", "安"});
    EXPECT_EQ(names(chosen), (std::vector<std::string>{"李安安"}));
    CommandResult none = cli({"generate", "poetry", "--surname", "欧阳", "--poem", "3", "--chars", ""});
    EXPECT_EQ(names(none), (std::vector<std::string>{"欧阳欧欧", "欧阳阳欧", "欧阳阳阳"}));
}

TEST_F(PoetryCliTest, BadInputGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"poets", "李", "白"}, {"poems"}, {"poems", "王维"}, {"poem"}, {"poem", "x"}, {"poem", "99"},
        {"poem", "-1"}, {"generate", "poetry", "--surname", "李"},
        {"generate", "poetry", "--surname", "李", "--poem", "3", "--chars", "龘"}};
    for (const auto& args : bad) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace qinghe
