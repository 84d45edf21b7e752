#include "reports/article_page.hpp"

#include <algorithm>

#include "reports/page_text.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

constexpr std::string_view kMarkOpen = "<span style=\"background-color:#FFE45C\">";
constexpr std::string_view kMarkClose = "</span>";

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the word when the text at pos starts with it, else 0. Characters are compared
// whole, so a trail byte that looks like a letter is never folded.
size_t matchAt(std::string_view text, size_t pos, std::string_view word) {
    size_t i = pos;
    for (size_t j = 0; j < word.size();) {
        if (i >= text.size()) return 0;
        const size_t n = characterLength(word, j);
        if (characterLength(text, i) != n) return 0;
        if (n == 1 ? foldAscii(text[i]) != foldAscii(word[j]) : text.substr(i, n) != word.substr(j, n))
            return 0;
        i += n;
        j += n;
    }
    return i - pos;
}

// Marks the words in one run of text: at each character the longest word that starts there.
// A run of plain text (the title) is escaped on the way; a run of HTML is already.
void markRun(std::string_view run, const std::vector<std::string>& words, bool escape, std::string& out) {
    auto append = [&](std::string_view text) { out += escape ? escapeHtml(text) : std::string(text); };
    size_t plain = 0;
    for (size_t i = 0; i < run.size();) {
        size_t length = 0;
        for (const std::string& word : words)
            if (!word.empty()) length = std::max(length, matchAt(run, i, word));
        if (length == 0) {
            i += characterLength(run, i);
            continue;
        }
        append(run.substr(plain, i - plain));
        out += kMarkOpen;
        append(run.substr(i, length));
        out += kMarkClose;
        i += length;
        plain = i;
    }
    append(run.substr(plain));
}

}  // namespace

size_t findWord(std::string_view text, std::string_view word, size_t pos) {
    if (word.empty()) return std::string_view::npos;
    for (size_t i = pos; i < text.size(); i += characterLength(text, i))
        if (matchAt(text, i, word) > 0) return i;
    return std::string_view::npos;
}

std::vector<std::string_view> textRuns(std::string_view html) {
    // Tags are ASCII and no GBK trail byte is '<' or '>', so the bytes can be scanned directly.
    std::vector<std::string_view> runs;
    size_t i = 0;
    while (i < html.size()) {
        const size_t tag = html.find('<', i);
        const size_t end = tag == std::string_view::npos ? html.size() : tag;
        if (end > i) runs.push_back(html.substr(i, end - i));
        if (tag == std::string_view::npos) break;
        const size_t close = html.find('>', tag);
        i = close == std::string_view::npos ? html.size() : close + 1;
    }
    return runs;
}

std::string markWords(const std::string& html, const std::vector<std::string>& words) {
    if (words.empty()) return html;
    std::string out;
    out.reserve(html.size() + 64);
    size_t copied = 0;
    for (std::string_view run : textRuns(html)) {
        const size_t start = static_cast<size_t>(run.data() - html.data());
        out.append(html, copied, start - copied);  // the tags before the run
        markRun(run, words, false, out);
        copied = start + run.size();
    }
    out.append(html, copied);
    return out;
}

std::string articlePage(const std::string& title, const std::string& body,
                        const std::vector<std::string>& words) {
    // The page template of the reader: the title in the page's <title> and, centred, as its
    // heading; the body below it. Each part is filled exactly once.
    std::string heading;
    markRun(title, words, true, heading);
    std::string page =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"zh-cn\">\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\r\n<title>";
    page += escapeHtml(title);
    page += "</title>\r\n</head>\r\n"
            "<body topmargin=\"10\" leftmargin=\"10\" rightmargin=\"3\" bottommargin=\"3\" "
            "bgcolor=\"#FFFFEC\">\r\n<CENTER><H1>";
    page += heading;
    page += "</H1></CENTER>\r\n";
    page += markWords(body, words);
    page += "\r\n</body>\r\n</html>";
    return page;
}

std::string emptyCategoryPage(const std::string& category) {
    return articlePage(category, gbk("<p>本类暂无文章</p>"));
}

}  // namespace qinghe
