#include "reports/article_history.hpp"

namespace qinghe {

void ArticleHistory::visit(const ReadArticle& article) {
    if (!entries_.empty()) {
        if (entries_[current_] == article) return;
        entries_.resize(current_ + 1);
    }
    entries_.push_back(article);
    current_ = entries_.size() - 1;
}

std::optional<ReadArticle> ArticleHistory::current() const {
    if (entries_.empty()) return std::nullopt;
    return entries_[current_];
}

std::optional<ReadArticle> ArticleHistory::back() {
    if (!canGoBack()) return std::nullopt;
    return entries_[--current_];
}

std::optional<ReadArticle> ArticleHistory::forward() {
    if (!canGoForward()) return std::nullopt;
    return entries_[++current_];
}

}  // namespace qinghe
