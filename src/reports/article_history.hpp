// The articles read in one reader window, walked back and forth as a browser walks its pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/article_queries.hpp"

namespace qinghe {

// One article as it was read: from a search, its words were marked and are marked again.
struct ReadArticle {
    ArticleRef ref;
    std::vector<std::string> marks;

    friend bool operator==(const ReadArticle&, const ReadArticle&) = default;
};

class ArticleHistory {
public:
    // Records an article just read. It drops the articles ahead of the current one, as reading
    // a new page after going back does in a browser; reading the current one again adds nothing.
    void visit(const ReadArticle& article);

    // The article read last, or the one walked to.
    std::optional<ReadArticle> current() const;
    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < entries_.size(); }
    // The article one step back or forward, which becomes the current one; nothing at either end.
    std::optional<ReadArticle> back();
    std::optional<ReadArticle> forward();

private:
    std::vector<ReadArticle> entries_;
    size_t current_ = 0;  // meaningful when entries_ is not empty
};

}  // namespace qinghe
