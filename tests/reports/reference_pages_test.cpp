#include "reports/reference_pages.hpp"

#include <gtest/gtest.h>

#include "fixture_database.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

class ReferencePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::loadDefaultFixture(
            db, folder,
            "update QH_CNWord set 拼音2='míng', 部首='日', 基本解释='①光亮<明>\n用于人名：取光明之意。', "
            "详细解释='明白：清楚。\n明天：今天的下一天。' where 汉字='明';"
            "insert into QH_规范汉字 values ('明', 1), ('欧', 2);"
            "insert into QH_百家姓 values (1, '欧阳', '出自姒姓。<br>越王之后。', '湖南、江西', '欧阳修');"
            "insert into QH_百家姓 values (2, '欧', '单姓欧', '', '');");
    }
    std::string characterPage(const char* text) { return gbkToUtf8(buildCharacterPage(db, gbk(text))); }
    std::string surnamePage(const char* text) { return gbkToUtf8(buildSurnamePage(db, gbk(text))); }
    testing::TempFolder folder;
    NameDatabase db;
};

bool contains(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }

TEST_F(ReferencePagesTest, CharacterPageShowsTheCharacterAsTheDictionaryDescribesIt) {
    const std::string page = characterPage("明");
    EXPECT_TRUE(contains(page, "<title>明</title>"));
    EXPECT_TRUE(contains(page, "<span class=\"font_22\">明</span>"));
    EXPECT_TRUE(contains(page, "<span class=\"level\">通用规范汉字 一级</span>"));
    EXPECT_TRUE(contains(page, "<span class=\"font_14\">míng</span>"));
    EXPECT_TRUE(contains(page, "简体笔划：</td><td width=\"30%\">8</td>"));
    EXPECT_TRUE(contains(page, "<td>部首：</td><td>日</td>"));
    EXPECT_TRUE(contains(page, "<td>繁体笔划：</td><td>8</td>"));
    EXPECT_TRUE(contains(page, "<hr>①光亮&lt;明&gt;<br>用于人名：取光明之意。<br><br>"));
    EXPECT_TRUE(contains(page, "<hr>明白：清楚。<br>明天：今天的下一天。</td>"));
    EXPECT_EQ(page.substr(page.find("<body")).find('{'), std::string::npos);
    EXPECT_TRUE(contains(characterPage("欧"), "通用规范汉字 二级"));
}

TEST_F(ReferencePagesTest, TextWithoutARowShowsOnlyItselfAndTheLabels) {
    const std::string page = characterPage("明月");
    EXPECT_TRUE(contains(page, "<title>明月</title>"));
    EXPECT_TRUE(contains(page, "<span class=\"font_22\">明月</span><br><span class=\"level\"></span>"));
    EXPECT_TRUE(contains(page, "<span class=\"font_14\"></span>"));
    EXPECT_TRUE(contains(page, "<td>繁体笔划：</td><td></td>"));  // no 0
    EXPECT_TRUE(contains(page, "<b>基本解释</b>：<hr><br><br><b>详细解释</b>：<hr></td>"));
    EXPECT_TRUE(contains(characterPage("<"), "<title>&lt;</title>"));
}

TEST_F(ReferencePagesTest, SurnamePageLooksTheSurnameUpAsOneValue) {
    const std::string page = surnamePage("欧阳");
    EXPECT_TRUE(contains(page, "<title>百家姓_欧阳</title>"));
    EXPECT_TRUE(contains(page, "<font color=\"red\" size=\"5\"><b>欧阳</b></font>"));
    EXPECT_TRUE(contains(page, "<b>姓氏起源</b>： <br>出自姒姓。<br>越王之后。<br><br>"));
    EXPECT_TRUE(contains(page, "<b>分布地域</b>： <br>湖南、江西<br><br>"));
    EXPECT_TRUE(contains(page, "<b>历史名人</b>： <br>欧阳修\n"));
    const std::string unknown = surnamePage("司马");
    EXPECT_TRUE(contains(unknown, "<title>百家姓_司马</title>"));
    EXPECT_TRUE(contains(unknown, "<b>姓氏起源</b>： <br><br><br>"));
}

TEST_F(ReferencePagesTest, CommonCharacterLevels) {
    EXPECT_EQ(commonCharacterLevel(db, gbk("明")), 1);
    EXPECT_EQ(commonCharacterLevel(db, gbk("欧")), 2);
    EXPECT_EQ(commonCharacterLevel(db, gbk("龘")), 0);
}

}  // namespace
}  // namespace qinghe
