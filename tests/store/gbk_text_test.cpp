#include "store/gbk_text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qinghe {

TEST(GbkText, ChineseCharactersAreTwoBytesAndRoundTrip) {
    std::string g = utf8ToGbk("汉字 ab");
    EXPECT_EQ(g, std::string("\xBA\xBA\xD7\xD6 ab"));
    EXPECT_EQ(gbkToUtf8(g), "汉字 ab");
    EXPECT_EQ(utf8ToGbk("堃"), std::string("\x88\xD2"));  // GBK extension, outside GB2312
}

TEST(GbkText, CharactersOutsideGbkBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToGbk("a😀b"), "a?b");
    EXPECT_EQ(utf8ToGbk("\xE3\x90\x80"), "?");  // U+3400, CJK extension A, not in GBK
}

TEST(GbkText, MalformedInputGivesTheEmptyTextOrAQuestionMark) {
    EXPECT_EQ(utf8ToGbk("ab\xFF"), "");
    EXPECT_EQ(utf8ToGbk("\xC0\xAF"), "");  // overlong
    // A GBK byte that starts no character becomes "?", and the rest of the text stays.
    EXPECT_EQ(gbkToUtf8("\xB0"), "?");  // lead byte without trail
    EXPECT_EQ(gbkToUtf8(gbk("王") + "\xFF" + gbk("明") + "x"), "王?明x");
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_TRUE(isValidUtf8("王小明"));
}

TEST(GbkText, CharacterBoundaries) {
    struct Case {
        std::string text;                  // GBK
        std::vector<std::string> gbkRule;  // characters by the encoding's rule
    };
    const Case cases[] = {
        {gbk("丁、明"), {gbk("丁"), gbk("、"), gbk("明")}},  // 丁 B6A1 before 、 A1A2
        {gbk("a 明　b"), {"a", " ", gbk("明"), gbk("　"), "b"}},
        {gbk("李{明"), {gbk("李"), "{", gbk("明")}},
        {"\x80" + gbk("明"), {"\x80", gbk("明")}},  // CP936's euro sign is one byte
        {gbk("明") + "\xB0", {gbk("明"), "\xB0"}},  // a lead byte at the end stands alone
        {"\xB0\n" + gbk("明"), {"\xB0", "\n", gbk("明")}},  // and so does one before a line break
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        forEachCharacter(c.text, [&](std::string_view ch) { got.emplace_back(ch); });
        EXPECT_EQ(got, c.gbkRule) << gbkToUtf8(c.text);
    }
    // The historic rule of splitCharacters: any byte above 122 takes the next byte with it.
    EXPECT_EQ(characterLength("{a", 0, CharRule::ByteAbove122), 2u);
    EXPECT_EQ(characterLength("{a", 0, CharRule::Gbk), 1u);
}

TEST(GbkText, MissingConverterIsReportedNotHidden) {
    EXPECT_EQ(gbkConverterProblem(), "");
    EXPECT_NE(converterProblem("NO-SUCH-CHARSET-936").find("NO-SUCH-CHARSET-936"), std::string::npos);
}

}  // namespace qinghe
