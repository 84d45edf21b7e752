// Checks of the English names as they reach the built database: whatever sound a Chinese given
// name begins with, the English-name page has names of each gender style to propose.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "built_database_fixture.hpp"

namespace qinghe {
namespace {

using EnglishNames = BuiltDatabaseTest;

TEST_F(EnglishNames, EverySoundKeyHasNamesOfEachStyle) {
    // Every key the first sound of a Chinese name can turn into (a, c, j, k, o, q, x, y and z are
    // folded into i, s, g, ch, a, ch, sh, e and th). A row's index is EIndex2 when it has one,
    // else EIndex, compared byte for byte.
    const char* keys[] = {"b", "p", "m", "f", "d", "t", "n", "l", "g", "ch",
                          "h", "sh", "zh", "r", "th", "s", "e", "w", "i", "a"};
    const std::pair<int, long long> leastPerStyle[] = {{1, 10}, {2, 10}, {3, 5}};
    for (const char* key : keys) {
        for (const auto& [sex, least] : leastPerStyle) {
            long long n = count("select count(*) from QH_EName where (case when EIndex2 <> '' then EIndex2 "
                                "else EIndex end) = ? and Sex = " + std::to_string(sex), {key});
            EXPECT_GE(n, least) << "key " << key << ", style " << sex;
        }
    }
}

}  // namespace
}  // namespace qinghe
