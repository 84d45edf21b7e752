#include "analysis/name_sound.hpp"

#include <gtest/gtest.h>

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// Characters with their pinyin column as the character table holds it (UTF-8 here).
std::vector<CharInfo> chars(std::initializer_list<std::pair<const char*, const char*>> list) {
    std::vector<CharInfo> out;
    for (const auto& [character, pinyin] : list) {
        CharInfo info;
        info.character = gbk(character);
        info.pinyin = gbk(pinyin);
        out.push_back(info);
    }
    return out;
}

TEST(UsualReading, TakesTheFirstReadingWithItsTone) {
    struct Case {
        const char* column;
        const char* written;
        const char* plain;
        int tone;
    } cases[] = {
        {"lì,lí", "lì", "li", 4},  {"nǚ", "nǚ", "nv", 3},      {"lüè", "lüè", "lve", 4},
        {"zhāng", "zhāng", "zhang", 1}, {"de,dī,dí", "de", "de", 0}, {"", "", "", 0},
    };
    for (const Case& c : cases) {
        const Syllable s = usualReading(gbk(c.column));
        EXPECT_EQ(gbkToUtf8(s.written), c.written) << c.column;
        EXPECT_EQ(s.plain, c.plain) << c.column;
        EXPECT_EQ(s.tone, c.tone) << c.column;
    }
}

TEST(ReadSound, PinyinTonePatternAndWarnings) {
    struct Case {
        std::vector<CharInfo> surname, given;
        const char* pinyin;
        const char* pattern;
        std::vector<SoundWarning> warnings;
    } cases[] = {
        {chars({{"张", "zhāng"}}), chars({{"思", "sī"}, {"山", "shān"}}), "zhāng sī shān", "平平平",
         {{SoundProblem::SameTone, 0, 2}}},
        {chars({{"李", "lǐ"}}), chars({{"丽", "lì,lí"}}), "lǐ lì", "仄仄", {{SoundProblem::Awkward, 0, 1}}},
        {chars({{"王", "wáng"}}), chars({{"小", "xiǎo"}, {"明", "míng"}}), "wáng xiǎo míng", "平仄平", {}},
        {chars({{"李", "lǐ"}}), chars({{"明", "míng"}, {"丽", "lì"}}), "lǐ míng lì", "仄平仄",
         {{SoundProblem::EndsInSurname, 0, 2}}},
        // A doubled given name is a style of its own; its tones still count.
        {chars({{"李", "lǐ"}}), chars({{"婷", "tíng"}, {"婷", "tíng"}}), "lǐ tíng tíng", "仄平平", {}},
        {chars({{"欧", "ōu"}, {"阳", "yáng"}}), chars({{"鸥", "ōu"}, {"明", "míng"}}), "ōu yáng ōu míng", "平平平平",
         {{SoundProblem::RepeatedSyllable, 0, 2}}},
        // A character without a reading takes part in no warning.
        {chars({{"王", "wáng"}}), chars({{"囗", ""}, {"明", "míng"}}), "wáng ? míng", "平？平", {}},
    };
    for (const Case& c : cases) {
        const SoundReading reading = readSound(c.surname, c.given);
        EXPECT_EQ(gbkToUtf8(reading.pinyin()), c.pinyin);
        EXPECT_EQ(gbkToUtf8(reading.tonePattern()), c.pattern) << c.pinyin;
        EXPECT_EQ(reading.warnings, c.warnings) << c.pinyin;
    }
}

TEST(DescribeWarning, NamesTheCharacters) {
    const std::vector<std::string> characters = {gbk("李"), gbk("丽")};
    const SoundReading reading = readSound(chars({{"李", "lǐ"}}), chars({{"丽", "lì"}}));
    ASSERT_EQ(reading.warnings.size(), 1u);
    const std::string text = gbkToUtf8(describeWarning(reading.warnings[0], characters, reading.syllables));
    EXPECT_NE(text.find("“李”“丽”"), std::string::npos) << text;
    EXPECT_NE(text.find("拗口"), std::string::npos) << text;
}

}  // namespace
}  // namespace qinghe
