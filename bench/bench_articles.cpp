// Speed of the article reader's work on the built database: the search over both tables that
// runs on Enter in the search box, a category's list, and an article's page.
//
//   build/bench/bench_articles        (needs build/bin/data/namedata.db)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "reports/article_page.hpp"
#include "reports/article_queries.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"

namespace {

using namespace qinghe;

NameDatabase& database() {
    static NameDatabase* db = [] {
        auto* d = new NameDatabase;
        if (!loadNameDatabase(*d, QINGHE_BUILT_DATABASE, [](const std::string& m) { std::cerr << gbkToUtf8(m) << '\n'; })) {
            std::cerr << "cannot load " << QINGHE_BUILT_DATABASE << '\n';
            std::exit(1);
        }
        return d;
    }();
    return *db;
}

// One word found in many bodies, and two words of which the second is found nowhere, so that
// every article is read to its end.
void BM_SearchBothTables(benchmark::State& state) {
    NameDatabase& db = database();
    const std::vector<std::string> words =
        state.range(0) == 0 ? searchWords(gbk("宝宝")) : searchWords(gbk("宝宝 不存在的词"));
    size_t hits = 0;
    for (auto _ : state) hits = searchArticles(db, words).size();
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SearchBothTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListCategory(benchmark::State& state) {
    NameDatabase& db = database();
    for (auto _ : state) benchmark::DoNotOptimize(listArticles(db, articleCategories().front()));
}
BENCHMARK(BM_ListCategory)->Unit(benchmark::kMicrosecond);

void BM_ArticlePageWithMarks(benchmark::State& state) {
    NameDatabase& db = database();
    const Article article = *readArticle(db, listArticles(db, articleCategories().front()).front().ref);
    const std::vector<std::string> words = searchWords(gbk("叶酸 宝宝"));
    for (auto _ : state) benchmark::DoNotOptimize(articlePage(article.title, article.body, words));
}
BENCHMARK(BM_ArticlePageWithMarks)->Unit(benchmark::kMicrosecond);

}  // namespace
