// 用字设置 in the generation modes, on the real character lists and the built database.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "analysis/char_info.hpp"
#include "analysis/character_levels.hpp"
#include "analysis/name_sound.hpp"
#include "analysis/text_helpers.hpp"
#include "analysis/unfortunate_characters.hpp"
#include "generate/generation_job.hpp"
#include "generate/recorded_window.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

class Settings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db = new NameDatabase;
        ASSERT_TRUE(loadNameDatabase(*db, QINGHE_BUILT_DATABASE, nullptr));
    }
    static void TearDownTestSuite() { delete db; }

    void SetUp() override {
        window.inputs.surname = gbk("李");
        window.inputs.sex = gbk("男");
        window.inputs.nameLength = 2;
    }
    // The given names of a seeded run of the mode (the names after the surname).
    std::vector<std::string> run(GenerationMode mode, ResultList list = ResultList::HighScore) {
        JobControl control;
        GenerationJob job(*db, window, control);
        job.setSeed(7);
        job.run(mode, {});
        std::vector<std::string> given;
        for (const NameListRow& row : window.rows(list)) given.push_back(row.columns[ColName].substr(2));
        return given;
    }
    static std::string syllable(const std::string& c) {
        return usualReading(lookupCharacter(*db, c, CharFields::ForNames).pinyin).plain;
    }

    static NameDatabase* db;
    RecordedWindow window;
};
NameDatabase* Settings::db = nullptr;

TEST_F(Settings, HighScoreByDefaultKeepsUnfortunateCharactersOutAndVariesTheTop) {
    const std::vector<std::string> names = run(GenerationMode::HighScore);
    ASSERT_EQ(names.size(), 10000u);
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_GE(std::stoi(window.rows(ResultList::HighScore)[i].columns[ColScore]), 90);
        const std::vector<std::string> characters = splitCharacters(names[i]);
        for (const std::string& c : characters) {
            const UnfortunateCharacter* entry = findUnfortunate(c);
            ASSERT_TRUE(!entry || entry->doubledOnly) << gbkToUtf8(names[i]);
        }
        ASSERT_FALSE(characters[0] == characters[1] && findUnfortunate(characters[0])) << gbkToUtf8(names[i]);
    }
    std::map<std::string, int> firsts;
    for (size_t i = 0; i < 100; ++i) ++firsts[names[i].substr(0, 2)];
    for (const auto& [first, count] : firsts) EXPECT_LE(count, 5) << gbkToUtf8(first);
    EXPECT_GT(window.keptOut, 0u);  // the draw met some of the list's 300-odd characters
}

TEST_F(Settings, FiltersOfTheHighScoreList) {
    const CharacterLevels levels = CharacterLevels::read(*db);
    struct Case {
        const char* what;
        std::function<void(CharacterSettings&)> set;
        std::function<bool(const std::string& character)> characterOk;  // for every character
        std::function<bool(const std::string& given)> nameOk;            // for every name
    } cases[] = {
        {"不用的字", [](CharacterSettings& s) { s.excluded = gbk("明，亮 x轩"); },
         [](const std::string& c) { return c != gbk("明") && c != gbk("亮") && c != gbk("轩"); }, nullptr},
        {"长辈名讳", [](CharacterSettings& s) { s.elderNames = gbk("李建国 王秀英"); },
         [](const std::string& c) { return c != gbk("建") && c != gbk("国") && c != gbk("秀") && c != gbk("英"); },
         nullptr},
        {"长辈名讳，同音也避开",
         [](CharacterSettings& s) {
             s.elderNames = gbk("李建国");
             s.avoidElderSound = true;
         },
         [](const std::string& c) { return syllable(c) != "jian" && syllable(c) != "guo"; }, nullptr},
        {"不用生僻字", [](CharacterSettings& s) { s.commonOnly = true; },
         [&](const std::string& c) { return levels.of(c) == 1 || levels.of(c) == 2; }, nullptr},
        {"名字必须包含", [](CharacterSettings& s) { s.mustContain = gbk("明"); }, nullptr,
         [](const std::string& given) { return containsCharacters(given, gbk("明")); }},
        {"音律不佳的不列出", [](CharacterSettings& s) { s.dropPoorSound = true; }, nullptr,
         [](const std::string& given) {
             std::vector<CharInfo> surname = {lookupCharacter(*db, gbk("李"))}, characters;
             for (const std::string& c : splitCharacters(given)) characters.push_back(lookupCharacter(*db, c));
             return readSound(surname, characters).warnings.empty();
         }},
    };
    for (const Case& c : cases) {
        window.inputs.characterSettings = CharacterSettings{};
        c.set(window.inputs.characterSettings);
        const std::vector<std::string> names = run(GenerationMode::HighScore);
        // 名字必须包含 makes far fewer names: each holds the one character and a partner.
        EXPECT_GE(names.size(), c.nameOk && !c.characterOk ? 100u : 10000u) << c.what;
        for (const std::string& given : names) {
            if (c.nameOk) {
                ASSERT_TRUE(c.nameOk(given)) << c.what << ": " << gbkToUtf8(given);
            }
            for (const std::string& ch : splitCharacters(given)) {
                if (c.characterOk) {
                    ASSERT_TRUE(c.characterOk(ch)) << c.what << ": " << gbkToUtf8(given);
                }
            }
        }
    }
}

// The characters a user types or ticks are the user's choice: only 不用的字 and 长辈名讳 apply.
TEST_F(Settings, ChosenCharactersMeetOnlyTheExcludedAndTheEldersCharacters) {
    window.inputs.combinationText = gbk("逝明亮");
    std::vector<std::string> names = run(GenerationMode::Combination, ResultList::Combination);
    EXPECT_EQ(std::count(names.begin(), names.end(), gbk("逝明")), 1);
    window.inputs.characterSettings.excluded = gbk("明");
    window.inputs.characterSettings.elderNames = gbk("王亮");
    names = run(GenerationMode::Combination, ResultList::Combination);
    EXPECT_EQ(names, std::vector<std::string>{gbk("逝逝")});
    EXPECT_EQ(window.keptOut, 2u);
}

TEST_F(Settings, NicknamesAndClassicNames) {
    window.inputs.nicknamePattern = NicknamePattern::Double;
    std::vector<std::string> names = run(GenerationMode::Nickname, ResultList::Nickname);
    for (const char* vulgar : {"机机", "姬姬", "基基"})
        EXPECT_EQ(std::count(names.begin(), names.end(), gbk(vulgar)), 0) << vulgar;
    window.inputs.characterSettings.avoidUnfortunate = false;
    names = run(GenerationMode::Nickname, ResultList::Nickname);
    EXPECT_EQ(std::count(names.begin(), names.end(), gbk("机机")), 1);

    window.inputs.characterSettings = CharacterSettings{};
    window.inputs.characterSettings.mustContain = gbk("明");
    run(GenerationMode::Classic);
    size_t count = 0;
    for (const std::string& name : splitCharacters(removeSpaces(window.classicText))) count += name == gbk("明");
    EXPECT_GT(count, 20u);
    for (size_t at = 0; (at = window.classicText.find(gbk("李"), at)) != std::string::npos; at += 2)
        EXPECT_NE(window.classicText.substr(at, 6).find(gbk("明")), std::string::npos);
}

}  // namespace
}  // namespace qinghe
