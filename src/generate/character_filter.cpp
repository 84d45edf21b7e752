#include "generate/character_filter.hpp"

#include "analysis/name_sound.hpp"
#include "analysis/text_helpers.hpp"
#include "analysis/unfortunate_characters.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// The Chinese characters of a text the user typed; letters, digits, blanks and punctuation are
// ignored.
std::vector<std::string> chineseCharacters(const std::string& text) {
    std::vector<std::string> characters;
    forEachCharacter(text, [&](std::string_view c) {
        if (isChineseCharacter(c)) characters.emplace_back(c);
    });
    return characters;
}

}  // namespace

CharacterFilter::CharacterFilter(const CharacterSettings& settings, const std::string& surname,
                                 const CharacterLevels* levels, PinyinSource pinyin)
    : settings_(settings), pinyin_(std::move(pinyin)), levels_(levels), listed_(0x10000), chosen_(0x10000),
      refused_(0x10000) {
    for (const std::string& c : chineseCharacters(settings.excluded)) excluded_.insert(c);
    const std::vector<std::string> surnameCharacters = splitCharacters(surname);
    for (const std::string& c : chineseCharacters(settings.elderNames)) {
        bool ofSurname = false;
        for (const std::string& s : surnameCharacters) ofSurname = ofSurname || s == c;
        if (ofSurname) continue;
        elders_.insert(c);
        if (settings.avoidElderSound)
            if (std::string sound = usualReading(pinyin_(c)).plain; !sound.empty()) elderSounds_.insert(sound);
    }
    if (std::vector<std::string> must = chineseCharacters(settings.mustContain); !must.empty()) must_ = must.front();
}

bool CharacterFilter::isElders(const std::string& character) {
    if (elders_.count(character)) return true;
    return !elderSounds_.empty() && elderSounds_.count(usualReading(pinyin_(character)).plain);
}

bool CharacterFilter::decide(const std::string& character, bool listed) {
    if (excluded_.count(character) || isElders(character)) return false;
    if (!listed) return true;
    if (settings_.avoidUnfortunate)
        if (const UnfortunateCharacter* entry = findUnfortunate(character); entry && !entry->doubledOnly) return false;
    if (settings_.commonOnly) {
        const int level = levels_ ? levels_->of(character) : 0;
        if (level < 1 || level > 2) return false;
    }
    return true;
}

void CharacterFilter::noteRefused(const std::string& character) {
    const int code = twoByteCode(character);
    if (code < 0 || refused_[static_cast<size_t>(code)]) return;
    refused_[static_cast<size_t>(code)] = true;
    ++refusedCount_;
}

bool CharacterFilter::allows(const std::string& character, bool listed) {
    // Each character is judged once per job: a judgement may need a reading from the database.
    const int code = twoByteCode(character);
    bool allowed = false;
    if (code < 0) {
        allowed = decide(character, listed);
    } else {
        Verdict& verdict = (listed ? listed_ : chosen_)[static_cast<size_t>(code)];
        if (verdict == Verdict::Unknown) verdict = decide(character, listed) ? Verdict::Allowed : Verdict::Refused;
        allowed = verdict == Verdict::Allowed;
    }
    if (!allowed) noteRefused(character);
    return allowed;
}

bool CharacterFilter::allowsListed(const std::string& character) { return allows(character, true); }

bool CharacterFilter::allowsChosen(const std::string& character) { return allows(character, false); }

bool CharacterFilter::allowsDoubled(const std::string& character) {
    if (!settings_.avoidUnfortunate) return true;
    const UnfortunateCharacter* entry = findUnfortunate(character);
    if (!entry || !entry->doubledOnly) return true;
    noteRefused(character);
    return false;
}

bool CharacterFilter::allowsListedName(const std::string& given) {
    const std::vector<std::string> characters = splitCharacters(given);
    for (const std::string& c : characters)
        if (!allowsListed(c)) return false;
    if (characters.size() == 2 && characters[0] == characters[1] && !allowsDoubled(characters[0])) return false;
    if (must_.empty()) return true;
    for (const std::string& c : characters)
        if (c == must_) return true;
    return false;
}

}  // namespace qinghe
