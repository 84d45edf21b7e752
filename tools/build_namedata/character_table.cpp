#include "character_table.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "character_rules.hpp"
#include "record_file.hpp"
#include "store/gbk_text.hpp"
#include "utf8.hpp"

namespace namedata {
namespace {

// Characters that are their own traditional form in names, although OpenCC's first candidate
// is another character (余 the surname, not 餘; 范 not 範; 岳 not 嶽 ...).
const std::set<std::string>& ownTraditionalForms() {
    static const std::set<std::string> forms = {"余", "后", "范", "岳", "郁", "干",
                                                "台", "朴", "党", "里", "征", "涂"};
    return forms;
}

// Radical number (with the simplified flag) -> its unified ideograph, from CJKRadicals.txt.
std::map<std::pair<int, bool>, std::string> readRadicalCharacters(const std::filesystem::path& file) {
    std::map<std::pair<int, bool>, std::string> radicals;
    std::istringstream lines(readTextFile(file));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::stringstream fields(line);
        for (std::string part; std::getline(fields, part, ';');) {
            part.erase(0, part.find_first_not_of(' '));
            parts.push_back(part);
        }
        if (parts.size() < 3 || parts[2].empty()) continue;
        auto rs = parseRadicalStroke(parts[0] + ".1");
        if (!rs) continue;
        radicals[{rs->radical, rs->simplified}] = utf8Of(static_cast<char32_t>(std::stoul(parts[2], nullptr, 16)));
    }
    return radicals;
}

std::vector<int> strokeValues(const std::string& value) {
    std::vector<int> values;
    std::stringstream s(value);
    for (int v; s >> v;) values.push_back(v);
    return values;
}

// The readings of a kTGHZ2013, kXHC1983 or kHanyuPinyin value: "158.100:jì 159.090,159.100:jī".
std::vector<std::string> listedReadings(const std::string& value) {
    std::vector<std::string> readings;
    std::stringstream items(value);
    for (std::string item; items >> item;) {
        std::stringstream list(item.substr(item.find(':') + 1));
        for (std::string r; std::getline(list, r, ',');)
            if (!r.empty() && std::find(readings.begin(), readings.end(), r) == readings.end())
                readings.push_back(r);
    }
    return readings;
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

}  // namespace

std::string traditionalForm(const std::string& character, const OpenccConverter& toTraditional) {
    if (ownTraditionalForms().count(character)) return character;
    std::string converted = toTraditional.convert(character);
    return codePoints(converted).size() == 1 ? converted : character;
}

std::vector<std::string> todaysReadings(const UnihanEntry& entry) {
    std::vector<std::string> mandarin;
    std::stringstream values(entry.get("kMandarin"));
    for (std::string r; values >> r;) mandarin.push_back(r);
    std::vector<std::string> readings = listedReadings(entry.get("kTGHZ2013"));
    if (readings.empty()) readings = listedReadings(entry.get("kXHC1983"));
    if (readings.empty()) {
        readings = mandarin;
        for (const std::string& r : listedReadings(entry.get("kHanyuPinyin")))
            if (std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(r);
    }
    if (!mandarin.empty() && !readings.empty()) {
        const std::string& usual = mandarin.front();
        auto main = std::find(readings.begin(), readings.end(), usual);
        if (main == readings.end())
            main = std::find_if(readings.begin(), readings.end(),
                                [&](const std::string& r) { return splitPinyin(r).plain == splitPinyin(usual).plain; });
        if (main != readings.end()) std::rotate(readings.begin(), main, main + 1);
    }
    if (readings.size() > 3) readings.resize(3);
    return readings;
}

int buildLevelTable(const UnihanData& unihan, DataFile& file) {
    std::vector<std::pair<int, std::string>> listed;  // number in the table, character
    for (const auto& [cp, entry] : unihan) {
        const std::string& value = entry.get("kTGH");  // "2013:1087"
        if (value.empty()) continue;
        int number = std::atoi(value.substr(value.find(':') + 1).c_str());
        std::string ch = utf8Of(cp);
        if (number < 1 || qinghe::utf8ToGbk(ch).size() != 2) continue;  // outside GBK
        listed.emplace_back(number, ch);
    }
    std::sort(listed.begin(), listed.end());
    for (const auto& [number, ch] : listed)
        file.insert("QH_规范汉字", {ch, static_cast<long long>(number <= 3500 ? 1 : number <= 6500 ? 2 : 3)});
    return static_cast<int>(listed.size());
}

std::set<std::string> buildCharacterTable(const CharacterSources& sources, DataFile& file) {
    auto radicals = readRadicalCharacters(sources.cjkRadicalsFile);
    std::set<std::string> written;
    long long id = 0;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            std::string gbkBytes{static_cast<char>(lead), static_cast<char>(trail)};
            std::string ch = qinghe::gbkToUtf8(gbkBytes);
            std::u32string cps = codePoints(ch);
            if (cps.size() != 1) continue;
            auto found = sources.unihan.find(cps[0]);
            if (found == sources.unihan.end()) continue;
            const UnihanEntry& entry = found->second;
            std::vector<int> totals = strokeValues(entry.get("kTotalStrokes"));
            auto ownRs = parseRadicalStroke(firstValue(entry.get("kRSUnicode")));
            if (totals.empty() || !ownRs) continue;

            std::string traditional = traditionalForm(ch, sources.toTraditional);
            const UnihanEntry* tradEntry = &entry;
            if (auto t = sources.unihan.find(codePoints(traditional)[0]); t != sources.unihan.end())
                tradEntry = &t->second;
            std::string tradRsText = firstValue(tradEntry->get("kRSKangXi"));
            if (tradRsText.empty()) tradRsText = firstValue(tradEntry->get("kRSUnicode"));
            auto tradRs = parseRadicalStroke(tradRsText);
            std::vector<int> tradTotals = strokeValues(tradEntry->get("kTotalStrokes"));
            int tradTotal = tradTotals.empty() ? totals.back() : tradTotals.back();
            int kangxi = tradTotal;
            if (tradRs) {
                std::u32string fullRadical = codePoints(radicals[{tradRs->radical, false}]);
                kangxi = kangxiStrokes(codePoints(traditional)[0], *tradRs, tradTotal,
                                       fullRadical.empty() ? 0 : fullRadical[0]);
            }

            std::vector<std::string> readings = todaysReadings(entry);
            PinyinParts main = readings.empty() ? PinyinParts{} : splitPinyin(readings[0]);
            std::string radicalChar = radicals.count({ownRs->radical, ownRs->simplified})
                                          ? radicals[{ownRs->radical, ownRs->simplified}]
                                          : radicals[{ownRs->radical, false}];
            std::string radical = displayRadical(*ownRs, radicalChar);
            std::string element = elementOf(*ownRs, main.initial);

            auto ours = sources.meanings.find(ch);
            std::string basic = basicExplanationText(ours == sources.meanings.end() ? nullptr : &ours->second,
                                                     entry.get("kDefinition"));
            std::string detailed = sources.commonWords.linesFor(ch);

            file.insert("QH_CNWord",
                        {++id, static_cast<long long>(lead * 256 + trail), ch, ch, traditional,
                         static_cast<long long>(totals.front()), static_cast<long long>(kangxi),
                         main.plain, join(readings, ","), main.initial, main.final, radical,
                         element, std::string(), basic, detailed});
            written.insert(ch);
        }
    }
    for (const auto& [ch, meaning] : sources.meanings)
        if (!written.count(ch))
            throw std::runtime_error(meaning.place + ": " + ch + " is not a character of the character table (GBK)");
    return written;
}

}  // namespace namedata
