// The two tables of articles and the 45 categories that the menus 育儿知识 and 算命风水 open.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qinghe {

// QH_育儿百科 holds the child-care articles, QH_算命风水 those on naming and fortune-telling.
enum class ArticleTable { ChildCare, Fortune };

// The word after "QH_" that names the table (GBK): 育儿百科 or 算命风水.
const std::string& articleTableWord(ArticleTable table);
// The table that a word names; nothing for any other word, so that no other text ever becomes
// part of a statement.
std::optional<ArticleTable> articleTableNamed(const std::string& tableWord);

struct ArticleCategory {
    ArticleTable table;
    std::string text;  // GBK: the menu item's caption, which is also what its articles are filed under

    friend bool operator==(const ArticleCategory&, const ArticleCategory&) = default;
};

// The categories in the order of the two menus: the 38 of 育儿知识, then the 7 of 算命风水.
const std::vector<ArticleCategory>& articleCategories();

// The category of that text (GBK), in either table.
std::optional<ArticleCategory> findArticleCategory(const std::string& text);

}  // namespace qinghe
