// Builds QH_全唐诗 and QH_Poet from the chinese-poetry package: the Tang poems, the Book of Songs
// (诗经), the Songs of Chu (楚辞) and the Song ci (宋词), in simplified characters.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data_file.hpp"
#include "opencc_converter.hpp"

namespace namedata {

struct PoemCounts {
    long long poems = 0;
    long long poets = 0;
};

// One poem as a collection gives it (UTF-8, the collection's own characters).
struct PoemText {
    std::string title;
    std::string poet;
    std::string content;  // the lines joined, punctuation kept
};

// poetryFolder is the package's dist folder (quantangshi/, shijing/, chuci/, songci/);
// nameCharacters are the characters (UTF-8) that the poem grid pre-ticks (those of the
// high-score lists). The Tang poems come first, so their ids do not depend on the other
// collections; the Book of Songs and the Songs of Chu lead the poet list.
PoemCounts buildPoemTables(const std::filesystem::path& poetryFolder, const std::set<std::string>& nameCharacters,
                           const OpenccConverter& toSimplified, DataFile& file);

// The marks of a poem: its characters that are good name characters, each once, in order.
std::string nameCharacterMarks(const std::string& content, const std::set<std::string>& nameCharacters);

// The poems of one file of each collection (the file's JSON text).
std::vector<PoemText> readTangPoems(const std::string& json);
// 诗经: the poet is "诗经", the title carries its chapter and section ("国风·周南·关雎").
std::vector<PoemText> readBookOfSongs(const std::string& json);
// 楚辞: the poet is "楚辞", the title carries the work it belongs to ("九歌·湘夫人"), unless it is
// the work itself ("离骚").
std::vector<PoemText> readSongsOfChu(const std::string& json);
// 宋词: under their authors; a ci is named by its tune and its first phrase ("浣溪沙·一曲新词酒一杯"),
// since one poet wrote many ci to the same tune.
std::vector<PoemText> readSongCi(const std::string& json);

// The simplified text, except that a character whose simplified form GBK cannot hold keeps its
// form of the source (OpenCC gives some rare characters forms of the newest Unicode blocks,
// which the program would show as "?"). Both texts are UTF-8; when their lengths differ the
// simplified text is taken as it is.
std::string keepGbkForms(const std::string& source, const std::string& simplified);

}  // namespace namedata
