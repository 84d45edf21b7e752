#include <gtest/gtest.h>

#include <set>

#include "fixture_database.hpp"
#include "run_command.hpp"

namespace qinghe {
namespace {

using testing::CommandResult;
using testing::runCommand;

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = testing::writeFixtureDatabase(folder.path() / "namedata.db",
                                           testing::defaultFixtureCharacters()).string();
    }
    CommandResult cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", db});
        return runCommand(QINGHE_CLI, args);
    }
    testing::TempFolder folder;
    std::string db;
};

TEST_F(CliTest, ScorePrintsTheRowLuckWordsAndAdvice) {
    CommandResult r = cli({"score", "王", "小明"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expectedStart =
        "姓名\t简体笔划\t繁体笔划\t五行\t五格\t三才\t评分\n"
        "王小明\t15\t15\t土金火\t5,7,11,15,9\t土金木\t";
    EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(r.out.find("\n天格\t大吉\n人格\t吉\n地格\t大吉\n总格\t大吉\n外格\t凶\n三才\t吉\n建议\t"),
              std::string::npos)
        << r.out;
    // The fixture's pinyin has no tone marks: every syllable reads as the neutral tone.
    EXPECT_TRUE(r.out.ends_with("\n拼音\twang xiao ming\n平仄\t轻轻轻\n音律\t无不妥\n")) << r.out;
    r = cli({"score", "王", "小王"});
    EXPECT_NE(r.out.find("\n音律\t名字末字“王”与姓“王”同音（wang）"), std::string::npos) << r.out;
}

TEST_F(CliTest, GenerateTakesTheCharacterSettings) {
    auto names = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"generate", "combination", "--surname", "李", "--chars", "明亮轩"});
        const CommandResult r = cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        std::set<std::string> out;
        for (size_t start = 0; start < r.out.size();) {
            const size_t end = r.out.find('\n', start);
            const std::string line = r.out.substr(start, end - start);
            const size_t name = line.find('\t') + 1;
            out.insert(line.substr(name, line.find('\t', name) - name));
            start = end + 1;
        }
        return out;
    };
    EXPECT_EQ(names({"--exclude", "亮 abc"}), (std::set<std::string>{"李明明", "李明轩", "李轩明", "李轩轩"}));
    EXPECT_EQ(names({"--avoid", "王亮 赵轩", "--must", "明"}), std::set<std::string>{"李明明"});
    EXPECT_NE(cli({"generate", "combination", "--surname", "李", "--chars", "明亮", "--exclude", "亮"}).err.find(
                  "已按用字设置排除 1 个字"),
              std::string::npos);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--must", "明亮"}, {"--must", "x"}, {"--avoid-sound"}, {"--sound"}, {"--exclude"}}) {
        std::vector<std::string> args = {"generate", "combination", "--surname", "李", "--chars", "明亮"};
        args.insert(args.end(), bad.begin(), bad.end());
        const CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2) << bad[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(CliTest, CharPrintsEveryField) {
    CommandResult r = cli({"char", "欧"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("汉字\t欧\n繁体\t歐\n简体笔画数\t8\n繁体笔画数\t15\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("可用\t是\n"), std::string::npos);
    EXPECT_NE(cli({"char", "龘"}).out.find("可用\t否\n"), std::string::npos);
}

TEST_F(CliTest, BadInputGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"score", "王"}, {"score", "", "明"}, {"score", "王", ""},
        {"score", "王", "\xFF\xFE"}, {"char"}, {"nonsense"}, {}};
    for (const auto& args : bad) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, PagesArePrintedAsUtf8Html) {
    const struct {
        std::vector<std::string> args;
        const char* title;
        const char* part;
    } cases[] = {
        {{"report", "欧阳", "明"}, "<title>名字评分</title>", "天格-&gt; 32(木)"},
        {{"page", "明"}, "<title>明</title>", "<span class=\"font_22\">明</span>"},
        {{"surname", "欧阳"}, "<title>百家姓_欧阳</title>", "<b>欧阳</b>"},
    };
    for (const auto& c : cases) {
        CommandResult r = cli(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("charset=utf-8"), std::string::npos);
        EXPECT_NE(r.out.find(c.title), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.part), std::string::npos) << c.args[0];
    }
}

TEST_F(CliTest, PagesRefuseBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"report", "王"}, {"report", " ", "明"}, {"report", "王", "　"}, {"report", "王", "\xFF"},
        {"page"},         {"page", ""},          {"page", "明", "月"},  {"surname", ""}, {"surname", "  "}};
    for (const auto& args : bad) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, InputsThatCannotMakeANameAreRefusedQuickly) {
    std::string ming;
    for (int i = 0; i < 34200; ++i) ming += "明";
    std::string hundredOne;
    for (int i = 0; i < 101; ++i) hundredOne += "明";
    const std::vector<std::vector<std::string>> bad = {
        {"generate", "combination", "--surname", "李", "--chars", ming},
        {"generate", "combination", "--surname", "李", "--chars", hundredOne},
        {"generate", "combination", "--surname", ming, "--chars", "明亮轩"},
        {"generate", "high", "--surname", std::string(100000, 'a')},
        {"generate", "high", "--surname", "abc"}, {"generate", "high", "--surname", "12"},
        {"generate", "high", "--surname", "欧阳明"}, {"score", "abc", "明"},
        {"score", "王", "😀"}, {"char", "𠀀"}, {"generate", "high", "--surname", "李", "--gen-char", "😀", "--gen-pos", "2"},
        {"generate", "high", "--surname", "李", "--seed", "1x"}, {"generate", "high", "--surname", "李", "--seed", "-1"},
        {"generate", "high", "--surname", "李", "--seed", "1e3"}, {"generate", "high", "--surname", "李", "--seed", "4294967296"},
        {"generate", "super", "--surname", "李", "--all-required", "金", "--all-forbidden", "金"},
        {"generate", "super", "--surname", "李", "--all-forbidden", "金木水火土"},
        {"generate", "super", "--surname", "李", "--second", "金", "--all-required", "木"}};
    for (const auto& args : bad) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2) << args[0] << " " << args[1] << " " << r.err.substr(0, 200);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 200);
        EXPECT_LT(r.err.size(), 300u);  // an echoed argument is cut short
        EXPECT_EQ(r.out, "");
    }
    // Control characters in an echoed argument are shown escaped.
    CommandResult r = cli({"generate", "high\x1b[2J\n", "--surname", "李"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("high\\x1B[2J\\x0A"), std::string::npos) << r.err;
}

TEST_F(CliTest, MissingDatabaseGivesTheLoaderMessageAndStatusOne) {
    CommandResult r = runCommand(QINGHE_CLI, {"--db", (folder.path() / "none.db").string(),
                                              "score", "王", "明"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("将磁盘数据库附加到内存数据库失败！"), std::string::npos);
}

TEST_F(CliTest, DatabaseInAFolderWhoseNameIsNotGbk) {
    // File names are never GBK: ø and 😀 are not in it, and a quote must not break anything.
    auto folderName = folder.path() / "søren's \"名字\" 😀";
    std::filesystem::create_directories(folderName);
    std::filesystem::copy_file(db, folderName / "namedata.db");
    CommandResult r = runCommand(QINGHE_CLI, {"--db", (folderName / "namedata.db").string(), "char", "明"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("汉字\t明\n"), std::string::npos);
}

TEST_F(CliTest, DamagedDatabaseGivesStatusOne) {
    auto damaged = testing::writeFixtureDatabase(folder.path() / "damaged.db", testing::defaultFixtureCharacters(),
                                                 "update QH_CNWord set 繁体笔画数 = 100000;");
    CommandResult r = runCommand(QINGHE_CLI, {"--db", damaged.string(), "score", "王", "明"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("笔画数"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("damaged.db"), std::string::npos) << r.err;
}

TEST_F(CliTest, HelpNamesEveryCommand) {
    CommandResult r = runCommand(QINGHE_CLI, {"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* command : {"score SURNAME GIVEN", "char X", "report SURNAME GIVEN", "--db PATH"})
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
}

TEST_F(CliTest, CalendarCommandsPrintPillarsReadingAndTerms) {
    CommandResult r = cli({"pillars", "2014-02-04", "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "甲午\t丙寅\t丙午\t壬辰\t正月\t初五\n");

    r = cli({"bazi", "2013-01-01", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("八字五行")),
              "公历日期：2013年1月1日0时\n\n农历日期：壬辰年    冬月  二十日  庚子时\n\n"
              "八字四柱：壬辰年  壬子月  丁卯日  庚子时\n\n");
    EXPECT_EQ(r.out.find('\r'), std::string::npos);

    r = cli({"terms", "2014"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 24);
    EXPECT_EQ(r.out.substr(0, 25), "小寒\t2014-01-05 18:24:1");
    EXPECT_NE(r.out.find("\n立春\t2014-02-04 06:03:1"), std::string::npos);
}

TEST_F(CliTest, CalendarCommandsRejectBadMoments) {
    const std::vector<std::vector<std::string>> bad = {
        {"bazi", "2014-02-30", "1"}, {"bazi", "2013-01-01"},     {"bazi", "2013-01-01", "24"},
        {"pillars", "2014-2-x", "1"}, {"pillars", "1901-02-18", "0"}, {"pillars", "20140204", "7"},
        {"terms", "2049"},            {"terms", "14"},              {"terms"}};
    for (const auto& args : bad) {
        CommandResult r = cli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace qinghe
