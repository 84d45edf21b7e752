#include "analysis/name_sound.hpp"

#include <algorithm>
#include <utility>

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

struct ToneVowel {
    std::string gbkText;
    char letter;
    int tone;
};

// The letters with tone marks that pinyin uses, in GBK, with the bare letter and the tone.
const std::vector<ToneVowel>& toneVowels() {
    static const std::vector<ToneVowel> vowels = [] {
        const std::pair<const char*, char> rows[] = {{"āáǎà", 'a'}, {"ēéěè", 'e'}, {"īíǐì", 'i'},
                                                     {"ōóǒò", 'o'}, {"ūúǔù", 'u'}, {"ǖǘǚǜ", 'v'}};
        std::vector<ToneVowel> all;
        for (const auto& row : rows) {
            const char letter = row.second;
            int tone = 1;
            forEachCharacter(gbk(row.first), [&](std::string_view c) { all.push_back({std::string(c), letter, tone++}); });
        }
        all.push_back({gbk("ü"), 'v', 0});
        all.push_back({gbk("ê"), 'e', 0});
        all.push_back({gbk("ń"), 'n', 2});
        all.push_back({gbk("ň"), 'n', 3});
        all.push_back({gbk("ǹ"), 'n', 4});
        return all;
    }();
    return vowels;
}

bool samePlain(const Syllable* a, const Syllable* b) {
    return a && b && a->known() && b->known() && a->plain == b->plain;
}

std::string quoted(const std::string& character) { return gbk("“") + character + gbk("”"); }

const std::string& toneName(int tone) {
    static const std::array<std::string, 5> names = {gbk("轻声"), gbk("第一声"), gbk("第二声"), gbk("第三声"),
                                                     gbk("第四声")};
    return names[static_cast<size_t>(std::clamp(tone, 0, 4))];
}

}  // namespace

Syllable usualReading(const std::string& pinyin) {
    Syllable s;
    const std::string first = pinyin.substr(0, pinyin.find(','));
    forEachCharacter(first, [&](std::string_view c) {
        if (c.size() == 1) {
            const char letter = c[0];
            if (letter >= 'a' && letter <= 'z') s.plain += letter;
            else if (letter >= 'A' && letter <= 'Z') s.plain += static_cast<char>(letter - 'A' + 'a');
            else return;
            s.written += c;
            return;
        }
        for (const ToneVowel& v : toneVowels()) {
            if (v.gbkText != c) continue;
            s.plain += v.letter;
            s.written += c;
            if (v.tone) s.tone = v.tone;
            return;
        }
    });
    if (s.plain.empty()) s.written.clear();
    return s;
}

namespace {

// Calls report(warning) for each warning of the name in order, until it returns false.
template <class Report>
void visitWarnings(const NameSounds& name, Report report) {
    const size_t n = name.length;
    const size_t given = n - name.surnameLength;
    // Every syllable known and toned, and all tones equal to the first one.
    bool oneTone = n >= 2;
    for (size_t i = 0; i < n && oneTone; ++i) {
        const Syllable* s = name.syllables[i];
        oneTone = s && s->known() && s->tone != 0 && s->tone == name.syllables[0]->tone;
    }
    if (oneTone && !report(SoundWarning{SoundProblem::SameTone, 0, n - 1})) return;

    const size_t lastSurname = name.surnameLength - 1, lastGiven = n - 1;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (!samePlain(name.syllables[i], name.syllables[j])) continue;
            const bool bothGiven = i >= name.surnameLength;
            if (bothGiven && given == 2 && name.characters[i] == name.characters[j]) continue;  // 婷婷
            SoundProblem problem = SoundProblem::RepeatedSyllable;
            if (j == i + 1) problem = SoundProblem::Awkward;
            else if (i == lastSurname && j == lastGiven && given >= 2) problem = SoundProblem::EndsInSurname;
            if (!report(SoundWarning{problem, i, j})) return;
        }
    }
}

}  // namespace

std::vector<SoundWarning> soundWarnings(const NameSounds& name) {
    std::vector<SoundWarning> warnings;
    visitWarnings(name, [&](const SoundWarning& w) {
        warnings.push_back(w);
        return true;
    });
    return warnings;
}

bool hasSoundWarning(const NameSounds& name) {
    bool found = false;
    visitWarnings(name, [&](const SoundWarning&) {
        found = true;
        return false;
    });
    return found;
}

std::string SoundReading::pinyin() const {
    std::string text;
    for (const Syllable& s : syllables) {
        if (!text.empty()) text += ' ';
        text += s.known() ? s.written : "?";
    }
    return text;
}

std::string SoundReading::tonePattern() const {
    std::string text;
    for (const Syllable& s : syllables) {
        if (!s.known()) text += gbk("？");
        else if (s.tone == 0) text += gbk("轻");
        else text += gbk(s.tone <= 2 ? "平" : "仄");
    }
    return text;
}

SoundReading readSound(const std::vector<CharInfo>& surname, const std::vector<CharInfo>& given) {
    SoundReading reading;
    std::vector<const CharInfo*> characters;
    for (const auto* part : {&surname, &given})
        for (const CharInfo& c : *part) characters.push_back(&c);
    for (const CharInfo* c : characters) reading.syllables.push_back(usualReading(c->pinyin));
    NameSounds name;
    name.length = std::min(characters.size(), name.characters.size());
    name.surnameLength = std::min(surname.size(), name.length);
    for (size_t i = 0; i < name.length; ++i) {
        name.characters[i] = characters[i]->character;
        name.syllables[i] = &reading.syllables[i];
    }
    if (name.surnameLength > 0 && name.length > name.surnameLength) reading.warnings = soundWarnings(name);
    return reading;
}

std::string describeWarning(const SoundWarning& w, const std::vector<std::string>& characters,
                            const std::vector<Syllable>& syllables) {
    auto character = [&](size_t i) { return i < characters.size() ? quoted(characters[i]) : std::string(); };
    auto plain = [&](size_t i) { return i < syllables.size() ? syllables[i].plain : std::string(); };
    switch (w.problem) {
    case SoundProblem::SameTone:
        return gbk("全名") + std::to_string(w.second + 1) + gbk("个字都读") +
               toneName(w.first < syllables.size() ? syllables[w.first].tone : 0) + gbk("，读来平板，少了抑扬");
    case SoundProblem::Awkward:
        return character(w.first) + character(w.second) + gbk("紧挨着，声母韵母都相同（") + plain(w.first) +
               gbk("），连读拗口");
    case SoundProblem::RepeatedSyllable:
        return character(w.first) + character(w.second) + gbk("同音（") + plain(w.first) +
               gbk("），一个名字里重复出现");
    case SoundProblem::EndsInSurname:
        return gbk("名字末字") + character(w.second) + gbk("与姓") + character(w.first) + gbk("同音（") +
               plain(w.second) + gbk("），叫起来像重复了姓");
    }
    return {};
}

}  // namespace qinghe
