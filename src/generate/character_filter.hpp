// CharacterFilter: which characters the parents' settings (用字设置) let into a generation job.
// A job builds one when it starts and asks it wherever characters enter the job: the pools of the
// high-score and super-auspicious modes, the classic and nickname lists, the partners of the
// generation character. It remembers the characters it refused, so that the job can say how many
// it kept out.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/character_levels.hpp"
#include "generate/character_settings.hpp"

namespace qinghe {

class CharacterFilter {
public:
    // The pinyin column of a character (its readings, the usual one first), as the job reads it.
    using PinyinSource = std::function<std::string(const std::string& character)>;

    // surname: the child's, whose characters are never an elder's to avoid (a grandfather's name
    // typed whole holds it). levels: the levels of the 通用规范汉字表, needed for 不用生僻字
    // (without them that setting keeps every character out). pinyin: asked only with
    // 同音也避开, for the elders' characters and for each character judged; what it throws
    // passes on.
    CharacterFilter(const CharacterSettings& settings, const std::string& surname, const CharacterLevels* levels,
                    PinyinSource pinyin);

    // A character from our lists: every setting applies.
    bool allowsListed(const std::string& character);
    // A character the user typed (combination) or ticked (poetry): only 不用的字 and 长辈名讳.
    bool allowsChosen(const std::string& character);
    // A given name of one of our characters twice (机机): refused for a character our list
    // keeps out where it stands doubled.
    bool allowsDoubled(const std::string& character);
    // A name from the classic lists: each character allowed as listed, doubled ones as doubled,
    // and the character every name must contain.
    bool allowsListedName(const std::string& given);

    // The first Chinese character of 名字必须包含, or "" when no name has to contain one.
    const std::string& mustContain() const { return must_; }
    // The number of distinct characters refused so far.
    size_t refusedCount() const { return refusedCount_; }

private:
    enum class Verdict : uint8_t { Unknown, Allowed, Refused };
    bool allows(const std::string& character, bool listed);
    bool decide(const std::string& character, bool listed);
    bool isElders(const std::string& character);
    void noteRefused(const std::string& character);

    CharacterSettings settings_;
    PinyinSource pinyin_;
    std::set<std::string> excluded_, elders_, elderSounds_;
    const CharacterLevels* levels_;
    std::string must_;
    // Verdicts by the two-byte code of a character, for our lists and for the user's choice.
    std::vector<Verdict> listed_, chosen_;
    std::vector<bool> refused_;
    size_t refusedCount_ = 0;
};

}  // namespace qinghe
