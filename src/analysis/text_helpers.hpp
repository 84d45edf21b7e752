// Small text operations shared by the whole program. All texts are GBK: a Chinese character is
// two bytes, an ASCII character one.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// Cuts a text into its characters by the rule CharRule::ByteAbove122 (gbk_text.hpp): a byte above
// 122 starts a two-byte character; any other byte is a character of its own, spaces included. A
// text made only of half- and full-width spaces gives the empty list.
std::vector<std::string> splitCharacters(const std::string& text);

// True when text contains needle as whole characters, cut as splitCharacters cuts them (a
// needle's bytes that straddle two characters of text do not count). An empty needle is
// contained in every text.
bool containsCharacters(const std::string& text, const std::string& needle);

// The text with &, <, > and " written as character references, walked by whole characters.
std::string escapeHtml(std::string_view text);

// Forward Fisher-Yates shuffle, reseeded from the clock at every call.
void shuffleList(std::vector<std::string>& list);
// The same shuffle with a generator of the caller's, for repeatable runs.
void shuffleList(std::vector<std::string>& list, std::mt19937& random);

// The GB2312 Chinese characters of a text, in their order; spaces, letters, punctuation and
// GBK-only characters are dropped.
std::string keepGb2312Hanzi(const std::string& text);

// True when the text, spaces removed, starts with a GB2312 Chinese character (first byte
// 0xB0-0xF7, second byte 0xA1-0xFE).
bool isGb2312Hanzi(const std::string& text);

// The text without its half-width spaces and full-width spaces (the character A1A1), walking
// whole GBK characters.
std::string removeSpaces(const std::string& text);

// True when the GBK character (one or two bytes) is a Chinese character (a CJK ideograph of
// GBK, GB2312 or its extension), not a letter, digit, punctuation mark or symbol.
bool isChineseCharacter(std::string_view character);

// True when the text is a surname as the program takes it: one or two Chinese characters (李,
// 欧阳), blanks around them allowed.
bool isSurnameText(const std::string& text);

// The number of characters of a GBK text, blanks not counted.
size_t countCharacters(const std::string& text);

}  // namespace qinghe
