// English-name proposals for a child who has a Chinese given name: the English names of
// QH_EName that begin with a sound close to the first sound of the Chinese name, for a gender
// style. Nothing is scored; the proposals come in the order of the table.
#pragma once

#include <string>
#include <vector>

#include "store/name_database.hpp"

namespace qinghe {

// The gender styles of the page, by the code QH_EName.Sex holds.
enum class EnglishStyle { Masculine = 1, Feminine = 2, Neutral = 3 };

// The lengths of English names the page asks for, from its two lists "3" to "6". The ends of
// the lists are open: 3 also takes shorter names and 6 longer ones, so that 3 to 6 takes every
// name (a third of the names have seven letters or more).
struct EnglishLengthRange {
    static constexpr int kShortestListed = 3;
    static constexpr int kLongestListed = 6;
    int shortest = kShortestListed;
    int longest = kLongestListed;

    // The range between two picks of the lists, whichever is the larger.
    static EnglishLengthRange between(int first, int second);
    bool admits(size_t letters) const;
};

// What the search reads from the page (GBK).
struct EnglishInputs {
    std::string givenName;  // the Chinese given name; its first character is used
    EnglishStyle style = EnglishStyle::Masculine;
    EnglishLengthRange lengths;
};

// One proposal as the list shows it (GBK).
struct EnglishNameRow {
    int number = 0;       // 编号, from 1
    std::string name;     // 英文名
    std::string chinese;  // 中文读音
    std::string meaning;  // 相关含义
};

// The sound key of a pinyin initial, or of the first letter of a syllable without one: a, c, j,
// k, o, q, x, y and z become i, s, g, ch, a, ch, sh, e and th; any other initial (b, zh, sh, l)
// is its own key.
std::string soundKeyOfInitial(const std::string& initial);

// The sound key of a Chinese character (GBK) from its row of QH_CNWord: its initial in lower
// case, or the first letter of its main reading when it has none (安 an, 欧 ou). A character the
// table does not know gives "". Throws DatabaseError when the read fails.
std::string soundKeyOf(NameDatabase& db, const std::string& character);

// The rows of QH_EName filed under the key (EIndex2 when it has one, else EIndex, compared byte
// for byte) of the style, whose names have a length the range admits, in table order and
// numbered from 1. Throws DatabaseError when the read fails.
std::vector<EnglishNameRow> englishNamesFor(NameDatabase& db, const std::string& key, EnglishStyle style,
                                            EnglishLengthRange lengths);

// The character of a given name whose sound the search takes: its first one that is not a blank
// (half- or full-width space, tab); "" when the name has none, and the page refuses it like an
// empty name.
std::string firstNameCharacter(const std::string& givenName);

// The whole search: the first character of the given name, its sound key, and the names filed
// under it. A name without a character or a character of no known sound gives no rows.
std::vector<EnglishNameRow> proposeEnglishNames(NameDatabase& db, const EnglishInputs& inputs);

}  // namespace qinghe
