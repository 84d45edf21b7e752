// 用字设置: the parents' wishes about the characters of a name, kept from one run of the program
// to the next. The generation jobs read them when they start.
#pragma once

#include <string>

namespace qinghe {

struct CharacterSettings {
    std::string excluded;          // 不用的字: free text; its Chinese characters are kept out (GBK)
    bool avoidUnfortunate = true;  // 避开寓意不好的字: our list of unfortunate characters
    std::string elderNames;        // 长辈名讳: the parents' and grandparents' names (GBK)
    bool avoidElderSound = false;  // 同音也避开: every character read as an elder's, tone aside
    bool commonOnly = false;       // 不用生僻字: levels 1 and 2 of the 通用规范汉字表 only
    std::string mustContain;       // 名字必须包含: a character every given name holds (GBK), or ""
    bool orderByLikeness = true;   // 同分时按用字排序: names of equal score, most name-like first
    bool dropPoorSound = false;    // 音律不佳的不列出: names with a sound warning are not listed

    // Everything off: the lists as the modes make them, in the order they are formed.
    static CharacterSettings none() {
        CharacterSettings s;
        s.avoidUnfortunate = false;
        s.orderByLikeness = false;
        return s;
    }
    bool operator==(const CharacterSettings&) const = default;
};

}  // namespace qinghe
