#include "generate/name_likeness.hpp"

#include <array>
#include <cmath>
#include <unordered_set>

#include "analysis/text_helpers.hpp"
#include "analysis/unfortunate_characters.hpp"
#include "generate/name_lists.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// How the classic lists of one sex use each character, by its code.
struct ListUse {
    std::vector<uint16_t> first, second, single, otherSex;
    std::unordered_set<std::string> names;  // the two-character names of the sex
};

ListUse countListUse(bool girl) {
    ListUse use;
    for (auto* counts : {&use.first, &use.second, &use.single, &use.otherSex}) counts->assign(0x10000, 0);
    auto add = [](std::vector<uint16_t>& counts, const std::string& c) {
        if (int code = twoByteCode(c); code >= 0) ++counts[static_cast<size_t>(code)];
    };
    for (bool sex : {girl, !girl}) {
        for (const std::string& name : splitNames(classicNames(sex, 2))) {
            const std::vector<std::string> characters = splitCharacters(name);
            if (characters.size() != 2) continue;
            if (sex == girl) {
                use.names.insert(name);
                add(use.first, characters[0]);
                add(use.second, characters[1]);
            } else {
                add(use.otherSex, characters[0]);
                add(use.otherSex, characters[1]);
            }
        }
        for (const std::string& c : splitCharacters(classicNames(sex, 1))) add(sex == girl ? use.single : use.otherSex, c);
    }
    return use;
}

const ListUse& listUse(bool girl) {
    static const std::array<ListUse, 2> uses = {countListUse(false), countListUse(true)};
    return uses[girl ? 1 : 0];
}

float logCount(unsigned n) { return static_cast<float>(std::log1p(static_cast<double>(n))); }

// Words of the line "用于人名：" that tell how a character serves in names, in GBK.
struct NameUseWords {
    std::vector<std::string> unfit, caution, seldom, girls, boys;
};

const NameUseWords& nameUseWords() {
    static const NameUseWords words = [] {
        auto list = [](std::initializer_list<const char*> utf8) {
            std::vector<std::string> out;
            for (const char* w : utf8) out.push_back(gbk(w));
            return out;
        };
        return NameUseWords{list({"不宜", "慎用", "不吉", "不用于人名"}), list({"斟酌", "宜慎", "贬义"}),
                            list({"少用", "较少", "少见", "偶用", "多作姓氏", "小名", "地名"}),
                            list({"女孩", "女子"}), list({"男孩", "男子", "男儿"})};
    }();
    return words;
}

bool holdsAny(const std::string& text, const std::vector<std::string>& words) {
    for (const std::string& w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// Weights of the measure. The classic lists speak loudest where a character stands at its usual
// place; the line of our meanings and the level decide for the characters the lists lack.
constexpr float kAtItsPlace = 1.2f, kAtTheOtherPlace = 0.4f, kInOwnLists = 3.0f;
constexpr float kGood = 1.0f, kCaution = -2.5f, kSeldom = -1.5f, kUnfit = -5.0f, kNoLine = -2.0f;
constexpr float kOtherSexLine = -2.5f, kOnlyOtherSexLists = -2.5f;
constexpr float kLevel[4] = {-3.0f, 0.5f, 0.0f, -1.5f};  // outside the table, levels 1 to 3
constexpr float kUnfortunate = -20.0f;
constexpr float kClassicName = 3.0f;

}  // namespace

NameUse nameUseOf(const std::string& basicExplanation) {
    NameUse use;
    static const std::string label = gbk("用于人名：");
    const size_t at = basicExplanation.find(label);
    if (at == std::string::npos) return use;
    const std::string line = basicExplanation.substr(at, basicExplanation.find('\n', at) - at);
    const NameUseWords& words = nameUseWords();
    if (holdsAny(line, words.unfit))
        use.kind = NameUse::Unfit;
    else if (holdsAny(line, words.caution))
        use.kind = NameUse::Caution;
    else if (holdsAny(line, words.seldom))
        use.kind = NameUse::Seldom;
    else
        use.kind = NameUse::Good;
    use.forGirls = holdsAny(line, words.girls);
    use.forBoys = holdsAny(line, words.boys);
    return use;
}

NameLikeness::NameLikeness(bool girl) : girl_(girl) {}

NameLikeness::Weights NameLikeness::listWeights(std::string_view character) const {
    Weights w;
    const int code = twoByteCode(character);
    if (code < 0) return w;
    const ListUse& use = listUse(girl_);
    const size_t c = static_cast<size_t>(code);
    const unsigned first = use.first[c], second = use.second[c], single = use.single[c], other = use.otherSex[c];
    if (first + second + single > 0) w.base += kInOwnLists;
    else if (other > 0) w.base += kOnlyOtherSexLists - 0.5f * logCount(other);
    w.first = kAtItsPlace * logCount(first) + kAtTheOtherPlace * logCount(second);
    w.second = kAtItsPlace * logCount(second) + kAtTheOtherPlace * logCount(first);
    w.single = kAtItsPlace * logCount(single) + 0.3f * logCount(first + second);
    if (const UnfortunateCharacter* entry = findUnfortunate(character); entry && !entry->doubledOnly)
        w.base += kUnfortunate;
    return w;
}

void NameLikeness::learn(const std::string& character, const std::string& basicExplanation, int level) {
    const int code = twoByteCode(character);
    if (code < 0) return;
    Weights w = listWeights(character);
    const NameUse use = nameUseOf(basicExplanation);
    switch (use.kind) {
        case NameUse::None: w.base += kNoLine; break;
        case NameUse::Good: w.base += kGood; break;
        case NameUse::Caution: w.base += kCaution; break;
        case NameUse::Seldom: w.base += kSeldom; break;
        case NameUse::Unfit: w.base += kUnfit; break;
    }
    if ((girl_ && use.forBoys && !use.forGirls) || (!girl_ && use.forGirls && !use.forBoys)) w.base += kOtherSexLine;
    w.base += kLevel[level >= 1 && level <= 3 ? level : 0];
    learned_[static_cast<uint16_t>(code)] = w;
}

NameLikeness::Weights NameLikeness::weightsOf(std::string_view character) const {
    const int code = twoByteCode(character);
    if (code >= 0)
        if (auto found = learned_.find(static_cast<uint16_t>(code)); found != learned_.end()) return found->second;
    return listWeights(character);
}

double NameLikeness::of(const std::string& given) const {
    // Asked for every listed name: the characters are read in place.
    std::array<Weights, 2> two;
    size_t count = 0;
    double sum = 0;
    forEachCharacter(given, [&](std::string_view c) {
        const Weights weights = weightsOf(c);
        if (count < two.size()) two[count] = weights;
        ++count;
        sum += weights.base;
    }, CharRule::ByteAbove122);
    if (count == 1) return sum + two[0].single;
    if (count != 2) return sum;
    double likeness = sum + two[0].first + two[1].second;
    if (listUse(girl_).names.count(given)) likeness += kClassicName;
    return likeness;
}

}  // namespace qinghe
