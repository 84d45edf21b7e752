#include "generate/name_order.hpp"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// How many names so far each text (a character, as a rule) has started.
class CharacterCounter {
public:
    // The count before this name, and one more for it.
    size_t next(std::string_view text) { return counts_[text]++; }

private:
    std::unordered_map<std::string_view, size_t> counts_;
};

}  // namespace

std::vector<size_t> nameOrder(const std::vector<ListedName>& names, bool byLikeness) {
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (names[a].score != names[b].score) return names[a].score > names[b].score;
        return byLikeness && names[a].likeness > names[b].likeness;
    });
    if (!byLikeness) return order;

    // Walking the names best first, each gets the round its first character has reached and,
    // within that, the round of its second character. The first character's round decides:
    // that is what keeps a first character to five names in the first hundred rows.
    CharacterCounter firstSeen, secondSeen;
    std::vector<std::pair<size_t, size_t>> round(names.size());
    for (size_t position : order) {
        const std::string_view given = names[position].given;
        if (given.empty()) continue;
        const size_t firstLength = characterLength(given, 0, CharRule::ByteAbove122);
        round[position].first = firstSeen.next(given.substr(0, firstLength)) / kNamesPerCharacterAndRound;
        if (firstLength < given.size())
            round[position].second = secondSeen.next(given.substr(firstLength)) / kNamesPerCharacterAndRound;
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (names[a].score != names[b].score) return names[a].score > names[b].score;
        return round[a] < round[b];
    });
    return order;
}

}  // namespace qinghe
