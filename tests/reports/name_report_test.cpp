#include "reports/name_report.hpp"

#include <gtest/gtest.h>

#include "fixture_database.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// The report as UTF-8, and its body alone (the style sheet has braces of its own).
struct Page {
    std::string text;
    std::string body() const { return text.substr(text.find("<body>")); }
    bool has(const std::string& utf8) const { return text.find(utf8) != std::string::npos; }
    size_t count(const std::string& utf8) const {
        size_t n = 0;
        for (size_t at = text.find(utf8); at != std::string::npos; at = text.find(utf8, at + 1)) ++n;
        return n;
    }
};

// The row of the character table for one slot: the cells after its simplified character.
std::string characterRow(const std::string& character, const std::string& cells) {
    return "<td class=\"fontcolor1\">" + character + "</td>\n          " + cells;
}

class NameReportTest : public ::testing::Test {
protected:
    void load(const std::string& extraSql = "") { testing::loadDefaultFixture(db, folder, extraSql); }
    Page report(const char* surname, const char* given) {
        NameReport r = buildNameReport(db, gbk(surname), gbk(given));
        last = r.score;
        return {gbkToUtf8(r.page)};
    }
    testing::TempFolder folder;
    NameDatabase db;
    NameScore last;
};

TEST_F(NameReportTest, FillsEveryPlaceholderAndTheGridNumberAtAllThreePlaces) {
    load();
    const Page page = report("欧阳", "明");
    EXPECT_EQ(page.body().find('{'), std::string::npos);
    EXPECT_EQ(last.grids.heaven, 32);
    for (const char* grid : {"天格-&gt; 32(木)", "人格-&gt; 25(土)", "地格-&gt; 9(水)", "总格-&gt; 40(水)",
                             "外格-&gt; 16(土)"})
        EXPECT_TRUE(page.has(grid)) << grid;
    EXPECT_TRUE(page.has("天格32的解析："));
    EXPECT_TRUE(page.has("天格32有以下数理暗示"));
    EXPECT_TRUE(page.has("<title>名字评分</title>"));
    EXPECT_TRUE(page.has("charset=gbk"));
    EXPECT_TRUE(page.has("<span class=\"sy\">[ 结果来源于： 青禾取名软件 ]</span>"));
    EXPECT_TRUE(page.has(">" + std::to_string(last.score) + "</span> 分"));
    EXPECT_TRUE(page.has(gbkToUtf8(last.advice)));
    EXPECT_TRUE(page.text.ends_with("</body>\n</html>\n"));
}

TEST_F(NameReportTest, ShowsTwoCharactersOfEachPartAndLeavesMissingOnesEmpty) {
    load();
    const std::string emptyCells = "<td><font color=\"#aaaaaa\"></font></td>\n          "
                                   "<td><font color=\"#aaaaaa\"></font></td>\n          <td></td>\n          "
                                   "<td></td>\n          <td></td>";
    const Page one = report("王", "明");
    EXPECT_TRUE(one.has(characterRow("王", "<td><font color=\"#aaaaaa\">王</font></td>\n          "
                                           "<td><font color=\"#aaaaaa\">wang</font></td>\n          "
                                           "<td>4</td>\n          <td>4</td>\n          <td>土</td>")));
    EXPECT_EQ(one.count(characterRow("", emptyCells)), 2u);

    const Page four = report("欧阳", "小明");
    EXPECT_EQ(four.count(characterRow("", emptyCells)), 0u);
    EXPECT_TRUE(four.has(characterRow("阳", "<td><font color=\"#aaaaaa\">陽</font></td>")));
    EXPECT_TRUE(four.has(characterRow("明", "<td><font color=\"#aaaaaa\">明</font></td>")));

    // A character without a row: its text, no forms, 0 strokes.
    const Page unknown = report("王", "龘");
    EXPECT_TRUE(unknown.has(characterRow("龘", "<td><font color=\"#aaaaaa\"></font></td>\n          "
                                              "<td><font color=\"#aaaaaa\"></font></td>\n          "
                                              "<td>0</td>\n          <td>0</td>\n          <td></td>")));
}

TEST_F(NameReportTest, ExplainsGridsAndTalentsFromTheirRows) {
    load("update QH_八一灵动数 set 解释一='一', 解释二='二', 解释三='三', 基业='业', 家庭='家', 健康='康', "
         "含义='义', 数理暗示='甲|乙' where Id=5;"
         "update QH_三才配置 set 解释一='总评', 总论='论', 老运='老', 对基础运的影响='础' where 三才='土金木';");
    const Page page = report("王", "小明");  // heaven 5, talents 土金木
    EXPECT_TRUE(page.has("一(三)（<font color=\"red\">大吉</font>）"));
    // The label 健康 goes with the column 含义, and the label 含义 with the column 健康.
    EXPECT_TRUE(page.has("详细解释：<br />二<BR>基业:业<BR>家庭:家<BR>健康:义<BR>含义:康</td>"));
    EXPECT_TRUE(page.has("天格5有以下数理暗示</td><td class=\"tdbgcolor\">甲<BR>乙</td>"));
    EXPECT_TRUE(page.has("您的姓名三才配置为：土金木。"));
    EXPECT_TRUE(page.has("总评（<font color=\"red\">吉</font>）"));
    EXPECT_TRUE(page.has("1、总论:论<BR>2、性格:<BR>"));
    EXPECT_TRUE(page.has("<BR>12、老运:老<br />"));
    EXPECT_TRUE(page.has("对基础运的影响</td><td class=\"tdbgcolor\">础</td>"));
}

TEST_F(NameReportTest, AGridWithoutARowShowsOnlyItsLabels) {
    load("delete from QH_八一灵动数; delete from QH_三才配置;");
    const Page page = report("王", "小明");
    EXPECT_EQ(page.count("详细解释：<br /><BR>基业:<BR>家庭:<BR>健康:<BR>含义:</td>"), 5u);
    EXPECT_EQ(page.count("()（<font color=\"red\"></font>）"), 5u);
    EXPECT_TRUE(page.has("1、总论:<BR>2、性格:<BR>3、意志:"));
    EXPECT_EQ(last.score, 0);
}

TEST_F(NameReportTest, AClosedDatabaseGivesEmptyTextsAndScoreZero) {
    const Page page = report("王", "小明");
    EXPECT_EQ(last.score, 0);
    EXPECT_EQ(page.body().find('{'), std::string::npos);
    EXPECT_TRUE(page.has(characterRow("王", "<td><font color=\"#aaaaaa\"></font></td>")));
}

// After the score: the name's pinyin with tones, 平仄, the warnings of its sound, and each
// character's level with the reason a character of the unfortunate list is avoided.
TEST_F(NameReportTest, SoundAndCharactersFollowTheScore) {
    load("update QH_CNWord set 拼音2 = 'wáng' where 汉字 = '王';"
         "update QH_CNWord set 拼音2 = 'míng' where 汉字 = '明';"
         "update QH_CNWord set 拼音2 = 'zhāng' where 汉字 = '张';"
         "update QH_CNWord set 拼音2 = 'ān' where 汉字 = '安';"
         "insert into QH_CNWord values (100,0,'逝','逝','逝',10,14,'shi','shì','sh','','','金','','基本','详细');"
         "insert into QH_规范汉字 values ('王', 1), ('明', 1), ('逝', 1), ('张', 1), ('安', 1);");
    Page page = report("王", "逝明");
    const std::string section = page.text.substr(page.text.find("名字的音律与用字"));
    EXPECT_LT(page.text.find("姓名五格评分"), page.text.find("名字的音律与用字"));
    for (const char* part : {"wáng shì míng", "平仄平", "读来顺口", "<strong>王</strong>：通用规范汉字 一级",
                             "<strong>逝</strong>：通用规范汉字 一级（常用字）；<font color=red>寓意不佳（死亡丧葬）：死去，如逝世、病逝"})
        EXPECT_NE(section.find(part), std::string::npos) << part;
    page = report("张", "安");
    EXPECT_TRUE(page.has("全名2个字都读第一声"));
    EXPECT_FALSE(page.has("寓意不佳"));
}

TEST_F(NameReportTest, TextsTypedByTheUserAreEscaped) {
    load();
    const Page page = report("<b>", "明");
    EXPECT_TRUE(page.has(characterRow("&lt;", "")));
    EXPECT_FALSE(page.has("<b>"));
}

}  // namespace
}  // namespace qinghe
