// Builds QH_CNWord, one row for every Chinese character of GBK that Unihan describes, and
// QH_规范汉字, the levels of the common characters.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common_words.hpp"
#include "data_file.hpp"
#include "meanings.hpp"
#include "opencc_converter.hpp"
#include "unihan.hpp"

namespace namedata {

struct CharacterSources {
    const UnihanData& unihan;
    std::filesystem::path cjkRadicalsFile;  // Debian unicode-data's CJKRadicals.txt
    const OpenccConverter& toTraditional;    // s2t.json
    const MeaningTable& meanings;            // data/content/meanings
    const CommonWords& commonWords;          // jieba's frequencies and cnchar-data's senses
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

}  // namespace namedata
