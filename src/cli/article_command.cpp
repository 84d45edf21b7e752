// qinghe-cli articles: the article library from the command line.
#include <ostream>

#include "cli/cli_command.hpp"
#include "reports/article_page.hpp"
#include "reports/article_queries.hpp"
#include "reports/page_text.hpp"

namespace qinghe::cli {
namespace {

constexpr const char* kUsage = "usage: qinghe-cli articles [CATEGORY [N] | --search WORDS]";

ArticleCategory categoryNamed(const std::string& utf8) {
    const std::optional<ArticleCategory> found = findArticleCategory(gbkArgument(utf8, "the category"));
    if (!found) throw UsageError("no category " + shownArgument(utf8) + " (qinghe-cli articles lists them)");
    return *found;
}

size_t articleNumber(const std::string& text, size_t count) {
    size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || n < 1 || static_cast<size_t>(n) > count)
        throw UsageError("N must be a number from 1 to " + std::to_string(count) + ", not " + shownArgument(text));
    return static_cast<size_t>(n - 1);
}

}  // namespace

int runArticles(CliContext& context, const std::vector<std::string>& args) {
    std::ostream& out = context.out;
    if (args.empty()) {
        const std::vector<int> counts = countArticles(context.database());
        for (size_t i = 0; i < counts.size(); ++i) {
            writeUtf8(out, articleCategories()[i].text);
            out << '\t' << counts[i] << '\n';
        }
        return 0;
    }
    if (args[0] == "--search") {
        if (args.size() < 2) throw UsageError(kUsage);
        std::string text;
        for (size_t i = 1; i < args.size(); ++i) text += gbkArgument(args[i], "the search words") + ' ';
        for (const ArticleEntry& hit : searchArticles(context.database(), searchWords(text))) {
            writeUtf8(out, hit.category);
            out << '\t';
            writeUtf8(out, hit.title);
            out << '\n';
        }
        return 0;
    }
    if (args.size() > 2) throw UsageError(kUsage);
    const ArticleCategory category = categoryNamed(args[0]);
    const std::vector<ArticleEntry> entries = listArticles(context.database(), category);
    if (args.size() == 1) {
        for (size_t i = 0; i < entries.size(); ++i) {
            out << i + 1 << '\t';
            writeUtf8(out, entries[i].title);
            out << '\n';
        }
        return 0;
    }
    const ArticleEntry& entry = entries[articleNumber(args[1], entries.size())];
    const std::optional<Article> article = readArticle(context.database(), entry.ref);
    if (!article) throw DatabaseError("the article listed has no row");
    out << pageInUtf8(articlePage(article->title, article->body)) << '\n';
    return 0;
}

}  // namespace qinghe::cli
