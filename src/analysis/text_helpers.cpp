#include "analysis/text_helpers.hpp"

#include <chrono>

#include "store/gbk_text.hpp"

namespace qinghe {

std::string removeSpaces(const std::string& text) {
    // Whole characters only: the bytes A1 A1 that end one character and start the next (丁 B6A1
    // before 、 A1A2) are not a full-width space.
    static const std::string fullWidthSpace = "\xA1\xA1";
    std::string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](std::string_view c) {
        if (c != " " && c != fullWidthSpace) out += c;
    });
    return out;
}

std::vector<std::string> splitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    if (removeSpaces(text).empty()) return characters;
    forEachCharacter(
        text, [&](std::string_view c) { characters.emplace_back(c); }, CharRule::ByteAbove122);
    return characters;
}

bool containsCharacters(const std::string& text, const std::string& needle) {
    if (needle.empty()) return true;
    for (size_t i = 0; i + needle.size() <= text.size();) {
        if (text.compare(i, needle.size(), needle) == 0) return true;
        i += characterLength(text, i, CharRule::ByteAbove122);
    }
    return false;
}

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](std::string_view c) {
        if (c == "&") out += "&amp;";
        else if (c == "<") out += "&lt;";
        else if (c == ">") out += "&gt;";
        else if (c == "\"") out += "&quot;";
        else out += c;
    });
    return out;
}

void shuffleList(std::vector<std::string>& list, std::mt19937& random) {
    // Positions counted from 0 here: for k = 0 .. n-2 swap k with a position drawn from k .. n-1.
    for (size_t k = 0; k + 1 < list.size(); ++k) {
        std::uniform_int_distribution<size_t> pick(k, list.size() - 1);
        std::swap(list[k], list[pick(random)]);
    }
}

void shuffleList(std::vector<std::string>& list) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    shuffleList(list, random);
}

bool isGb2312Hanzi(const std::string& text) {
    std::string s = removeSpaces(text);
    if (s.size() < 2) return false;
    unsigned char first = static_cast<unsigned char>(s[0]);
    unsigned char second = static_cast<unsigned char>(s[1]);
    return first >= 0xB0 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE;
}

std::string keepGb2312Hanzi(const std::string& text) {
    std::string kept;
    forEachCharacter(text, [&](std::string_view c) {
        if (isGb2312Hanzi(std::string(c))) kept += c;
    });
    return kept;
}

bool isChineseCharacter(std::string_view character) {
    if (character.size() != 2) return false;
    // Decode the one character and look at its code point: the CJK blocks of GBK.
    const std::string utf8 = gbkToUtf8(character);
    if (utf8.size() != 3) return false;
    const unsigned cp = (static_cast<unsigned char>(utf8[0]) & 0x0F) << 12 |
                        (static_cast<unsigned char>(utf8[1]) & 0x3F) << 6 | (static_cast<unsigned char>(utf8[2]) & 0x3F);
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF);
}

bool isSurnameText(const std::string& text) {
    size_t count = 0;
    bool allChinese = true;
    forEachCharacter(removeSpaces(text), [&](std::string_view c) {
        ++count;
        allChinese = allChinese && isChineseCharacter(c);
    });
    return allChinese && (count == 1 || count == 2);
}

size_t countCharacters(const std::string& text) {
    size_t count = 0;
    forEachCharacter(removeSpaces(text), [&](std::string_view) { ++count; });
    return count;
}

}  // namespace qinghe
