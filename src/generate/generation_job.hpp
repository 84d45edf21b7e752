// GenerationJob: one run of a generation mode on the worker thread. It reads its inputs from
// the window, forms candidate given names, scores them and lists the accepted ones.
//
// The working data (CharPool, PoolCharTable, CandidateList, the filter lists) belong to the job
// that runs; a new run empties them first and leaves them as they are when it ends.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/character_levels.hpp"
#include "analysis/luck_source.hpp"
#include "analysis/name_sound.hpp"
#include "analysis/pool_char_table.hpp"
#include "generate/character_filter.hpp"
#include "generate/generation_char_setting.hpp"
#include "generate/name_likeness.hpp"
#include "generate/name_order.hpp"
#include "generate/generation_window.hpp"
#include "generate/job_control.hpp"
#include "store/name_database.hpp"

namespace qinghe {

// The most characters the combination mode takes: every pair of them is a candidate.
inline constexpr size_t kMaxCombinationCharacters = 100;

class GenerationJob {
public:
    GenerationJob(NameDatabase& db, GenerationWindow& window, JobControl& control);

    // Runs the whole job for a mode. The generation character is the one in force when the job
    // starts; the character settings (用字设置) are read from the window with the other inputs.
    // Throws JobStopped when a stop is requested meanwhile.
    void run(GenerationMode mode, const GenerationCharSetting& generationChar);

    // A fixed seed makes the shuffles repeatable (the command-line tool's --seed); without it
    // every shuffle is seeded from the clock.
    void setSeed(unsigned seed);

    // The working data, for inspection after a run.
    const std::vector<std::string>& charPool() const { return charPool_; }
    const PoolCharTable& poolTable() const { return poolTable_; }
    const std::vector<std::string>& candidates() const { return candidates_; }
    const std::vector<std::string>& secondPlaceList() const { return secondPlace_; }
    const std::vector<std::string>& thirdPlaceList() const { return thirdPlace_; }
    const std::vector<std::string>& allPlaceList() const { return allPlace_; }

private:
    struct Listing {
        ResultList list;
        size_t preparedRows;   // 0: one row per candidate
        int threshold;
        bool stopsWhenFull;    // high score and super-auspicious: stop at the spare row, pause button
        JobControlId pauseButton;
    };

    // The message for inputs the job refuses (a surname that is not one or two Chinese
    // characters, too many characters to combine), or "".
    std::string inputProblem(GenerationMode mode) const;
    // What every run does at its end: the controls back, the waiting window closed.
    void endRun();

    void setUpHighScore();
    void runClassic();
    void setUpSuperAuspicious();
    void setUpCombination();
    void setUpPoetry();
    void formNicknames();

    // The characters of one of our lists that the character settings let in, in their order;
    // at most wanted of them (0: all). The character every name must contain is added when it
    // is not among them.
    std::vector<std::string> listedCharacters(std::vector<std::string> characters, size_t wanted);
    // Drops the pool entries that the settings refuse to the characters the user chose; the
    // surname's characters stay.
    void filterChosenPool();
    bool isSurnameCharacter(const std::string& c) const;

    void lookUp(size_t position);
    // The row of a character with what names need of it, read once per job.
    const CharInfo& lookUpForNames(const std::string& character);
    void lookUpExtraCharacters();
    // chosenPool: the pool holds the characters the user typed or ticked.
    void lookupAndPairPass(bool chosenPool);
    void listingPass(const Listing& listing);
    // True when the full name of this given name has a warning of its sound.
    bool soundsPoor(const std::string& given) const;
    // The reading of a character looked up with the sound filter on; null for any other.
    const Syllable* syllableOf(std::string_view character) const;
    // The surname's part of every name's sound, read once per listing.
    void prepareSurnameSounds();

    void shuffle(std::vector<std::string>& list);

    NameDatabase& db_;
    GenerationWindow& window_;
    JobControl& control_;
    CachedLuck luck_;
    std::mt19937 seeded_;
    bool hasSeed_ = false;

    std::string surname_;
    int nameLength_ = 1;
    bool girl_ = false;
    GenerationCharSetting generationChar_;
    CharacterSettings settings_;
    std::optional<CharacterLevels> levels_;
    std::optional<CharacterFilter> filter_;
    std::optional<NameLikeness> likeness_;
    // Every character looked up in this job, each read once; and the usual reading of each
    // (for 音律不佳的不列出).
    std::unordered_map<std::string, CharInfo> records_;
    std::unordered_map<std::string, Syllable> syllables_;
    std::vector<const Syllable*> syllableByCode_;  // the same, found by a character's code
    NameSounds surnameSounds_;
    // The names of the list being filled, as filled, for their final order.
    std::vector<ListedName> listed_;

    std::vector<std::string> charPool_;
    PoolCharTable poolTable_;
    std::vector<std::string> candidates_;
    std::vector<std::string> secondPlace_, thirdPlace_, allPlace_;
};

// The threshold of the super-auspicious mode for the luck word of the surname's heaven grid:
// the highest score a name can reach with that heaven grid.
int superAuspiciousThreshold(const std::string& heavenLuck);

// The filter texts of the super-auspicious page: the captions of the checked element boxes of
// each row; second, third and all-required give all five elements when none (or the row's
// master) is unchecked, all-forbidden gives the empty text then.
std::array<std::string, 4> elementFilterTexts(const ElementFilterBoxes& boxes);

}  // namespace qinghe
