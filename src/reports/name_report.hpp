// The name report: every character of a full name with its strokes, pinyin and element, the five
// grids with their luck words and explanations from the 81 numbers, the three-talent
// configuration, the score with its advice, and then how the name sounds and what its characters
// are (name_sound_section.hpp), as one HTML page.
#pragma once

#include <string>

#include "analysis/name_score.hpp"

namespace qinghe {

struct NameReport {
    NameScore score;
    std::string page;  // a whole HTML page, GBK
};

// Builds the report of a surname and a given name (GBK). Every value is read and filled anew, so
// nothing of an earlier report shows in a later one. The table shows the first two characters of
// each part; a part of one character leaves its second row empty. A character without a usable
// row of the character table shows no traditional form, pinyin or element and 0 strokes; a grid
// number or three-talent configuration without a row leaves its texts empty under their labels;
// a closed database gives all of that and the score 0. Throws DatabaseError when a read fails.
NameReport buildNameReport(NameDatabase& db, const std::string& surname, const std::string& given);

}  // namespace qinghe
