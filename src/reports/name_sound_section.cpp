#include "reports/name_sound_section.hpp"

#include <algorithm>
#include <array>

#include "analysis/name_sound.hpp"
#include "analysis/unfortunate_characters.hpp"
#include "reports/page_text.hpp"
#include "reports/reference_pages.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

const std::string& levelWords(int level) {
    static const std::array<std::string, 4> words = {gbk("不在通用规范汉字表内"), gbk("通用规范汉字 一级（常用字）"),
                                                     gbk("通用规范汉字 二级"), gbk("通用规范汉字 三级（较生僻）")};
    return words[level >= 1 && level <= 3 ? static_cast<size_t>(level) : 0];
}

std::string row(const std::string& label, const std::string& value, bool first = false) {
    return std::string("  <tr><td class=\"tdbgcolor\"") + (first ? " width=\"22%\"" : "") + ">" + label +
           "</td><td class=\"tdbgcolor\">" + value + "</td></tr>\n";
}

// Why a character of the given name is on the unfortunate list, or "" when it is not or is
// listed only for a doubled name that this one is not.
std::string unfortunateNote(const std::string& character, const std::vector<CharInfo>& given) {
    const UnfortunateCharacter* entry = findUnfortunate(character);
    if (!entry) return {};
    if (entry->doubledOnly && !(given.size() == 2 && given[0].character == given[1].character)) return {};
    return gbk("；<font color=red>寓意不佳（") + escapeHtml(entry->category) + gbk("）：") + escapeHtml(entry->reason) +
           "</font>";
}

}  // namespace

std::string nameSoundSection(NameDatabase& db, const NameCharacters& characters) {
    const SoundReading sound = readSound(characters.surname, characters.given);
    std::vector<std::string> texts;
    for (const auto* part : {&characters.surname, &characters.given})
        for (const CharInfo& c : *part) texts.push_back(c.character);

    std::string warnings;
    for (const SoundWarning& w : sound.warnings)
        warnings += (warnings.empty() ? "" : "<br>") + escapeHtml(describeWarning(w, texts, sound.syllables));
    if (warnings.empty()) warnings = gbk("没有同调、拗口、重音或与姓同音的毛病，读来顺口。");

    std::string usage;
    std::vector<std::string> shown;
    for (const auto* part : {&characters.surname, &characters.given}) {
        for (const CharInfo& c : *part) {
            if (std::find(shown.begin(), shown.end(), c.character) != shown.end()) continue;  // 婷婷
            shown.push_back(c.character);
            if (!usage.empty()) usage += "<br>";
            usage += "<strong>" + escapeHtml(c.character) + "</strong>" + gbk("：") + levelWords(commonCharacterLevel(db, c.character));
            if (part == &characters.given) usage += unfortunateNote(c.character, characters.given);
        }
    }

    std::string section = "<div class=\"gap\">&nbsp;</div>\n"
                          "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" border=\"0\" cellspacing=\"1\" "
                          "cellpadding=\"4\">\n";
    section += "  <tr><td class=\"tdbgcolor\" colspan=\"2\"><span class=\"fontcolor1\">" +
               gbk("名字的音律与用字：") + "</span></td></tr>\n";
    section += row(gbk("拼音"), escapeHtml(sound.pinyin()), true);
    section += row(gbk("平仄"), escapeHtml(sound.tonePattern()) + gbk("（一声、二声为平，三声、四声为仄）"));
    section += row(gbk("音律"), warnings);
    section += row(gbk("用字"), usage);
    return section + "</table>\n";
}

}  // namespace qinghe
