// The words of a character that a parent knows, for the 详细解释 of the character table: the
// words of jieba's dictionary that contain the character, most frequent first, each with the first
// two senses that cnchar-data gives it, modern senses before archaic ones.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace namedata {

// Word -> its frequency in jieba's dictionary.
using WordFrequencies = std::unordered_map<std::string, long long>;

// Reads the text of jieba's dict.txt: one "word frequency part-of-speech" a line.
WordFrequencies parseWordFrequencies(const std::string& text);

// The senses of a word that are fit to show, from its cnchar-data explanation, in the order they
// are shown. The explanation comes in three forms: numbered "1.… 2.…" (a historical dictionary,
// the oldest sense first), numbered "①…②…" (a modern dictionary, often with its examples run
// into the sense), or unnumbered sentences (idioms, terms).
//  - Today's use first: a sense that says it is today's use (今多…, 现比喻…) comes first; a sense
//    that was the original one (原指…, 原形容…) and, in the historical form, a sense that starts
//    with 指 or 谓 (a special or extended reference, a classical paraphrase: 明天 "指月光满天")
//    come after the plain ones.
//  - Left out: a sense that quotes a classical work (《…》), names an old time, a dynasty, a
//    legend, a religion or a school, names a place, a people or an era (地名, 国名 …), or only
//    points to another entry or spelling (同“…”, 见“…”, 通“…”, 亦作…). In the historical
//    form the whole sense counts, in the others the sentence shown (a source quoted after a
//    modern sense is only its origin). A word whose explanation tells a person's life (字…,
//    原名…, 革命家, "山东巨野人。") is a name and is left out.
//  - Each sense shows its first sentence, without examples (cut at 。 ｜ ◇ …). Where an example
//    runs on into the sense (～, or the word itself outside the historical form), only the
//    synonyms before it ("；"-separated) are kept. A sense with nothing left, longer than 40
//    characters, with Latin letters or with characters outside GBK is left out, and so is a word
//    whose first sense in the modern dictionary's form is left out so.
//  - In the unnumbered form, sentences that gloss a part of the word ("浩渺水面辽阔") are
//    skipped; later sentences (split at 。 and ◇) count as senses when they give the figurative
//    meaning (比喻…, 形容…, 指…, 谓…).
std::vector<std::string> wordSenses(const std::string& word, const std::string& explanation);

// Senses of our own for words whose source senses are old or wrong (data/content/words): every
// *.txt of the folder in name order, lines "词<TAB>释义", "#" starting a comment. The senses are
// one sentence ending in "。", or two numbered "①…。②…。". A malformed line or a word given twice
// stops the build, naming the file and the line.
std::vector<std::pair<std::string, std::string>> readOurWordSenses(const std::filesystem::path& folder);

class CommonWords {
public:
    explicit CommonWords(WordFrequencies frequencies);

    // Our senses of a word, shown instead of the source's. Call it before addExplanations.
    // Throws when jieba's dictionary does not know the word (it would never be shown).
    void addOurSenses(const std::string& word, const std::string& senses);

    // Takes the words of one cnchar-data explanation file (a JSON object word -> explanation)
    // that have two to four GB2312 characters, that jieba's dictionary holds and that have a
    // sense fit to show. Call it for the files in a fixed order: a word that a later file
    // explains again keeps its first explanation.
    void addExplanations(const std::string& json);

    // Lines "word：①sense。②sense。" (one sense: "word：sense。") for the most frequent words
    // that contain the character, at most count, joined by "\n"; ties in the order of the words.
    std::string linesFor(const std::string& character, size_t count = 10) const;

    size_t wordCount() const { return taken_.size(); }

private:
    struct Entry {
        long long frequency;
        std::string word;
        std::string line;
    };
    WordFrequencies frequencies_;
    std::unordered_map<std::string, std::vector<Entry>> byCharacter_;
    std::unordered_set<std::string> taken_;  // a word explained twice keeps its first explanation
};

}  // namespace namedata
