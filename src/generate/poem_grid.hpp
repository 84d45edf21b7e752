// The grid of the poetry mode: one check box per character of a poem, and the characters the
// user ticks becoming the pool of the names.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qinghe {

struct PoemGridBox {
    std::string character;  // GBK
    bool checked = false;
};
using PoemGrid = std::vector<PoemGridBox>;

// The boxes of a poem: its characters in order without "，" and "。" (other punctuation stays),
// a character that occurs several times a box each time; a box is checked when its character
// is one of the marks.
PoemGrid makePoemGrid(const std::string& content, const std::string& marks);

// The buttons 全选, 反选 and 全清.
enum class GridAction { CheckAll, Invert, ClearAll };
void applyGridAction(PoemGrid& grid, GridAction action);

// Where box i (from 0) stands: 15 boxes a row, each step across and down given in pixels, from
// the grid's top left corner.
inline constexpr size_t kPoemGridColumns = 15;
struct GridPoint {
    int left = 0;
    int top = 0;
};
struct GridSteps {
    int across = 40;
    int down = 20;
};
GridPoint poemGridPoint(size_t index, GridPoint origin, GridSteps steps = {});

// The character pool of a poetry job: each ticked character once, in the order of its first
// ticked box, then the surname unless it is among them already; cut into characters.
std::vector<std::string> poetryCharPool(const PoemGrid& grid, const std::string& surname);

}  // namespace qinghe
