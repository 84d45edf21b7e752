#include "reports/article_queries.hpp"

#include <algorithm>

#include "reports/article_page.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

namespace qinghe {
namespace {

// The table's name for a statement. It comes from the two known words only: a table name
// cannot be bound as a value.
std::string tableName(ArticleTable table) { return "QH_" + articleTableWord(table); }

bool holdsWord(const std::string& title, const std::string& body, const std::string& word) {
    if (findWord(title, word) != std::string_view::npos) return true;
    const std::vector<std::string_view> runs = textRuns(body);
    return std::any_of(runs.begin(), runs.end(),
                       [&](std::string_view run) { return findWord(run, word) != std::string_view::npos; });
}

}  // namespace

std::vector<ArticleEntry> listArticles(NameDatabase& db, const ArticleCategory& category) {
    std::vector<ArticleEntry> entries;
    auto s = db.query(gbk("select rowid, 标题 from ") + tableName(category.table) +
                          gbk(" where 分类标题 = ? order by rowid"),
                      {category.text});
    for (; s.onRow(); db.next(s))
        entries.push_back({{category.table, db.columnInt(s, 0)}, category.text, db.columnText(s, 1)});
    s.throwIfFailed();
    return entries;
}

std::optional<Article> readArticle(NameDatabase& db, const ArticleRef& ref) {
    auto s = db.query(gbk("select 分类标题, 标题, 内容 from ") + tableName(ref.table) + " where rowid = ?",
                      {std::to_string(ref.row)});
    s.throwIfFailed();
    if (!s.onRow()) return std::nullopt;
    return Article{ref, db.columnText(s, 0), db.columnText(s, 1), db.columnText(s, 2)};
}

std::vector<int> countArticles(NameDatabase& db) {
    const std::vector<ArticleCategory>& categories = articleCategories();
    std::vector<int> counts(categories.size(), 0);
    for (ArticleTable table : {ArticleTable::ChildCare, ArticleTable::Fortune}) {
        auto s = db.query(gbk("select 分类标题, count(*) from ") + tableName(table) + gbk(" group by 分类标题"));
        for (; s.onRow(); db.next(s)) {
            const ArticleCategory found{table, db.columnText(s, 0)};
            auto at = std::find(categories.begin(), categories.end(), found);
            if (at != categories.end()) counts[static_cast<size_t>(at - categories.begin())] = db.columnInt(s, 1);
        }
        s.throwIfFailed();
    }
    return counts;
}

std::vector<std::string> searchWords(const std::string& text) {
    static const std::string fullWidthSpace = gbk("\u3000");
    std::vector<std::string> words(1);
    forEachCharacter(text, [&](std::string_view c) {
        const bool space = c == " " || c == "\t" || c == "\r" || c == "\n" || c == fullWidthSpace;
        if (!space) words.back() += c;
        else if (!words.back().empty()) words.emplace_back();
    });
    if (words.back().empty()) words.pop_back();
    return words;
}

std::vector<ArticleEntry> searchArticles(NameDatabase& db, const std::vector<std::string>& words) {
    std::vector<ArticleEntry> byTitle, byBody;
    if (words.empty()) return byTitle;
    for (ArticleTable table : {ArticleTable::ChildCare, ArticleTable::Fortune}) {
        // 189 articles of a few kilobytes each: reading them all is quicker than a keystroke.
        auto s = db.query(gbk("select rowid, 分类标题, 标题, 内容 from ") + tableName(table) + " order by rowid");
        for (; s.onRow(); db.next(s)) {
            const std::string title = db.columnText(s, 2);
            const std::string body = db.columnText(s, 3);
            auto inTitle = [&](const std::string& w) { return findWord(title, w) != std::string_view::npos; };
            auto inArticle = [&](const std::string& w) { return holdsWord(title, body, w); };
            if (!std::all_of(words.begin(), words.end(), inArticle)) continue;
            ArticleEntry entry{{table, db.columnInt(s, 0)}, db.columnText(s, 1), title};
            (std::all_of(words.begin(), words.end(), inTitle) ? byTitle : byBody).push_back(std::move(entry));
        }
        s.throwIfFailed();
    }
    byTitle.insert(byTitle.end(), std::make_move_iterator(byBody.begin()), std::make_move_iterator(byBody.end()));
    return byTitle;
}

}  // namespace qinghe
