// The reference pages that explain the parts of a name: a character as the dictionary describes
// it, and a surname's origin, regions and famous bearers. Both are whole HTML pages in GBK.
#pragma once

#include <string>

#include "store/name_database.hpp"

namespace qinghe {

// The page of a character: the text as given (also when it is several characters or none), its
// pinyin, strokes, radical, level in the 通用规范汉字表, and the basic and detailed explanation.
// A text without a row leaves every value empty (no 0 strokes). Throws DatabaseError when a read
// fails.
std::string buildCharacterPage(NameDatabase& db, const std::string& character);

// The page of a surname (one or two characters, looked up as one value). A surname without a
// row leaves its three texts empty. Throws DatabaseError when the read fails.
std::string buildSurnamePage(NameDatabase& db, const std::string& surname);

// The level of a character in the 通用规范汉字表: 1, 2 or 3, and 0 for a character outside it.
int commonCharacterLevel(NameDatabase& db, const std::string& character);

}  // namespace qinghe
