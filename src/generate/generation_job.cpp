#include "generate/generation_job.hpp"

#include <algorithm>
#include <chrono>

#include "analysis/name_score.hpp"
#include "analysis/text_helpers.hpp"
#include "generate/name_lists.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// How often the job reports its progress: often enough to look alive, rarely enough to cost
// nothing.
constexpr size_t kProgressEvery = 4096;

const std::string& elementCaption(size_t i) {
    static const std::array<std::string, 5> captions = {gbk("金"), gbk("木"), gbk("水"), gbk("火"), gbk("土")};
    return captions[i];
}

}  // namespace

int superAuspiciousThreshold(const std::string& heavenLuck) {
    static const std::array<std::pair<std::string, int>, 5> thresholds = {{
        {gbk("大凶"), 96}, {gbk("凶"), 98}, {gbk("中"), 99}, {gbk("吉"), 100}, {gbk("大吉"), 100}}};
    for (const auto& [word, threshold] : thresholds)
        if (word == heavenLuck) return threshold;
    return 0;
}

std::array<std::string, 4> elementFilterTexts(const ElementFilterBoxes& boxes) {
    std::array<std::string, 4> texts;
    for (size_t row = 0; row < 4; ++row) {
        const bool forbidden = row == 3;
        std::string checked;
        if (boxes.master[row])
            for (size_t e = 0; e < 5; ++e)
                if (boxes.element[row][e]) checked += elementCaption(e);
        if (checked.empty() && !forbidden)
            for (size_t e = 0; e < 5; ++e) checked += elementCaption(e);
        texts[row] = checked;
    }
    return texts;
}

GenerationJob::GenerationJob(NameDatabase& db, GenerationWindow& window, JobControl& control)
    : db_(db), window_(window), control_(control), luck_(db) {}

void GenerationJob::setSeed(unsigned seed) {
    seeded_.seed(seed);
    hasSeed_ = true;
}

void GenerationJob::shuffle(std::vector<std::string>& list) {
    if (hasSeed_)
        shuffleList(list, seeded_);
    else
        shuffleList(list);
}

void GenerationJob::run(GenerationMode mode, const GenerationCharSetting& generationChar) {
    generationChar_ = generationChar;
    window_.showWaiting();
    window_.setControlEnabled(JobControlId::ModeSelection, false);
    charPool_.clear();
    candidates_.clear();
    secondPlace_.clear();
    thirdPlace_.clear();
    allPlace_.clear();
    poolTable_.clear();

    filter_.reset();
    likeness_.reset();
    levels_.reset();
    records_.clear();
    syllables_.clear();
    syllableByCode_.clear();
    listed_.clear();

    surname_ = window_.surname();
    if (surname_.empty()) window_.message(gbk("请输入姓氏"), MessageIcon::None);
    nameLength_ = window_.nameLength() == 2 ? 2 : 1;
    girl_ = window_.sex() == gbk("女");
    settings_ = window_.characterSettings();
    // Inputs that cannot be a name end the job at once: their size would be unbounded work.
    if (const std::string problem = inputProblem(mode); !problem.empty()) {
        window_.message(problem, MessageIcon::None);
        endRun();
        return;
    }
    if (settings_.orderByLikeness || settings_.commonOnly) levels_ = CharacterLevels::read(db_);
    if (settings_.dropPoorSound) syllableByCode_.assign(0x10000, nullptr);
    filter_.emplace(settings_, surname_, levels_ ? &*levels_ : nullptr,
                    [this](const std::string& c) { return lookUpForNames(c).pinyin; });
    if (settings_.orderByLikeness) likeness_.emplace(girl_);

    switch (mode) {
        case GenerationMode::HighScore:
            setUpHighScore();
            lookupAndPairPass(false);
            if (nameLength_ == 2 && !generationChar_.character().empty())
                window_.message(gbk("设定辈份后,产生的名字较少,所以系统将显示全部名字"), MessageIcon::Warning);
            listingPass({ResultList::HighScore, 10001,
                         nameLength_ == 2 && generationChar_.character().empty() ? 90 : 0, true,
                         JobControlId::HighScorePause});
            window_.setControlEnabled(JobControlId::HighScorePause, false);
            window_.setControlEnabled(JobControlId::HighScoreAgain, true);
            break;
        case GenerationMode::Classic:
            runClassic();
            break;
        case GenerationMode::SuperAuspicious: {
            setUpSuperAuspicious();
            int threshold = superAuspiciousThreshold(surnameHeavenLuck(surname_, poolTable_, luck_));
            listingPass({ResultList::SuperAuspicious, 100001, threshold, true, JobControlId::SuperPause});
            window_.setControlEnabled(JobControlId::SuperPause, false);
            window_.setControlEnabled(JobControlId::SuperGenerate, true);
            window_.setControlEnabled(JobControlId::SuperExport, true);
            break;
        }
        case GenerationMode::Combination:
            setUpCombination();
            lookupAndPairPass(true);
            window_.closeWaiting();
            listingPass({ResultList::Combination, 0, 0, false, JobControlId::HighScorePause});
            break;
        case GenerationMode::Nickname:
            formNicknames();
            window_.closeWaiting();
            listingPass({ResultList::Nickname, 0, 0, false, JobControlId::HighScorePause});
            break;
        case GenerationMode::Poetry:
            setUpPoetry();
            lookupAndPairPass(true);
            window_.closeWaiting();
            listingPass({ResultList::Poetry, 0, 0, false, JobControlId::HighScorePause});
            break;
        case GenerationMode::English: {
            // Nothing is scored: the proposals are the list.
            std::vector<EnglishNameRow> names = proposeEnglishNames(db_, window_.englishInputs());
            window_.closeWaiting();
            window_.listEnglishNames(names);
            break;
        }
    }
    endRun();
}

std::string GenerationJob::inputProblem(GenerationMode mode) const {
    if (!surname_.empty() && !isSurnameText(surname_)) return gbk("姓氏请输入一到两个汉字。");
    if (mode == GenerationMode::Combination && countCharacters(window_.combinationText()) > kMaxCombinationCharacters)
        return gbk("组合的字最多") + std::to_string(kMaxCombinationCharacters) + gbk("个，请删去一些再生成。");
    return {};
}

void GenerationJob::endRun() {
    if (filter_ && filter_->refusedCount() > 0) window_.charactersKeptOut(filter_->refusedCount());
    window_.setControlEnabled(JobControlId::ModeSelection, true);
    window_.setControlEnabled(JobControlId::NicknameGenerate, true);
    window_.setControlEnabled(JobControlId::HighScoreExport, true);
    window_.closeWaiting();
    window_.progress(0, 0);
}

const CharInfo& GenerationJob::lookUpForNames(const std::string& character) {
    if (auto found = records_.find(character); found != records_.end()) return found->second;
    CharInfo info = lookupCharacter(db_, character, CharFields::ForNames);
    if (likeness_) likeness_->learn(character, info.basicExplanation, levels_ ? levels_->of(character) : 0);
    if (settings_.dropPoorSound) {
        const Syllable* syllable = &(syllables_[character] = usualReading(info.pinyin));
        if (const int code = twoByteCode(character); code >= 0) syllableByCode_[static_cast<size_t>(code)] = syllable;
    }
    return records_.emplace(character, std::move(info)).first->second;
}

void GenerationJob::lookUp(size_t position) { poolTable_.set(position, lookUpForNames(charPool_[position])); }

bool GenerationJob::isSurnameCharacter(const std::string& c) const {
    for (const std::string& s : splitCharacters(surname_))
        if (s == c) return true;
    return false;
}

std::vector<std::string> GenerationJob::listedCharacters(std::vector<std::string> characters, size_t wanted) {
    std::vector<std::string> kept;
    const std::string& must = filter_->mustContain();
    for (const std::string& c : characters) {
        if (wanted && kept.size() == wanted) break;
        if (filter_->allowsListed(c)) kept.push_back(c);
    }
    if (!must.empty() && std::find(kept.begin(), kept.end(), must) == kept.end()) kept.push_back(must);
    return kept;
}

void GenerationJob::filterChosenPool() {
    std::erase_if(charPool_, [this](const std::string& c) { return !isSurnameCharacter(c) && !filter_->allowsChosen(c); });
}

void GenerationJob::lookUpExtraCharacters() {
    // Every character of a scored name needs its strokes and element: the surname's characters
    // and the generation character's get records after the pool's when no pool entry is them.
    std::vector<std::string> extra = splitCharacters(surname_);
    for (const std::string& c : splitCharacters(generationChar_.character())) extra.push_back(c);
    for (const std::string& c : extra) {
        bool isEntry = false;
        for (const std::string& entry : charPool_) isEntry = isEntry || entry == c;
        if (isEntry || poolTable_.contains(c)) continue;
        poolTable_.append(lookUpForNames(c));
    }
}

void GenerationJob::lookupAndPairPass(bool chosenPool) {
    poolTable_.resize(charPool_.size());
    const std::vector<std::string> entries = charPool_;
    const std::string& fixed = generationChar_.character();
    const bool two = nameLength_ == 2;
    if (!two)
        window_.message(gbk("一字名数理得分较低,所以软件自动降低评分标准!"), MessageIcon::Information);
    // A name of our characters twice may read vulgarly (机机; the user's own characters are the
    // user's choice), and with 名字必须包含 every name holds that character: then each character
    // pairs with it twice at most instead of with every entry.
    const std::string& must = filter_->mustContain();
    if (two && fixed.empty()) candidates_.reserve(must.empty() ? entries.size() * entries.size() : 2 * entries.size());
    auto add = [&](const std::string& first, const std::string& second) {
        if (!must.empty() && first != must && second != must) return;
        if (!chosenPool && first == second && !filter_->allowsDoubled(first)) return;
        candidates_.push_back(first + second);
    };
    for (size_t i = 0; i < charPool_.size(); ++i) {
        control_.checkpoint();
        lookUp(i);
        if (!isUsable(poolTable_.at(i))) continue;
        const std::string& c = charPool_[i];
        if (!two) {
            if (must.empty() || c == must) candidates_.push_back(c);
        } else if (fixed.empty()) {
            for (const std::string& d : entries) add(c, d);
        } else if (generationChar_.position == GenerationCharSetting::Position::Second) {
            add(fixed, c);
        } else {
            add(c, fixed);
        }
    }
    lookUpExtraCharacters();
}

void GenerationJob::listingPass(const Listing& listing) {
    if (settings_.dropPoorSound) prepareSurnameSounds();
    const size_t prepared = listing.preparedRows ? listing.preparedRows : candidates_.size();
    window_.prepareRows(listing.list, prepared);
    size_t r = 1;
    const size_t total = candidates_.size();
    for (size_t k = 0; k < total; ++k) {
        control_.checkpoint();
        if (k % kProgressEvery == 0) window_.progress(k, total);
        const std::string& given = candidates_[k];
        if (containsCharacters(given, surname_)) continue;
        // The sound is cheaper to read than the score: a name that would be dropped for it is
        // not scored at all.
        if (settings_.dropPoorSound && soundsPoor(given)) continue;
        NameScore score = scoreName(surname_, given, poolTable_, luck_);
        if (score.score < listing.threshold) continue;
        window_.fillRow(listing.list, r - 1, makeNameListRow(static_cast<int>(r), surname_ + given, score));
        listed_.push_back({given, score.score, likeness_ ? likeness_->of(given) : 0.0});
        ++r;
        if (listing.stopsWhenFull) {
            if (r == 2) {
                window_.closeWaiting();
                window_.setControlEnabled(listing.pauseButton, true);
            }
            if (r == prepared) break;
        }
    }
    window_.progress(total, total);
    window_.keepRows(listing.list, r - 1);
    window_.arrangeRows(listing.list, nameOrder(listed_, likeness_.has_value()));
}

const Syllable* GenerationJob::syllableOf(std::string_view character) const {
    const int code = twoByteCode(character);
    return code < 0 ? nullptr : syllableByCode_[static_cast<size_t>(code)];
}

bool GenerationJob::soundsPoor(const std::string& given) const {
    NameSounds name = surnameSounds_;
    forEachCharacter(given, [&](std::string_view c) {
        if (name.length == name.characters.size()) return;
        name.characters[name.length] = c;
        name.syllables[name.length] = syllableOf(c);
        ++name.length;
    }, CharRule::ByteAbove122);
    return hasSoundWarning(name);
}

void GenerationJob::prepareSurnameSounds() {
    surnameSounds_ = {};
    forEachCharacter(surname_, [&](std::string_view c) {
        if (surnameSounds_.length == 2) return;
        const CharInfo& record = lookUpForNames(std::string(c));
        surnameSounds_.characters[surnameSounds_.length] = record.character;
        surnameSounds_.syllables[surnameSounds_.length] = syllableOf(c);
        ++surnameSounds_.length;
    }, CharRule::ByteAbove122);
    surnameSounds_.surnameLength = surnameSounds_.length;
}

}  // namespace qinghe
