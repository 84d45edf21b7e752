#include "generate/name_lists.hpp"

namespace qinghe {
namespace lists {
// Generated at build time from data/content (name_list_constants.cpp).
extern const std::string kHighScoreBoy, kHighScoreGirl, kClassicBoyTwo, kClassicGirlTwo,
    kClassicBoyOne, kClassicGirlOne;
}  // namespace lists

const std::string& highScoreCharacters(bool girl) {
    return girl ? lists::kHighScoreGirl : lists::kHighScoreBoy;
}

const std::string& classicNames(bool girl, int nameLength) {
    if (nameLength == 2) return girl ? lists::kClassicGirlTwo : lists::kClassicBoyTwo;
    return girl ? lists::kClassicGirlOne : lists::kClassicBoyOne;
}

std::vector<std::string> splitNames(const std::string& commaSeparated) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < commaSeparated.size()) {
        size_t comma = commaSeparated.find(',', start);
        if (comma == std::string::npos) comma = commaSeparated.size();
        names.push_back(commaSeparated.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

}  // namespace qinghe
