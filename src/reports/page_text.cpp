#include "reports/page_text.hpp"

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// The meta charset of every page: "gbk" rather than "gb2312", because a decoder that takes
// gb2312 strictly (Qt's) garbles the GBK-only characters of the pages, the traditional forms
// such as 歐 and 陽 among them.
constexpr std::string_view kGbkCharset = "charset=gbk";

}  // namespace

std::string linesToHtml(std::string_view text) {
    return replaceCharacter(escapeHtml(text), '\n', "<br>");
}

std::string replaceCharacter(std::string_view text, char from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](std::string_view c) {
        if (c.size() == 1 && c[0] == from) out += to;
        else out += c;
    });
    return out;
}

std::string fillPlaceholders(std::string_view pageTemplate, const Placeholders& values) {
    std::string out;
    out.reserve(pageTemplate.size() * 2);
    size_t i = 0;
    while (i < pageTemplate.size()) {
        const size_t length = characterLength(pageTemplate, i);
        if (length == 1 && pageTemplate[i] == '{') {
            // The name runs to the next "}" that is a character of its own.
            size_t end = i + 1;
            while (end < pageTemplate.size() && pageTemplate[end] != '}' && pageTemplate[end] != '{')
                end += characterLength(pageTemplate, end);
            if (end < pageTemplate.size() && pageTemplate[end] == '}') {
                auto found = values.find(pageTemplate.substr(i + 1, end - i - 1));
                if (found != values.end()) {
                    out += found->second;
                    i = end + 1;
                    continue;
                }
            }
        }
        out += pageTemplate.substr(i, length);
        i += length;
    }
    return out;
}

std::string pageInUtf8(const std::string& gbkPage) {
    std::string page = gbkToUtf8(gbkPage);
    if (size_t at = page.find(kGbkCharset); at != std::string::npos)
        page.replace(at, kGbkCharset.size(), "charset=utf-8");
    return page;
}

}  // namespace qinghe
