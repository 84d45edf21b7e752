#include "common_words.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "record_file.hpp"
#include "analysis/text_helpers.hpp"
#include "store/gbk_text.hpp"
#include "utf8.hpp"

namespace namedata {
namespace {

using Text = std::u32string;

bool contains(const Text& text, const Text& part) { return text.find(part) != Text::npos; }
bool startsWith(const Text& text, const Text& part) { return text.rfind(part, 0) == 0; }

bool containsAny(const Text& text, std::initializer_list<const char32_t*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char32_t* p) { return contains(text, p); });
}
bool startsWithAny(const Text& text, std::initializer_list<const char32_t*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char32_t* p) { return startsWith(text, p); });
}

bool isGb2312Character(char32_t cp) {
    const std::string g = qinghe::utf8ToGbk(utf8Of(cp));
    return g.size() == 2 && qinghe::isGb2312Hanzi(g);
}

bool fitsGbk(const Text& text) {
    std::string utf8 = utf8Of(text);
    std::string g = qinghe::utf8ToGbk(utf8);
    return !g.empty() && std::count(g.begin(), g.end(), '?') == std::count(utf8.begin(), utf8.end(), '?');
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000'; }

Text trimmed(Text text) {
    while (!text.empty() && isBlank(text.back())) text.pop_back();
    size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    return text.substr(begin);
}

// Without a dictionary's style label at the start (〈书〉, 〈方〉).
Text withoutLabel(Text text) {
    text = trimmed(text);
    while (startsWith(text, U"〈") && text.find(U'〉') != Text::npos && text.find(U'〉') <= 3)
        text = trimmed(text.substr(text.find(U'〉') + 1));
    return text;
}

// One spelling for the punctuation of the source: small forms (﹑ ﹐ ﹔), ASCII semicolons and
// quotes; page references of the printed dictionary ("(509页)") dropped.
Text normalized(const Text& text) {
    Text out;
    bool openQuote = true;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'(' || c == U'（') {
            size_t j = i + 1;
            while (j < text.size() && text[j] >= U'0' && text[j] <= U'9') ++j;
            if (j > i + 1 && j + 1 < text.size() && text[j] == U'页' && (text[j + 1] == U')' || text[j + 1] == U'）')) {
                i = j + 1;
                continue;
            }
        }
        switch (c) {
            case U'﹑': out += U'、'; break;
            case U'﹐': out += U'，'; break;
            case U'﹔': case U';': out += U'；'; break;
            case U'"': out += openQuote ? U'“' : U'”'; openQuote = !openQuote; break;
            default: out += c;
        }
    }
    return withoutLabel(out);
}

enum class Form { Historical, Modern, Sentences };

// The numbered parts of a text whose numbers are "1." "2." … (at the start or after a blank)
// or ① ② …, in order.
std::vector<Text> numberedParts(const Text& text, Form form) {
    std::vector<Text> parts;
    size_t start = 0;
    for (int next = 2;; ++next) {
        size_t at = Text::npos;
        if (form == Form::Modern) {
            at = next <= 20 ? text.find(static_cast<char32_t>(U'①' + next - 1), start) : Text::npos;
        } else {
            Text number;
            for (char c : std::to_string(next) + ".") number += static_cast<char32_t>(c);
            for (size_t p = text.find(number, start); p != Text::npos; p = text.find(number, p + 1)) {
                if (p > 0 && isBlank(text[p - 1])) {
                    at = p;
                    break;
                }
            }
        }
        Text part = text.substr(start, at == Text::npos ? Text::npos : at - start);
        size_t skip = form == Form::Modern ? 1 : std::to_string(next - 1).size() + 1;
        parts.push_back(normalized(part.substr(std::min(skip, part.size()))));
        if (at == Text::npos) break;
        start = at;
    }
    return parts;
}

// The sentences of a text, split at "。" and at "◇" (which starts a figurative use).
std::vector<Text> sentences(const Text& text) {
    std::vector<Text> out;
    Text current;
    for (char32_t c : text + U"。") {
        if (c != U'。' && c != U'◇') {
            current += c;
            continue;
        }
        if (!trimmed(current).empty()) out.push_back(trimmed(current));
        current.clear();
    }
    return out;
}

// A sentence of an idiom's explanation that glosses parts of the word: "烟波雾霭苍茫的水面；浩渺
// 水面辽阔" (several "；"-parts, each starting with a character of the word), "卷帙书籍或书籍的
// 篇章" (a part of the word, then its gloss), "怡安适" (one character and a short gloss).
bool glossesAPart(const Text& sentence, const Text& word) {
    std::vector<Text> parts;
    size_t start = 0;
    while (start <= sentence.size()) {
        size_t end = sentence.find(U'；', start);
        parts.push_back(trimmed(sentence.substr(start, end == Text::npos ? Text::npos : end - start)));
        if (end == Text::npos) break;
        start = end + 1;
    }
    for (const Text& part : parts)
        if (part.empty() || word.find(part[0]) == Text::npos || startsWith(part, word)) return false;
    if (parts.size() > 1) return true;
    const Text& part = parts[0];
    return part.size() <= 6 || (part.size() > 1 && word.find(part.substr(0, 2)) != Text::npos);
}

// A life of a person: a courtesy name ("。字浩然，"), a birth name, a birthplace given with its
// modern province ("(今属湖北)人").
bool tellsALife(const Text& text) {
    if (containsAny(text, {U"原名", U"本名", U"(今属", U"（今属", U"革命家"})) return true;
    // "山东巨野人。": a birthplace alone.
    Text first = text.substr(0, text.find(U'。'));
    if (first.size() <= 10 && !first.empty() && first.back() == U'人' &&
        startsWithAny(first, {U"北京", U"天津", U"上海", U"重庆", U"河北", U"山西", U"辽宁", U"吉林", U"黑龙江",
                              U"江苏", U"浙江", U"安徽", U"福建", U"江西", U"山东", U"河南", U"湖北", U"湖南",
                              U"广东", U"海南", U"四川", U"贵州", U"云南", U"陕西", U"甘肃", U"青海", U"台湾",
                              U"内蒙古", U"广西", U"西藏", U"宁夏", U"新疆", U"香港", U"澳门"}))
        return true;
    for (const char32_t* start : {U"。字", U"，字"}) {
        for (size_t p = text.find(start); p != Text::npos; p = text.find(start, p + 1)) {
            for (size_t k = p + 3; k < text.size() && k <= p + 5; ++k)
                if (text[k] == U'，' || text[k] == U'。' || text[k] == U'；') return true;
        }
    }
    return false;
}

// Where a sense stands among the senses of a word: lower ranks are shown first; kLeftOut never.
enum Rank { kToday = 0, kPlain = 1, kExtended = 2, kLeftOut = 3 };

// text is what tells the sense's age: the whole sense in the historical form (its later
// sentences carry the classical sources), the sentence shown in the others (where a source
// quoted after the sense is only its origin: 宇宙 "天地万物的总称。语出…《庄子》").
Rank rankOf(const Text& text, Form form) {
    if (containsAny(text, {U"《", U"》", U"古代", U"古时", U"古指", U"古称", U"古谓", U"古人", U"古书",
                           U"古同", U"古通", U"古以", U"古用", U"古都", U"古国", U"古地名", U"古“", U"旧时",
                           U"旧指", U"旧称", U"旧俗", U"旧日", U"通“", U"通‘", U"星名", U"星座名", U"官名",
                           U"书名", U"篇名", U"年号", U"谥号", U"复姓", U"先秦", U"春秋时", U"战国", U"汉代",
                           U"魏晋", U"六朝", U"唐代", U"宋代", U"元代", U"明代", U"清代", U"周代", U"秦代",
                           U"晋代", U"道教", U"道家", U"佛教", U"佛家", U"佛经", U"儒家", U"传说", U"后世",
                           U"时代名", U"朝代名", U"国名", U"地名", U"水名", U"山名", U"县名", U"州名",
                           U"郡名", U"族名", U"古迹名"}))
        return kLeftOut;
    // Not a sense but a pointer to another entry or spelling (同“明蚩”, 见〖分数〗, 亦作…).
    if (startsWithAny(text, {U"同“", U"同‘", U"见“", U"见‘", U"见〖", U"亦作", U"也作", U"又作", U"亦称",
                             U"也称", U"又称"}))
        return kLeftOut;
    // A reference to a sense of another entry (同“文化①”).
    for (char32_t c : text)
        if (c >= U'①' && c <= U'⑳') return kLeftOut;
    if (containsAny(text, {U"今多", U"现多", U"今指", U"现指", U"今称", U"现称", U"今亦", U"今泛指", U"现泛指",
                           U"今比喻", U"现比喻", U"今用", U"现用"}))
        return kToday;
    if (startsWithAny(text, {U"原指", U"原形容", U"原为", U"原比喻", U"本指", U"本义", U"原义"})) return kExtended;
    if (form == Form::Historical && startsWithAny(text, {U"指", U"泛指", U"借指", U"特指", U"专指", U"喻指", U"谓"}))
        return kExtended;
    return kPlain;
}

// The first sentence of a sense, without what follows it (examples after ｜ or ◇).
Text firstSentence(const Text& sense) {
    size_t cut = sense.size();
    for (char32_t mark : {U'。', U'｜', U'丨', U'ㄧ', U'◇'}) cut = std::min(cut, sense.find(mark));
    return trimmed(sense.substr(0, cut));
}

// The part of a sense that is shown: its first sentence, without examples and stray quotes.
// Empty when the sense is not fit to show.
Text shownPart(const Text& sense, const Text& word, Form form) {
    Text text = firstSentence(sense);
    // Quotes whose partner the source lost.
    Text balanced;
    int open = 0;
    for (char32_t c : text) {
        if (c == U'“') ++open;
        if (c == U'”' && open == 0) continue;
        if (c == U'”') --open;
        balanced += c;
    }
    if (open > 0) balanced.erase(std::remove(balanced.begin(), balanced.end(), U'“'), balanced.end());
    text = balanced;
    // The modern dictionary's examples run on into the sense ("公正的道理主持～"): keep the
    // synonyms, separated by "；", before the one that holds the example ("消失；逝去；看不见消逝
    // 的红头巾"). A comma does not separate them: examples from the classics hold commas.
    auto holdsExample = [&](const Text& t) { return contains(t, U"～") || (form != Form::Historical && contains(t, word)); };
    if (holdsExample(text)) {
        size_t end = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != U'；') continue;
            if (holdsExample(text.substr(0, i))) break;
            end = i;
        }
        text.resize(end);
    }
    while (!text.empty() && (text.back() == U'，' || text.back() == U'；' || text.back() == U'、' ||
                             text.back() == U'：' || isBlank(text.back())))
        text.pop_back();
    // 〓 stands in the source for a character it lost.
    if (text.empty() || text.size() > 40 || contains(text, U"〓") || !fitsGbk(text)) return {};
    for (char32_t c : text)
        if (c < 0x80 && std::isalpha(static_cast<int>(c))) return {};
    return text;
}

}  // namespace

WordFrequencies parseWordFrequencies(const std::string& text) {
    WordFrequencies words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string word;
        long long frequency = 0;
        if (fields >> word >> frequency) words[word] = frequency;
    }
    return words;
}

std::vector<std::string> wordSenses(const std::string& wordUtf8, const std::string& explanation) {
    const Text word = codePoints(wordUtf8);
    Text text = withoutLabel(codePoints(explanation));
    if (tellsALife(text)) return {};  // a person's name, not a word
    Form form = startsWith(text, U"1.") ? Form::Historical : startsWith(text, U"①") ? Form::Modern : Form::Sentences;

    std::vector<Text> senses;
    if (form == Form::Sentences) {
        bool first = true;
        for (const Text& s : sentences(normalized(text))) {
            if (first) {
                if (glossesAPart(s, word)) continue;
                senses.push_back(s);
                first = false;
            } else if (startsWithAny(s, {U"比喻", U"形容", U"指", U"泛指", U"也比喻", U"也指", U"也形容", U"后比喻",
                                         U"后指", U"现比喻", U"今比喻", U"现指", U"今指", U"多指", U"借指", U"喻指", U"谓"})) {
                senses.push_back(s);
            }
        }
    } else {
        senses = numberedParts(text, form);
    }

    struct Shown {
        Rank rank;
        Text text;
    };
    std::vector<Shown> shown;
    for (size_t i = 0; i < senses.size(); ++i) {
        Rank rank = rankOf(form == Form::Historical ? senses[i] : firstSentence(senses[i]), form);
        if (rank == kLeftOut) continue;
        Text part = shownPart(senses[i], word, form);
        // The modern dictionary puts the main sense first: without it, the word is not shown.
        if (part.empty() && i == 0 && form == Form::Modern) return {};
        if (part.empty()) continue;
        if (std::none_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == part; }))
            shown.push_back({rank, part});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.rank < b.rank; });
    std::vector<std::string> out;
    for (const Shown& s : shown) out.push_back(utf8Of(s.text));
    return out;
}

CommonWords::CommonWords(WordFrequencies frequencies) : frequencies_(std::move(frequencies)) {}

std::vector<std::pair<std::string, std::string>> readOurWordSenses(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> senses;
    std::set<std::string> seen;
    for (const auto& file : sortedFiles(folder, ".txt")) {
        std::istringstream lines(readTextFile(file));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            auto fail = [&](const std::string& why) {
                throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
            };
            const size_t tab = line.find('\t');
            if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos)
                fail("expected 词<TAB>释义");
            std::string word = line.substr(0, tab), text = line.substr(tab + 1);
            const Text cps = codePoints(word);
            if (cps.size() < 2 || cps.size() > 4 || !std::all_of(cps.begin(), cps.end(), isGb2312Character))
                fail(word + " is not a word of two to four GB2312 characters");
            const Text sense = codePoints(text);
            const bool numbered = startsWith(sense, U"①");
            if (sense.size() < 2 || sense.back() != U'。' || (numbered && !contains(sense, U"。②")) ||
                (!numbered && contains(sense, U"②")) || contains(sense, U"③"))
                fail(word + ": senses are one sentence ending in 。 or two numbered ①…。②…。");
            if (!seen.insert(word).second) fail(word + " is given twice");
            senses.emplace_back(std::move(word), std::move(text));
        }
    }
    return senses;
}

void CommonWords::addOurSenses(const std::string& word, const std::string& senses) {
    auto known = frequencies_.find(word);
    if (known == frequencies_.end())
        throw std::runtime_error("our senses of " + word + ": jieba's dictionary does not hold the word");
    std::set<char32_t> seen;
    for (char32_t c : codePoints(word))
        if (seen.insert(c).second) byCharacter_[utf8Of(c)].push_back({known->second, word, word + "：" + senses});
    taken_.insert(word);
}

void CommonWords::addExplanations(const std::string& json) {
    nlohmann::json words = nlohmann::json::parse(json, nullptr, false);
    if (!words.is_object()) return;
    for (auto it = words.begin(); it != words.end(); ++it) {
        if (!it.value().is_string()) continue;
        const std::string& word = it.key();
        auto known = frequencies_.find(word);
        if (known == frequencies_.end() || taken_.count(word)) continue;
        Text cps = codePoints(word);
        if (cps.size() < 2 || cps.size() > 4 || !std::all_of(cps.begin(), cps.end(), isGb2312Character)) continue;
        std::vector<std::string> senses = wordSenses(word, it.value().get<std::string>());
        if (senses.empty()) continue;
        std::string line = word + "：";
        if (senses.size() == 1) {
            line += senses[0] + "。";
        } else {
            line += "①" + senses[0] + "。②" + senses[1] + "。";
        }
        std::set<char32_t> seen;
        for (char32_t c : cps)
            if (seen.insert(c).second) byCharacter_[utf8Of(c)].push_back({known->second, word, line});
        taken_.insert(word);
    }
}

std::string CommonWords::linesFor(const std::string& character, size_t count) const {
    auto found = byCharacter_.find(character);
    if (found == byCharacter_.end()) return "";
    std::vector<const Entry*> entries;
    for (const Entry& e : found->second) entries.push_back(&e);
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        return a->frequency != b->frequency ? a->frequency > b->frequency : a->word < b->word;
    });
    std::string text;
    for (size_t i = 0; i < entries.size() && i < count; ++i) text += (i ? "\n" : "") + entries[i]->line;
    return text;
}

}  // namespace namedata
