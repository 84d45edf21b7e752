// The page the article reader shows: one article filled into the page template, with the words
// of a search marked where they occur in its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// The page of an article (GBK in, GBK out; pageInUtf8 gives the terminal's form). The title
// goes, escaped, into the page's <title> and its heading; the body is our own HTML and goes in as
// it is. Each placeholder of the template is filled once, so a title that happens to read like a
// placeholder stays what it is. The words, when given, are marked in the heading and the body.
std::string articlePage(const std::string& title, const std::string& body,
                        const std::vector<std::string>& words = {});

// The page shown for a category that holds no articles: its name and "本类暂无文章".
std::string emptyCategoryPage(const std::string& category);

// Wraps every occurrence of the words in the text of the HTML (never inside a tag) in a marker
// span. Letters match without regard to case; matches start on whole GBK characters.
std::string markWords(const std::string& html, const std::vector<std::string>& words);

// Where the word occurs in the text from pos on, on a character boundary, ignoring the case of
// ASCII letters; npos when it does not. Shared by the search and the marker so that whatever
// the search finds is also marked.
size_t findWord(std::string_view text, std::string_view word, size_t pos = 0);

// The text runs of the HTML, the stretches between tags, in order.
std::vector<std::string_view> textRuns(std::string_view html);

}  // namespace qinghe
