#include <gtest/gtest.h>

#include "reports/article_page.hpp"
#include "reports/page_text.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

std::string utf8Page(const std::string& title, const std::string& body, const std::vector<std::string>& words = {}) {
    std::vector<std::string> gbkWords;
    for (const std::string& w : words) gbkWords.push_back(gbk(w));
    return gbkToUtf8(articlePage(gbk(title), gbk(body), gbkWords));
}

TEST(ArticlePage, FillsTheTemplateWithTitleTwiceAndBodyOnce) {
    EXPECT_EQ(utf8Page("补充叶酸", "<p>孕前三个月开始。</p>"),
              "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"zh-cn\">\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\r\n"
              "<title>补充叶酸</title>\r\n</head>\r\n"
              "<body topmargin=\"10\" leftmargin=\"10\" rightmargin=\"3\" bottommargin=\"3\" bgcolor=\"#FFFFEC\">\r\n"
              "<CENTER><H1>补充叶酸</H1></CENTER>\r\n<p>孕前三个月开始。</p>\r\n</body>\r\n</html>");
}

TEST(ArticlePage, TitleIsTextAndFilledOnlyOnce) {
    // A title that reads like markup or like a placeholder stays text.
    const std::string page = utf8Page("A<B> & {文章内容}", "<p>正文</p>");
    EXPECT_NE(page.find("<title>A&lt;B&gt; &amp; {文章内容}</title>"), std::string::npos) << page;
    EXPECT_NE(page.find("<H1>A&lt;B&gt; &amp; {文章内容}</H1>"), std::string::npos) << page;
    EXPECT_EQ(page.find("<p>正文</p>"), page.rfind("<p>正文</p>"));
}

TEST(ArticlePage, MarksTheWordsInHeadingAndBodyButNotInTheTitleElement) {
    const std::string page = utf8Page("叶酸与DHA", "<p>每天补充叶酸</p>", {"叶酸"});
    const std::string mark = "<span style=\"background-color:#FFE45C\">叶酸</span>";
    EXPECT_NE(page.find("<title>叶酸与DHA</title>"), std::string::npos);
    EXPECT_NE(page.find("<H1>" + mark + "与DHA</H1>"), std::string::npos) << page;
    EXPECT_NE(page.find("<p>每天补充" + mark + "</p>"), std::string::npos) << page;
}

TEST(ArticlePage, PagesForTheTerminalAndForAnEmptyCategory) {
    const std::string utf8 = pageInUtf8(articlePage(gbk("胎教"), gbk("<p>音乐</p>")));
    EXPECT_NE(utf8.find("charset=utf-8\">"), std::string::npos);
    EXPECT_NE(utf8.find("<H1>胎教</H1>"), std::string::npos);
    const std::string empty = gbkToUtf8(emptyCategoryPage(gbk("胎教")));
    EXPECT_NE(empty.find("<H1>胎教</H1></CENTER>\r\n<p>本类暂无文章</p>"), std::string::npos) << empty;
}

TEST(ArticlePage, MarksOnlyWholeWordsOfTheText) {
    const std::string open = "<span style=\"background-color:#FFE45C\">";
    struct Case {
        const char* html;
        std::vector<std::string> words;
        std::string marked;
    };
    const Case cases[] = {
        // never inside a tag
        {"<p class=\"b\">ab</p>", {"b"}, "<p class=\"b\">a" + open + "b</span></p>"},
        // letters without regard to case, the text's own case kept
        {"<b>Dha</b> dha", {"DHA"}, "<b>" + open + "Dha</span></b> " + open + "dha</span>"},
        // the longest word where two start at one place; each occurrence
        {"补钙补钙剂", {"补钙", "补钙剂"}, open + "补钙</span>" + open + "补钙剂</span>"},
        // 中文 holds the bytes of 形 across its two characters; 丄 and 乤 differ only in a trail
        // byte that looks like a letter
        {"中文丄", {"形", "乤"}, "中文丄"},
        {"无", {}, "无"},
        {"无", {""}, "无"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        for (const std::string& w : c.words) words.push_back(gbk(w));
        EXPECT_EQ(gbkToUtf8(markWords(gbk(c.html), words)), c.marked) << c.html;
    }
}

TEST(ArticlePage, FindsWordsOnCharacterBoundaries) {
    EXPECT_EQ(findWord(gbk("中文形"), gbk("形")), 4u);
    EXPECT_EQ(findWord(gbk("ABC"), "bc"), 1u);
    EXPECT_EQ(findWord(gbk("ABC"), ""), std::string_view::npos);
    EXPECT_EQ(textRuns("<p>a</p><p></p>b<"), (std::vector<std::string_view>{"a", "b"}));
}

}  // namespace
}  // namespace qinghe
