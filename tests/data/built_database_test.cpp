// Checks of the database that the build made from the real sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "analysis/char_info.hpp"
#include "analysis/text_helpers.hpp"
#include "built_database_fixture.hpp"
#include "store/table_schema.hpp"

namespace qinghe {
namespace {

using BuiltDatabase = BuiltDatabaseTest;

TEST_F(BuiltDatabase, HoldsTheCharactersOfGbkAndThePoems) {
    EXPECT_GE(count("select count(*) from QH_CNWord"), 20900);
    EXPECT_GE(count("select count(*) from QH_全唐诗"), 57000);
    EXPECT_GE(count("select count(*) from QH_Poet"), 3600);
    EXPECT_EQ(count("select count(*) from QH_Poet where OrderId = 1"), 1);
    EXPECT_EQ(count("select count(*) from QH_CNWord where 五行属性 not in ('金','木','水','火','土')"), 0);
    EXPECT_EQ(count("select count(*) from QH_CNWord where 简体笔画数 <= 0 or 繁体笔画数 <= 0"), 0);
}

TEST_F(BuiltDatabase, EveryGb2312CharacterIsUsable) {
    int checked = 0;
    std::vector<std::string> unusable;
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
            if (gbkToUtf8(ch).empty() || (lead == 0xD7 && trail > 0xF9)) continue;  // the empty end of row 55
            ++checked;
            if (!isUsable(lookupCharacter(*db, ch))) unusable.push_back(gbkToUtf8(ch));
        }
    }
    EXPECT_EQ(checked, 6763);
    EXPECT_TRUE(unusable.empty()) << unusable.size() << " unusable, first " << unusable.front();
}

TEST_F(BuiltDatabase, KangxiStrokeCountsOfNameNumerology) {
    const std::pair<const char*, int> checks[] = {
        {"王", 4},  {"小", 3},  {"明", 8},  {"李", 7},  {"白", 5},  {"欧", 15}, {"阳", 17}, {"张", 11},
        {"刘", 15}, {"陈", 16}, {"郭", 15}, {"罗", 20}, {"萧", 18}, {"万", 15}, {"与", 14}, {"丑", 17},
        {"学", 16}, {"河", 9},  {"玲", 10}, {"远", 17}, {"戴", 18}, {"黄", 12}, {"苏", 22}, {"四", 4},
        {"九", 9},  {"十", 10}, {"水", 4},  {"余", 7},  {"瓦", 5},  {"鬼", 10}, {"鼎", 13}, {"龟", 16},
        {"龜", 16}, {"廴", 3},  {"禸", 5}};
    for (const auto& [ch, strokes] : checks)
        EXPECT_EQ(lookupCharacter(*db, gbk(ch)).kangxiStrokes, strokes) << ch;
    CharInfo hong = lookupCharacter(*db, gbk("红"));
    EXPECT_EQ(hong.radical, gbk("纟"));
    EXPECT_EQ(hong.traditional, gbk("紅"));
    EXPECT_EQ(lookupCharacter(*db, gbk("河")).radical, gbk("氵"));
    EXPECT_EQ(lookupCharacter(*db, gbk("安")).initial, "");
    EXPECT_EQ(lookupCharacter(*db, gbk("张")).initial, "zh");
}

TEST_F(BuiltDatabase, PinyinOfTodaysStandard) {
    const struct {
        const char* character;
        const char* pinyin;  // 拼音2
        const char* plain;   // 拼音1
        const char* initial;
    } cases[] = {
        {"迹", "jì", "ji", "j"},        {"绩", "jì", "ji", "j"},         {"帧", "zhēn", "zhen", "zh"},
        {"卓", "zhuó", "zhuo", "zh"},   {"驯", "xùn", "xun", "x"},
        {"行", "xíng,háng,héng", "xing", "x"},  // the usual reading stays in front
        {"长", "zhǎng,cháng", "zhang", "zh"},
    };
    for (const auto& c : cases) {
        CharInfo info = lookupCharacter(*db, gbk(c.character));
        EXPECT_EQ(gbkToUtf8(info.pinyin), c.pinyin) << c.character;
        EXPECT_EQ(info.pinyin1, c.plain) << c.character;
        EXPECT_EQ(info.initial, c.initial) << c.character;
    }
}

TEST_F(BuiltDatabase, LevelsOfTheCommonCharacterTable) {
    auto level = [](const char* character) {
        auto s = db->query(gbk("select * from QH_规范汉字 where 汉字 = ?"), {gbk(character)});
        int value = db->columnInt(s, level_col::Level);
        db->finalize(s);
        return value;
    };
    EXPECT_EQ(level("明"), 1);
    EXPECT_EQ(level("璟"), 2);
    EXPECT_EQ(level("堃"), 3);
    EXPECT_EQ(level("書"), 0);  // a traditional form is not in the table
    EXPECT_EQ(count("select count(*) from QH_规范汉字 where 级别 = 1"), 3500);
    EXPECT_GE(count("select count(*) from QH_规范汉字"), 7800);
    EXPECT_EQ(count("select count(*) from QH_规范汉字 where 级别 not in (1, 2, 3)"), 0);
}

TEST_F(BuiltDatabase, ExplanationsAreLinesOfOurTextsAndOfCommonWords) {
    // 基本解释: our senses (with the 用于人名 line), or Unihan's English gloss, labelled.
    EXPECT_EQ(count("select count(*) from QH_CNWord where 基本解释 <> '' and 基本解释 not like '①%' "
                    "and 基本解释 not like '英文释义（Unihan）：%'"),
              0);
    EXPECT_EQ(count("select count(*) from QH_CNWord where 基本解释 like '%<br>%' or 详细解释 like '%<br>%'"), 0);
    // 详细解释: the most common words, today's sense first.
    std::string words = gbkToUtf8(lookupCharacter(*db, gbk("明")).detailedExplanation);
    EXPECT_NE(("\n" + words).find("\n明天：①今天的下一天。"), std::string::npos) << words;
    EXPECT_LE(std::count(words.begin(), words.end(), '\n'), 9) << words;
    EXPECT_GE(count("select count(*) from QH_CNWord where 详细解释 <> '' and 汉字 in "
                    "(select 汉字 from QH_规范汉字 where 级别 = 1)"),
              3300);
}

TEST_F(BuiltDatabase, NumerologyTablesUseOnlyTheFiveLuckWords) {
    EXPECT_EQ(count("select count(*) from QH_八一灵动数"), 160);
    EXPECT_EQ(count("select count(*) from QH_三才配置"), 125);
    EXPECT_EQ(count("select count(distinct 三才) from QH_三才配置"), 125);
    for (const char* table : {"QH_八一灵动数", "QH_三才配置"}) {
        EXPECT_EQ(count(std::string("select count(*) from ") + table +
                        " where 吉凶 not in ('大吉','吉','中','凶','大凶')"),
                  0)
            << table;
    }
    // Numbers past 81 repeat n - 80: rows 82 to 160 are rows 2 to 80 again.
    EXPECT_EQ(count("select count(*) from QH_八一灵动数 a join QH_八一灵动数 b on b.Id = a.Id + 80 "
                    "where a.Id >= 2 and a.吉凶 = b.吉凶 and a.含义 = b.含义"),
              79);
    EXPECT_EQ(count("select count(*) from QH_八一灵动数 where 解释一 = '' or 含义 = '' or 数理暗示 = ''"), 0);
    // The report shows the label 健康 before the column 含义 and 含义 before 健康: the health
    // text is stored under 含义 and the meaning under 健康, so each label reads its own text.
    EXPECT_EQ(count("select count(*) from QH_八一灵动数 where Id = 1 and 含义 like '先天体质较好%' "
                    "and 健康 like '一象征太极初开%'"),
              1);
}

}  // namespace
}  // namespace qinghe
