// The English-name search on a small database: the sound key of a Chinese name's first
// character, the names filed under it for a gender style, and the length lists of the page.
#include <gtest/gtest.h>

#include "fixture_database.hpp"
#include "generate/english_names.hpp"
#include "generate/generation_job.hpp"
#include "generate/recorded_window.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// Rows of QH_EName: Id, EIndex, EIndex2, Name, NameLength, Sex, Cnword, Morphology, Languag, Mean.
const char* const kEnglishNames =
    "insert into QH_EName values "
    "(1, 'l', '', 'Leo', '3', 1, '利奥', '', '拉丁语', '狮子'),"
    "(2, 'l', '', 'Lily', '4', 2, '莉莉', '', '英语', '百合'),"
    "(3, 'l', '', 'Lancelot', '8', 1, '兰斯洛特', '', '法语', '仆人'),"
    "(4, 'L', '', 'Luke', '4', 1, '卢克', '', '希腊语', '光'),"
    "(5, 'l', '', 'Lewis', '5', 1, '刘易斯', '', '德语', '著名的战士'),"
    "(6, 'l', '', 'Al', '2', 1, '阿尔', '', '英语', '高贵的'),"
    "(7, 'l', '', 'Lou', '3', 3, '卢', '', '德语', '著名的战士'),"
    "(8, 'i', '', 'Ian', '3', 1, '伊恩', '', '苏格兰语', '上帝是仁慈的'),"
    "(9, 'a', '', 'Adam', '4', 1, '亚当', '', '希伯来语', '大地'),"
    "(10, 'g', '', 'Gareth', '6', 1, '加雷思', '', '威尔士语', '温和的'),"
    "(11, 'z', 'zh', 'Jerome', '6', 1, '杰罗姆', '', '希腊语', '神圣的名字'),"
    "(12, 'z', 'zh', 'Jade', '4', 2, '杰德', '', '西班牙语', '玉石'),"
    "(13, 'c', 'ch', 'Charles', '7', 1, '查尔斯', '', '德语', '自由的人'),"
    "(14, 'l', '', 'Leon', '4', 1, '利昂', '', '希腊语', '狮子');";

class EnglishNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<testing::FixtureCharacter> characters = testing::defaultFixtureCharacters();
        characters.push_back({"杰", 8, 12, "木", "jie", "j", "傑"});
        auto file = testing::writeFixtureDatabase(folder.path() / "namedata.db", characters, kEnglishNames);
        ASSERT_TRUE(loadNameDatabase(db, file, [](const std::string&) {}));
        window.inputs.surname = gbk("王");
    }
    // The names the job lists, checking that they are numbered from 1.
    std::vector<std::string> search(const char* givenName, EnglishStyle style, EnglishLengthRange lengths = {}) {
        window.inputs.english = {gbk(givenName), style, lengths};
        GenerationJob job(db, window, control);
        job.run(GenerationMode::English, {});
        std::vector<std::string> names;
        for (const EnglishNameRow& row : window.englishNames) {
            EXPECT_EQ(row.number, static_cast<int>(names.size()) + 1);
            names.push_back(gbkToUtf8(row.name));
        }
        return names;
    }
    testing::TempFolder folder;
    NameDatabase db;
    RecordedWindow window;
    JobControl control;
};

using Names = std::vector<std::string>;

TEST_F(EnglishNamesTest, TheFirstSoundOfTheNameGivesTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"李", "l"}, {"安", "i"},  {"欧", "a"},  {"杰", "g"}, {"张", "zh"},
        {"强", "ch"}, {"小", "sh"}, {"于", "e"}, {"王", "w"}, {"龘", ""}};
    for (const auto& [character, key] : cases) EXPECT_EQ(soundKeyOf(db, gbk(character)), key) << character;
}

TEST_F(EnglishNamesTest, NamesOfTheKeyAndStyleInTableOrder) {
    const struct {
        const char* given;
        EnglishStyle style;
        Names names;
    } cases[] = {
        {"李明", EnglishStyle::Masculine, {"Leo", "Lancelot", "Lewis", "Al", "Leon"}},  // only 李; not "L"
        {"李明", EnglishStyle::Feminine, {"Lily"}},
        {"李明", EnglishStyle::Neutral, {"Lou"}},
        {"安", EnglishStyle::Masculine, {"Ian"}},
        {"欧", EnglishStyle::Masculine, {"Adam"}},
        {"杰", EnglishStyle::Masculine, {"Gareth"}},
        {"张", EnglishStyle::Masculine, {"Jerome"}},
        {"张", EnglishStyle::Feminine, {"Jade"}},
        {"强", EnglishStyle::Masculine, {"Charles"}},
        {"　 李", EnglishStyle::Feminine, {"Lily"}},  // blanks before the first character
        {"龘", EnglishStyle::Masculine, {}},           // a character the table does not know
        {"abc", EnglishStyle::Masculine, {}},
        {"小", EnglishStyle::Masculine, {}},           // key sh: no name filed under it
    };
    for (const auto& c : cases) EXPECT_EQ(search(c.given, c.style), c.names) << c.given << static_cast<int>(c.style);
    // The job ends as every job does.
    EXPECT_FALSE(window.waitingShown);
    EXPECT_TRUE(window.enabled[JobControlId::ModeSelection]);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(EnglishNamesTest, TheLengthListsKeepARangeOpenAtTheirEnds) {
    const struct {
        int first, second;
        Names names;
    } cases[] = {
        {3, 6, {"Leo", "Lancelot", "Lewis", "Al", "Leon"}},  // as the page opens: every length
        {4, 5, {"Lewis", "Leon"}},
        {5, 4, {"Lewis", "Leon"}},  // the larger pick is the upper end
        {3, 3, {"Leo", "Al"}},      // 3 takes the shorter names too
        {6, 6, {"Lancelot"}},       // and 6 the longer ones
        {5, 5, {"Lewis"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search("李", EnglishStyle::Masculine, EnglishLengthRange::between(c.first, c.second)), c.names)
            << c.first << "-" << c.second;
}

TEST(EnglishNameText, TheFirstCharacterThatIsNotABlank) {
    const std::pair<const char*, const char*> cases[] = {
        {"李明", "李"}, {"  明", "明"}, {"\t　安", "安"}, {"Tom", "T"}, {"", ""}, {"   ", ""}, {"　 \t", ""}};
    for (const auto& [given, first] : cases) EXPECT_EQ(gbkToUtf8(firstNameCharacter(gbk(given))), first) << given;
}

}  // namespace
}  // namespace qinghe
