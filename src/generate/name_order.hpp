// The order of a result list: highest score first. Names of equal score either keep the order in
// which they were formed, or come most name-like first with their characters varied, so that
// the top of a list is not a hundred names of one first character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qinghe {

struct ListedName {
    std::string given;    // GBK
    int score = 0;
    double likeness = 0;  // NameLikeness::of, when the order asks for it
};

// How many names one first character (and one second character) may start in each round.
inline constexpr size_t kNamesPerCharacterAndRound = 5;

// The positions of the names in their new order. byLikeness false: by score alone, equal scores
// in their given order. byLikeness true: by score; names of equal score then come in rounds:
// each round holds, of every first character, its next five names, the most name-like first,
// and within a round the names whose second character has had fewer turns go first; in the end
// the more name-like name goes first, equal ones in their given order. A character's turns are
// counted from the top of the list, across scores, so the first hundred rows hold no first
// character more than five times as long as names of the same score with other first
// characters are there to take its place.
std::vector<size_t> nameOrder(const std::vector<ListedName>& names, bool byLikeness);

}  // namespace qinghe
