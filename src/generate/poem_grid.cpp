#include "generate/poem_grid.hpp"

#include "analysis/text_helpers.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {

PoemGrid makePoemGrid(const std::string& content, const std::string& marks) {
    const std::string comma = gbk("，"), stop = gbk("。");
    PoemGrid grid;
    for (const std::string& c : splitCharacters(content))
        if (c != comma && c != stop) grid.push_back({c, containsCharacters(marks, c)});
    return grid;
}

void applyGridAction(PoemGrid& grid, GridAction action) {
    for (PoemGridBox& box : grid) box.checked = action == GridAction::CheckAll || (action == GridAction::Invert && !box.checked);
}

GridPoint poemGridPoint(size_t index, GridPoint origin, GridSteps steps) {
    return {origin.left + static_cast<int>(index % kPoemGridColumns) * steps.across,
            origin.top + static_cast<int>(index / kPoemGridColumns) * steps.down};
}

std::vector<std::string> poetryCharPool(const PoemGrid& grid, const std::string& surname) {
    std::string ticked;
    for (const PoemGridBox& box : grid)
        if (box.checked && !containsCharacters(ticked, box.character)) ticked += box.character;
    if (!containsCharacters(ticked, surname)) ticked += surname;
    return splitCharacters(ticked);
}

}  // namespace qinghe
