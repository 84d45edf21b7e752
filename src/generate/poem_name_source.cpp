#include "generate/poem_name_source.hpp"

#include <algorithm>

#include "analysis/text_helpers.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// The poem cut after each mark that ends a sentence; the marks stay with their sentences.
std::vector<std::string> sentencesOf(const std::string& content) {
    static const std::string stops[] = {gbk("。"), gbk("！"), gbk("？"), gbk("；")};
    std::vector<std::string> sentences(1);
    forEachCharacter(content, [&](std::string_view c) {
        sentences.back() += c;
        if (std::find(std::begin(stops), std::end(stops), c) != std::end(stops)) sentences.emplace_back();
    });
    if (sentences.back().empty()) sentences.pop_back();
    return sentences;
}

}  // namespace

PoemNameSource poemNameSource(const Poem& poem, const std::string& givenName) {
    return {poemSourceTitle(poem), verseHolding(poem.content, givenName)};
}

std::string poemSourceTitle(const Poem& poem) {
    if (poem.poet != gbk("诗经")) return poem.title;
    // After the last "·" that is a character of its own (whole characters, not bytes).
    const std::string dot = gbk("·");
    size_t start = 0, at = 0;
    forEachCharacter(poem.title, [&](std::string_view c) {
        at += c.size();
        if (c == dot) start = at;
    });
    return poem.title.substr(start);
}

std::string verseHolding(const std::string& content, const std::string& givenName) {
    std::vector<std::string> present;
    for (const std::string& c : splitCharacters(givenName))
        if (containsCharacters(content, c) && std::find(present.begin(), present.end(), c) == present.end())
            present.push_back(c);
    if (present.empty()) return {};
    const std::vector<std::string> sentences = sentencesOf(content);
    auto holds = [](const std::string& sentence, const std::string& c) { return containsCharacters(sentence, c); };
    for (const std::string& sentence : sentences)
        if (std::all_of(present.begin(), present.end(), [&](const std::string& c) { return holds(sentence, c); }))
            return sentence;
    std::string verse;
    for (const std::string& c : present) {
        auto it = std::find_if(sentences.begin(), sentences.end(), [&](const std::string& s) { return holds(s, c); });
        if (it == sentences.end()) continue;
        if (!verse.empty()) verse += gbk("……");
        verse += *it;
    }
    return verse;
}

}  // namespace qinghe
