#include "generate/english_names.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "analysis/char_info.hpp"
#include "analysis/text_helpers.hpp"
#include "store/table_schema.hpp"

namespace qinghe {
namespace {

bool isBlank(const std::string& character) {
    return character == " " || character == "\t" || character == "\xA1\xA1";  // A1A1: the full-width space
}

}  // namespace

EnglishLengthRange EnglishLengthRange::between(int first, int second) {
    if (first > second) std::swap(first, second);
    return {first, second};
}

bool EnglishLengthRange::admits(size_t letters) const {
    const int n = static_cast<int>(letters);
    return (n >= shortest || shortest <= kShortestListed) && (n <= longest || longest >= kLongestListed);
}

std::string soundKeyOfInitial(const std::string& initial) {
    // The English spelling whose sound comes nearest to the initial: pinyin j is the g of Gemma,
    // x the sh of Sharon; the rest of the initials are spelt alike.
    static const std::pair<const char*, const char*> keys[] = {
        {"a", "i"}, {"c", "s"}, {"j", "g"}, {"k", "ch"}, {"o", "a"},
        {"q", "ch"}, {"x", "sh"}, {"y", "e"}, {"z", "th"}};
    for (const auto& [from, to] : keys)
        if (initial == from) return to;
    return initial;
}

std::string soundKeyOf(NameDatabase& db, const std::string& character) {
    const CharInfo info = lookupCharacter(db, character);
    std::string initial = info.initial;
    std::transform(initial.begin(), initial.end(), initial.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (initial.empty()) initial = info.pinyin1.substr(0, 1);  // a syllable without initial: an, ou
    return soundKeyOfInitial(initial);
}

std::vector<EnglishNameRow> englishNamesFor(NameDatabase& db, const std::string& key, EnglishStyle style,
                                            EnglishLengthRange lengths) {
    std::vector<EnglishNameRow> rows;
    if (key.empty()) return rows;
    // A row is filed under EIndex2 when it has one (the two-letter sounds ch, sh, th, zh), else
    // under EIndex; the comparison is binary, so case counts.
    NameDatabase::Statement s = db.query(
        "select * from QH_EName where coalesce(nullif(EIndex2, ''), EIndex) = ? order by Id", {key});
    for (; s.onRow(); db.next(s)) {
        if (db.columnInt(s, ename_col::Sex) != static_cast<int>(style)) continue;
        std::string name = db.columnText(s, ename_col::Name);
        if (!lengths.admits(name.size())) continue;
        rows.push_back({static_cast<int>(rows.size()) + 1, std::move(name), db.columnText(s, ename_col::Chinese),
                        db.columnText(s, ename_col::Meaning)});
    }
    s.throwIfFailed();
    return rows;
}

std::string firstNameCharacter(const std::string& givenName) {
    for (const std::string& character : splitCharacters(givenName))
        if (!isBlank(character)) return character;
    return {};
}

std::vector<EnglishNameRow> proposeEnglishNames(NameDatabase& db, const EnglishInputs& inputs) {
    const std::string character = firstNameCharacter(inputs.givenName);
    if (character.empty()) return {};
    return englishNamesFor(db, soundKeyOf(db, character), inputs.style, inputs.lengths);
}

}  // namespace qinghe
