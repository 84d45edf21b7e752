// Conversion between GBK (code page 936), the text form used everywhere inside the program, and
// UTF-8, the form of the database file, the terminal and Qt; and the one place that says where a
// GBK character ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qinghe {

// UTF-8 to GBK. Code points outside GBK become "?"; invalid UTF-8 gives "".
std::string utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. A byte that does not start a GBK character becomes "?"; the rest of the text is
// kept.
std::string gbkToUtf8(std::string_view gbk);

// Empty when the C library's CP936 converter is there; otherwise a message that says so. The
// programs check it at start-up and stop with the message: without the converter every Chinese
// text would silently turn into "?".
const std::string& gbkConverterProblem();
// The same check for a named character set, so that a missing converter can be tested.
std::string converterProblem(const char* charset);

// Where a character of a GBK text ends. Two rules exist, and every walk over GBK bytes uses one
// of them by name:
//  - Gbk: the encoding's own rule. A byte 0x81-0xFE followed by a trail byte (0x40-0xFE but 0x7F)
//    is a two-byte character; everything else (ASCII, 0x80, CP936's euro sign, and a lead byte
//    without a trail, as before a line break) is one byte.
//  - ByteAbove122: the program's historic cut of splitCharacters. Any byte above 122 followed by
//    another byte starts a two-byte character, so the ASCII bytes { | } ~ and 127 take the byte
//    after them too. Name generation keeps this rule because the lists it cuts are made with it.
enum class CharRule { Gbk, ByteAbove122 };

// The length in bytes (1 or 2) of the character that starts at text[pos]; pos < text.size().
inline size_t characterLength(std::string_view text, size_t pos, CharRule rule = CharRule::Gbk) {
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    if (pos + 1 >= text.size()) return 1;
    if (rule == CharRule::ByteAbove122) return b > 122 ? 2 : 1;
    const unsigned char trail = static_cast<unsigned char>(text[pos + 1]);
    return b >= 0x81 && b <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 1;
}

// Calls visit(character) for each character of the text, in order.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit, CharRule rule = CharRule::Gbk) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i, rule);
        visit(text.substr(i, length));
        i += length;
    }
}

// The two bytes of a one-character GBK text as one number (lead << 8 | trail), for tables of
// 65,536 entries indexed by character; -1 for any text that is not exactly two bytes.
inline int twoByteCode(std::string_view ch) {
    if (ch.size() != 2) return -1;
    return static_cast<unsigned char>(ch[0]) << 8 | static_cast<unsigned char>(ch[1]);
}

// True when the text is well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view text);

// GBK form of a UTF-8 literal of the program's own source, for constants.
inline std::string gbk(std::string_view utf8) { return utf8ToGbk(utf8); }

}  // namespace qinghe
