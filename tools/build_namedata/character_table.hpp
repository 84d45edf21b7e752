// Builds QH_CNWord, one row for every Chinese character of GBK that Unihan describes, and
// QH_规范汉字, the levels of the common characters.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data_file.hpp"
#include "meanings.hpp"
#include "opencc_converter.hpp"
#include "unihan.hpp"

namespace namedata {

struct CharacterSources {
    const UnihanData& unihan;
    std::filesystem::path cjkRadicalsFile;   // Debian unicode-data's CJKRadicals.txt
    std::filesystem::path explanationFolder;  // cnchar-data's explanation/ folder
    const OpenccConverter& toTraditional;     // s2t.json
    const MeaningTable& meanings;             // data/content/meanings
};

// Writes the rows and returns the set of characters (UTF-8) that got one. Throws when a
// character of the meanings gets no row.
std::set<std::string> buildCharacterTable(const CharacterSources& sources, DataFile& file);

// Writes QH_规范汉字: the level in the 通用规范汉字表 (Unihan kTGH: numbers 1-3500 level 1,
// 3501-6500 level 2, 6501-8105 level 3) of each of its characters that GBK holds, in the order of
// the table. Returns the number of rows.
int buildLevelTable(const UnihanData& unihan, DataFile& file);

// The traditional form used for a character's Kangxi count: OpenCC's first candidate, except
// for the characters whose own form is the traditional one that names use.
std::string traditionalForm(const std::string& character, const OpenccConverter& toTraditional);

// A character's readings with tone marks, at most three, the usual one first. The readings are
// those of today's standard dictionary (kTGHZ2013), or where it has none those of the modern
// dictionary (kXHC1983), or else kMandarin and kHanyuPinyin. Of them, the usual reading of
// kMandarin comes first when it is one of them, else the one that differs from it only in the
// tone (迹 jī -> jì), else the first; the others follow in the source's order.
std::vector<std::string> todaysReadings(const UnihanEntry& entry);

// How common a character is in modern text: Unihan's kFrequency, 1 (most common) to 5; 6 for a
// character without a value.
using FrequencyOf = std::function<int(char32_t)>;

// The ten most useful words of a character (from cnchar-data's explanation file text) as
// "word：first sense" lines joined by "<br>": two-character words first, then words whose other
// characters are the most common, cross-references ("同…") last.
std::string commonWordsText(const std::string& character, const std::string& explanationJson,
                            const FrequencyOf& frequency);

}  // namespace namedata
