// What each generation mode feeds into the job's passes.
#include "analysis/name_score.hpp"
#include "analysis/text_helpers.hpp"
#include "generate/generation_job.hpp"
#include "generate/name_lists.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

std::string nicknameOf(NicknamePattern pattern, const std::string& a) {
    switch (pattern) {
        case NicknamePattern::Double: return a + a;
        case NicknamePattern::XiaoPrefix: return gbk("小") + a;
        case NicknamePattern::ErSuffix: return a + gbk("儿");
        case NicknamePattern::APrefix: return gbk("阿") + a;
    }
    return a;
}

}  // namespace

void GenerationJob::setUpHighScore() {
    window_.setControlEnabled(JobControlId::HighScorePause, false);
    window_.setControlEnabled(JobControlId::HighScoreAgain, false);
    window_.setControlEnabled(JobControlId::HighScoreExport, false);
    window_.showPage(GenerationPage::HighScore);
    std::vector<std::string> characters = splitCharacters(highScoreCharacters(girl_));
    shuffle(characters);
    // The pool is drawn from the characters the settings let in, so it is as large as ever. With
    // 名字必须包含 each name holds that one character and a partner, so the whole list serves as
    // partners: the names grow with the list, not with its square.
    const size_t wanted = !filter_->mustContain().empty() ? 0 : nameLength_ == 2 ? 400 : 1000;
    charPool_ = listedCharacters(std::move(characters), wanted);
    charPool_.push_back(surname_);
}

void GenerationJob::runClassic() {
    window_.showPage(GenerationPage::Classic);
    window_.setClassicText("");
    const bool two = nameLength_ == 2;
    const std::string& source = classicNames(girl_, nameLength_);
    std::vector<std::string> names = two ? splitNames(source) : splitCharacters(source);
    std::erase_if(names, [this](const std::string& name) { return !filter_->allowsListedName(name); });
    shuffle(names);
    const std::string separator = two ? "  " : "   ";
    const size_t perRow = two ? 14 : 16;
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        control_.checkpoint();
        text += surname_ + names[i] + separator;
        if ((i + 1) % perRow == 0) text += "\r\n\r\n";
        if (i % 256 == 0) window_.progress(i, names.size());
    }
    window_.setClassicText(text);
}

void GenerationJob::setUpSuperAuspicious() {
    window_.setControlEnabled(JobControlId::SuperGenerate, false);
    window_.setControlEnabled(JobControlId::SuperPause, false);
    window_.setControlEnabled(JobControlId::SuperExport, false);
    std::vector<std::string> characters = splitCharacters(highScoreCharacters(girl_));
    shuffle(characters);
    charPool_ = listedCharacters(std::move(characters), 0);
    charPool_.push_back(surname_);

    const ElementFilterBoxes boxes = window_.elementFilters();
    const std::array<std::string, 4> filters = elementFilterTexts(boxes);
    const bool byPosition = boxes.master[0] || boxes.master[1];
    const bool forAll = boxes.master[2] || boxes.master[3];
    auto matches = [](const std::string& element, const std::string& filter) {
        return !element.empty() && containsCharacters(filter, element);
    };

    poolTable_.resize(charPool_.size());
    for (size_t i = 0; i < charPool_.size(); ++i) {
        control_.checkpoint();
        lookUp(i);
        const CharInfo& record = poolTable_.at(i);
        if (!isUsable(record)) continue;
        if (byPosition) {
            if (matches(record.element, filters[0])) secondPlace_.push_back(record.character);
            if (matches(record.element, filters[1])) thirdPlace_.push_back(record.character);
        }
        if (forAll && matches(record.element, filters[2]) && !matches(record.element, filters[3]))
            allPlace_.push_back(record.character);
    }
    lookUpExtraCharacters();

    const std::string& must = filter_->mustContain();
    auto add = [&](const std::string& x, const std::string& y) {
        if (!must.empty() && x != must && y != must) return;
        if (x == y && !filter_->allowsDoubled(x)) return;
        candidates_.push_back(x + y);
    };
    // With 名字必须包含 only the pairs that hold that character are made: a row and a column.
    if (byPosition) {
        candidates_.reserve(must.empty() ? secondPlace_.size() * thirdPlace_.size() : secondPlace_.size() + thirdPlace_.size());
        for (const std::string& x : secondPlace_)
            for (const std::string& y : thirdPlace_) add(x, y);
    }
    if (forAll) {
        candidates_.reserve(candidates_.size() + (must.empty() ? allPlace_.size() * allPlace_.size() : 2 * allPlace_.size()));
        for (const std::string& x : allPlace_)
            for (const std::string& y : allPlace_) add(x, y);
    }
}

void GenerationJob::setUpCombination() {
    std::string text = window_.combinationText();
    if (!containsCharacters(text, surname_)) text += surname_;
    charPool_ = splitCharacters(keepGb2312Hanzi(text));
    filterChosenPool();
}

void GenerationJob::setUpPoetry() {
    window_.showPage(GenerationPage::Poetry);
    charPool_ = poetryCharPool(window_.poemGrid(), surname_);
    filterChosenPool();
}

void GenerationJob::formNicknames() {
    std::string characters = highScoreCharacters(false) + highScoreCharacters(true);
    const bool surnameListed = containsCharacters(characters, surname_);
    // The characters the settings refuse form no nickname (the surname, when listed, forms only
    // names the listing skips).
    charPool_ = splitCharacters(characters);
    std::erase_if(charPool_, [this](const std::string& c) { return !isSurnameCharacter(c) && !filter_->allowsListed(c); });
    if (!surnameListed) charPool_.push_back(surname_);
    const NicknamePattern pattern = window_.nicknamePattern();
    poolTable_.resize(charPool_.size());
    bool buttonDisabled = false;
    for (size_t i = 0; i < charPool_.size(); ++i) {
        control_.checkpoint();
        lookUp(i);
        if (!isUsable(poolTable_.at(i))) continue;
        if (pattern == NicknamePattern::Double && !filter_->allowsDoubled(charPool_[i])) continue;
        candidates_.push_back(nicknameOf(pattern, charPool_[i]));
        if (!buttonDisabled) {
            window_.setControlEnabled(JobControlId::NicknameGenerate, false);
            buttonDisabled = true;
        }
    }
    // 小, 儿 and 阿 are part of every name of their pattern: they need strokes too.
    for (const char* affix : {"小", "儿", "阿"}) {
        std::string c = gbk(affix);
        if (poolTable_.contains(c)) continue;
        poolTable_.append(lookUpForNames(c));
    }
    lookUpExtraCharacters();
}

}  // namespace qinghe
