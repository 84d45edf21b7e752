// NameLikeness: a measure of ours of how name-like a given name is, for the child's sex. It puts
// the names of equal score in an order a parent can read from the top: names made of characters
// that often and well serve in given names first.
//
// What it weighs, per character: how often the character stands at that place of the ready-made
// names of our classic lists (C to F) for the child's sex, and whether it serves the other sex
// instead; what the line "用于人名：" of our meanings says of it (a good name character, one
// seldom used, one unfit for names, one for girls or for boys); its level in the 通用规范汉字表;
// and whether our list of unfortunate characters holds it. A given name that is itself one of
// the classic names gets a bonus. Characters that the classic lists of the child's sex hold
// weigh clearly more than those they lack: real given names are the best witness we have.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qinghe {

class NameLikeness {
public:
    explicit NameLikeness(bool girl);

    // What the character data says of a character: its basic explanation (whose line
    // "用于人名：" says how it serves in names) and its level (0 outside the table). A character
    // never learned is weighed by the classic lists alone.
    void learn(const std::string& character, const std::string& basicExplanation, int level);

    // The likeness of a given name (GBK): higher is more name-like. Names of two characters weigh
    // each character at its place; other names add up their characters' weights.
    double of(const std::string& given) const;

private:
    struct Weights {
        float base = 0;    // what holds wherever the character stands
        float first = 0;   // its use as the first of two given characters
        float second = 0;  // as the second
        float single = 0;  // as a given name of one character
    };
    Weights weightsOf(std::string_view character) const;
    Weights listWeights(std::string_view character) const;

    bool girl_;
    // The characters learned, by code: a job's pool holds a few hundred to a few thousand.
    std::unordered_map<uint16_t, Weights> learned_;
};

// How the line "用于人名：" of a basic explanation judges a character for names.
struct NameUse {
    // No line; a good name character; one to weigh with care (骄, 梨); seldom used in names;
    // unfit for names.
    enum Kind { None, Good, Caution, Seldom, Unfit } kind = None;
    bool forGirls = false;
    bool forBoys = false;
};
NameUse nameUseOf(const std::string& basicExplanation);

}  // namespace qinghe
