// The sound of a full name (音律) from the pinyin of today: each character's usual reading with
// its tone, the tone pattern in 平 (tones 1 and 2) and 仄 (tones 3 and 4), and the warnings for
// what parents avoid when a name is said aloud.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/char_info.hpp"

namespace qinghe {

struct Syllable {
    std::string written;  // with its tone mark, as the dictionary writes it: "lǐ" (GBK)
    std::string plain;    // the letters without tone, ü written v: "li", "lv"
    int tone = 0;         // 1 to 4; 0 for the neutral tone and for a character without a reading
    bool known() const { return !plain.empty(); }
};

// The usual reading of a character from its pinyin column (readings with tone marks, the usual
// one first, separated by ","): "lì,lí" gives lì. An empty column gives an unknown syllable.
Syllable usualReading(const std::string& pinyin);

enum class SoundProblem {
    SameTone,          // every syllable in one tone: the name is said flat
    Awkward,           // two neighbours share initial and final (李丽 lǐ lì): 拗口
    RepeatedSyllable,  // the same syllable twice, apart (outside a doubled given name)
    EndsInSurname,     // the given name ends in the sound of the surname (李明丽)
};

// A warning names the positions (in the full name, surname first) of the characters it is about.
struct SoundWarning {
    SoundProblem problem;
    size_t first = 0;
    size_t second = 0;
    bool operator==(const SoundWarning&) const = default;
};

// A full name of at most four characters (two of the surname, two given) and their readings; the
// pointers are the caller's and must outlive the call.
struct NameSounds {
    std::array<std::string_view, 4> characters{};
    std::array<const Syllable*, 4> syllables{};
    size_t length = 0;
    size_t surnameLength = 0;
};

// The warnings of a name, each pair of characters reported once: neighbours that read the same
// are 拗口; the given name's last character reading as the surname's last (with a given name of
// two characters) is EndsInSurname; any other pair apart is RepeatedSyllable. A doubled given
// name (婷婷) is a style of its own and no warning. A character without a reading takes part in
// none of them.
std::vector<SoundWarning> soundWarnings(const NameSounds& name);
// The same question when only its answer counts: true at the first warning.
bool hasSoundWarning(const NameSounds& name);

// What the name report and the command-line tool show of a name's sound.
struct SoundReading {
    std::vector<Syllable> syllables;  // the full name's, surname first
    std::vector<SoundWarning> warnings;
    std::string pinyin() const;       // the readings with tone marks, separated by blanks (GBK)
    std::string tonePattern() const;  // 平 or 仄 per character, 轻 for the neutral tone, ？ unknown
};

// Reads the sound of a full name from its characters' rows (their pinyin columns); a name of
// more than four characters is read as far as its first four.
SoundReading readSound(const std::vector<CharInfo>& surname, const std::vector<CharInfo>& given);

// A warning in a sentence for the user, naming its characters (GBK); characters are the full
// name's, surname first.
std::string describeWarning(const SoundWarning& warning, const std::vector<std::string>& characters,
                            const std::vector<Syllable>& syllables);

}  // namespace qinghe
