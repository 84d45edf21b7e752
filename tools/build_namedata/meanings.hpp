// The Chinese meanings of the characters, which we write ourselves in data/content/meanings/*.txt,
// one character a line:
//
//   字<TAB>①sense。②sense。<TAB>用于人名：what the character brings to a name
//
// The third field is optional; "#" starts a comment line. They become the 基本解释 of the
// character table.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace namedata {

struct CharacterMeaning {
    std::string senses;    // "①…②…", as written
    std::string forNames;  // "用于人名：…", or empty
    std::string place;     // "file:line", for messages
};

// Character (UTF-8) -> its meaning.
using MeaningTable = std::map<std::string, CharacterMeaning>;

// Adds the entries of one file's text to table. Throws std::runtime_error naming sourceName and
// the line for a line that is not "字<TAB>释义[<TAB>用于人名：…]", for senses that are not numbered
// ①, ②, … in order, and for a character that the table already holds.
void parseMeanings(const std::string& text, const std::string& sourceName, MeaningTable& table);

// Reads every *.txt of folder in the order of the file names. No folder gives an empty table.
MeaningTable readMeaningsFolder(const std::filesystem::path& folder);

// The lines of a character's 基本解释, separated by "\n": our senses, then the 用于人名 line; for a
// character without a text of ours, Unihan's English gloss, labelled as such (empty when there is
// none either).
std::string basicExplanationText(const CharacterMeaning* ours, const std::string& englishGloss);

}  // namespace namedata
