// qinghe-cli articles on the fixture's few articles.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_database.hpp"
#include "run_command.hpp"

namespace qinghe {
namespace {

using testing::CommandResult;

class ArticlesCommand : public ::testing::Test {
protected:
    void SetUp() override {
        db = testing::writeFixtureDatabase(folder.path() / "namedata.db", testing::defaultFixtureCharacters(),
                                           testing::kFixtureArticlesSql)
                 .string();
    }
    CommandResult articles(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", db, "articles"});
        return testing::runCommand(QINGHE_CLI, args);
    }
    testing::TempFolder folder;
    std::string db;
};

TEST_F(ArticlesCommand, ListsCategoriesTitlesAndHits) {
    const CommandResult all = articles({});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 45);
    EXPECT_EQ(all.out.substr(0, all.out.find('\n') + 1), "备孕百科\t2\n");
    EXPECT_NE(all.out.find("\n胎教\t0\n"), std::string::npos);
    EXPECT_NE(all.out.find("\n儿科疾病\t1\n"), std::string::npos);

    EXPECT_EQ(articles({"备孕百科"}).out, "1\t同名文章\n2\t同名文章\n");
    EXPECT_EQ(articles({"--search", "叶酸"}).out, "起名知识\t叶酸与起名\n备孕百科\t同名文章\n均衡营养\t均衡饮食\n");
    EXPECT_EQ(articles({"--search", "叶酸", "第一篇"}).out, "备孕百科\t同名文章\n");
}

TEST_F(ArticlesCommand, PrintsTheNumberedArticlesPageInUtf8) {
    const CommandResult second = articles({"备孕百科", "2"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("charset=utf-8\">\r\n<title>同名文章</title>"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("</CENTER>\r\n<p>第二篇</p>\r\n</body>"), std::string::npos) << second.out;
}

TEST_F(ArticlesCommand, UnknownCategoryOrNumberIsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"科疾病"}, {"备孕百科", "3"}, {"备孕百科", "0"}, {"备孕百科", "1x"}, {"--search"}, {"备孕百科", "1", "2"}};
    for (const auto& args : bad) {
        const CommandResult r = articles(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace qinghe
