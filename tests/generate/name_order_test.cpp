#include "generate/name_order.hpp"

#include <gtest/gtest.h>

#include <map>

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

std::vector<ListedName> named(std::initializer_list<std::tuple<const char*, int, double>> list) {
    std::vector<ListedName> names;
    for (const auto& [given, score, likeness] : list) names.push_back({gbk(given), score, likeness});
    return names;
}

TEST(NameOrder, ScoreFirstThenFormationOrderOrLikeness) {
    const auto names = named({{"甲乙", 90, 1}, {"丙丁", 100, 1}, {"戊己", 90, 5}, {"庚辛", 100, 3}});
    EXPECT_EQ(nameOrder(names, false), (std::vector<size_t>{1, 3, 0, 2}));
    EXPECT_EQ(nameOrder(names, true), (std::vector<size_t>{3, 1, 2, 0}));
}

// A hundred names of one first character, more name-like than any other, and a hundred names of
// twenty other first characters: the first hundred rows hold each first character five times.
TEST(NameOrder, NoFirstCharacterStartsMoreThanFiveOfTheFirstHundredRows) {
    const std::string others = gbk("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉");
    std::vector<ListedName> names;
    for (int i = 0; i < 100; ++i) names.push_back({gbk("伟") + others.substr(2 * (i % 20), 2), 100, 50.0 - i * 0.01});
    for (int i = 0; i < 100; ++i) names.push_back({others.substr(2 * (i % 20), 2) + gbk("明"), 100, 1.0});
    const std::vector<size_t> order = nameOrder(names, true);
    ASSERT_EQ(order.size(), names.size());
    std::map<std::string, int> starts;
    for (size_t row = 0; row < 100; ++row) ++starts[names[order[row]].given.substr(0, 2)];
    for (const auto& [first, count] : starts) EXPECT_LE(count, 5) << gbkToUtf8(first);
    EXPECT_EQ(names[order[0]].given, gbk("伟甲"));  // the most name-like still leads
    // With nothing else of its score left, a first character takes the rows that remain.
    const auto alone = named({{"伟甲", 100, 3}, {"伟乙", 100, 2}, {"伟丙", 100, 1}, {"伟丁", 100, 4}, {"伟戊", 100, 5},
                              {"伟己", 100, 6}, {"明甲", 90, 9}});
    EXPECT_EQ(nameOrder(alone, true), (std::vector<size_t>{5, 4, 3, 0, 1, 2, 6}));
}

}  // namespace
}  // namespace qinghe
