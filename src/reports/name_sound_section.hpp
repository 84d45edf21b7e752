// The section of the name report that follows the score: how the name sounds (its pinyin with
// tones, 平仄 and the warnings of its sound) and what its characters are (each one's level in the
// 通用规范汉字表 and, for a given name's character on our list of unfortunate characters, why
// parents avoid it).
#pragma once

#include <string>

#include "analysis/name_score.hpp"
#include "store/name_database.hpp"

namespace qinghe {

// The section as HTML (GBK), in the style of the report's tables. Throws DatabaseError when a
// read of a level fails.
std::string nameSoundSection(NameDatabase& db, const NameCharacters& characters);

}  // namespace qinghe
