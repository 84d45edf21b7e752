// The reads of the article reader: the titles of a category, one article by its row, the number
// of articles per category, and the search over titles and bodies of both tables.
//
// An article is addressed by its table and its row, never by its title: two articles with the
// same title each keep their own text. Every read throws DatabaseError when the engine fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/article_categories.hpp"

namespace qinghe {

class NameDatabase;

struct ArticleRef {
    ArticleTable table = ArticleTable::ChildCare;
    int row = 0;  // the row id in its table

    friend bool operator==(const ArticleRef&, const ArticleRef&) = default;
};

// A line of a list of articles (GBK texts).
struct ArticleEntry {
    ArticleRef ref;
    std::string category;
    std::string title;
};

struct Article {
    ArticleRef ref;
    std::string category;
    std::string title;
    std::string body;  // HTML paragraphs
};

// The articles filed under the category, in the table's order; empty for a category without
// any, or while the database is not loaded.
std::vector<ArticleEntry> listArticles(NameDatabase& db, const ArticleCategory& category);

// The article of that row; nothing when the row is not there.
std::optional<Article> readArticle(NameDatabase& db, const ArticleRef& ref);

// The number of articles of each category of articleCategories(), in that order.
std::vector<int> countArticles(NameDatabase& db);

// The words of a search text (GBK): the parts between spaces, ASCII or full-width.
std::vector<std::string> searchWords(const std::string& text);

// The articles of both tables that hold every word in their title or in the text of their body
// (never in the HTML tags), letters matched without regard to case: those whose title holds
// every word first, then the others, each group in table order. No words, no hits.
std::vector<ArticleEntry> searchArticles(NameDatabase& db, const std::vector<std::string>& words);

}  // namespace qinghe
