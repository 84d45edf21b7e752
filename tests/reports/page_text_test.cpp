#include "reports/page_text.hpp"

#include <gtest/gtest.h>

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

TEST(FillPlaceholders, ReplacesListedNamesOnlyAndNeverTwice) {
    const Placeholders values = {{gbk("天格"), "32"}, {gbk("姓氏"), gbk("{天格}")}, {"x", ""}};
    // 0x81 0x7B and 0x81 0x7D are GBK characters whose second bytes are "{" and "}".
    const std::string shy = "\x81\x7B";
    const std::string closing = "\x81\x7D";
    const struct {
        std::string pageTemplate, filled;
    } cases[] = {
        {gbk("{天格}、{天格}和{天格}"), gbk("32、32和32")},
        {gbk("{姓氏}"), gbk("{天格}")},                   // a value is not searched again
        {"body { margin: 0px; } {x}.", "body { margin: 0px; } ."},  // style braces stay
        {gbk("{未知}"), gbk("{未知}")},
        {shy + gbk("天格}"), shy + gbk("天格}")},          // a second byte opens nothing
        {gbk("{天格") + closing + "}", gbk("{天格") + closing + "}"},
        {gbk("{天格"), gbk("{天格")},
    };
    for (const auto& c : cases) EXPECT_EQ(fillPlaceholders(c.pageTemplate, values), c.filled) << gbkToUtf8(c.pageTemplate);
}

TEST(PageText, ExplanationLinesBecomeEscapedHtml) {
    EXPECT_EQ(linesToHtml(gbk("①光亮<明>\n用于人名：A&B")), gbk("①光亮&lt;明&gt;<br>用于人名：A&amp;B"));
    // 0x81 0x7C ends in the byte of "|": it is a character, not a bar.
    EXPECT_EQ(replaceCharacter("a|\x81\x7C|", '|', "<BR>"), "a<BR>\x81\x7C<BR>");
}

TEST(PageText, Utf8PagesSayTheirCharset) {
    const std::string page = gbk("<meta content=\"text/html; charset=gbk\"><title>明</title>");
    EXPECT_EQ(pageInUtf8(page), "<meta content=\"text/html; charset=utf-8\"><title>明</title>");
}

}  // namespace
}  // namespace qinghe
