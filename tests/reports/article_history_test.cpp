#include <gtest/gtest.h>

#include "reports/article_history.hpp"

namespace qinghe {
namespace {

ReadArticle article(int row) { return {{ArticleTable::ChildCare, row}, {}}; }

TEST(ArticleHistory, WalksBackAndForthLikeABrowser) {
    ArticleHistory history;
    EXPECT_FALSE(history.canGoBack());
    EXPECT_FALSE(history.back());
    for (int row : {1, 2, 2, 3}) history.visit(article(row));  // the second 2 adds nothing
    EXPECT_EQ(history.current(), article(3));
    EXPECT_EQ(history.back(), article(2));
    EXPECT_EQ(history.back(), article(1));
    EXPECT_FALSE(history.canGoBack());
    EXPECT_EQ(history.forward(), article(2));
    EXPECT_TRUE(history.canGoForward());
    // Reading another article from the middle drops what lay ahead.
    history.visit(article(7));
    EXPECT_FALSE(history.canGoForward());
    EXPECT_FALSE(history.forward());
    EXPECT_EQ(history.back(), article(2));
    EXPECT_EQ(history.back(), article(1));
}

TEST(ArticleHistory, TheSameArticleFromASearchIsAnotherStep) {
    ArticleHistory history;
    history.visit(article(1));
    history.visit({{ArticleTable::ChildCare, 1}, {"w"}});
    EXPECT_EQ(history.back(), article(1));
}

}  // namespace
}  // namespace qinghe
