#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_database.hpp"
#include "reports/article_queries.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

namespace qinghe {
namespace {

class ArticleQueries : public ::testing::Test {
protected:
    void SetUp() override { testing::loadDefaultFixture(db, folder, testing::kFixtureArticlesSql); }

    std::vector<std::string> titles(const std::vector<ArticleEntry>& entries) {
        std::vector<std::string> out;
        for (const ArticleEntry& e : entries) out.push_back(gbkToUtf8(e.title));
        return out;
    }
    std::vector<std::string> titlesOf(const char* category) {
        return titles(listArticles(db, *findArticleCategory(gbk(category))));
    }
    std::vector<std::string> hits(const char* text) { return titles(searchArticles(db, searchWords(gbk(text)))); }

    testing::TempFolder folder;
    NameDatabase db;
};

TEST(ArticleCategories, TheTwoMenusInOrder) {
    const auto& categories = articleCategories();
    ASSERT_EQ(categories.size(), 45u);
    EXPECT_EQ(categories.front(), (ArticleCategory{ArticleTable::ChildCare, gbk("备孕百科")}));
    EXPECT_EQ(categories[37], (ArticleCategory{ArticleTable::ChildCare, gbk("幼儿园安全")}));
    EXPECT_EQ(categories[38], (ArticleCategory{ArticleTable::Fortune, gbk("起名知识")}));
    EXPECT_EQ(findArticleCategory(gbk("开运技巧"))->table, ArticleTable::Fortune);
    EXPECT_FALSE(findArticleCategory(gbk("科疾病")));
    EXPECT_EQ(articleTableNamed(gbk("算命风水")), ArticleTable::Fortune);
    EXPECT_FALSE(articleTableNamed(gbk("CNWord")));
}

TEST_F(ArticleQueries, EachCategoryListsItsOwnArticles) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"护理保健", {"脐带护理"}},
        {"均衡营养", {"均衡饮食"}},
        {"儿科疾病", {"发热怎么办"}},
        {"备孕百科", {"同名文章", "同名文章"}},
        {"起名知识", {"叶酸与起名"}},
        {"胎教", {}},  // no articles: no rows at all
    };
    for (const auto& [category, expected] : cases) EXPECT_EQ(titlesOf(category), expected) << category;
}

TEST_F(ArticleQueries, ArticlesWithOneTitleEachKeepTheirText) {
    const auto entries = listArticles(db, *findArticleCategory(gbk("备孕百科")));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(gbkToUtf8(readArticle(db, entries[0].ref)->body), "<p>第一篇：补充叶酸</p>");
    EXPECT_EQ(gbkToUtf8(readArticle(db, entries[1].ref)->body), "<p>第二篇</p>");
    const auto article = readArticle(db, entries[1].ref);
    EXPECT_EQ(gbkToUtf8(article->category), "备孕百科");
    EXPECT_EQ(gbkToUtf8(article->title), "同名文章");
    EXPECT_FALSE(readArticle(db, {ArticleTable::Fortune, 99}));
}

TEST_F(ArticleQueries, CountsPerCategory) {
    const std::vector<int> counts = countArticles(db);
    ASSERT_EQ(counts.size(), 45u);
    const auto& all = articleCategories();
    const std::pair<const char*, int> cases[] = {{"备孕百科", 2}, {"儿科疾病", 1}, {"胎教", 0}, {"起名知识", 1}};
    for (const auto& [category, count] : cases) {
        const auto at = std::find(all.begin(), all.end(), *findArticleCategory(gbk(category)));
        EXPECT_EQ(counts[static_cast<size_t>(at - all.begin())], count) << category;
    }
}

TEST_F(ArticleQueries, SearchesTitlesAndTheTextOfBodies) {
    // Title hits first, then body hits in table order; every word must occur; tags never match.
    EXPECT_EQ(hits("叶酸"), (std::vector<std::string>{"叶酸与起名", "同名文章", "均衡饮食"}));
    EXPECT_EQ(hits("叶酸　第一篇"), (std::vector<std::string>{"同名文章"}));
    EXPECT_EQ(hits("dha 不是"), (std::vector<std::string>{"发热怎么办"}));
    EXPECT_EQ(hits("span"), (std::vector<std::string>{}));
    EXPECT_EQ(hits("  "), (std::vector<std::string>{}));
}

TEST(ArticleSearchWords, SplitAtAsciiAndFullWidthSpaces) {
    std::vector<std::string> words;
    for (const std::string& w : searchWords(gbk(" 叶酸　 DHA\t补钙 "))) words.push_back(gbkToUtf8(w));
    EXPECT_EQ(words, (std::vector<std::string>{"叶酸", "DHA", "补钙"}));
}

TEST(ArticleQueriesWithoutDatabase, ListNothing) {
    NameDatabase closed;
    EXPECT_TRUE(listArticles(closed, articleCategories().front()).empty());
    EXPECT_EQ(countArticles(closed), std::vector<int>(45, 0));
    EXPECT_TRUE(searchArticles(closed, {gbk("叶酸")}).empty());
}

}  // namespace
}  // namespace qinghe
