#include "meanings.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "record_file.hpp"
#include "utf8.hpp"

namespace namedata {
namespace {

const std::string kForNamesLabel = "用于人名：";

std::string trimmed(std::string text) {
    const char* blanks = " \t\r";
    text.erase(0, text.find_first_not_of(blanks));
    size_t end = text.find_last_not_of(blanks);
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The circled numbers ① (U+2460) to ⑳ (U+2473) of a text, as 1 to 20, in order.
std::vector<int> senseNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (char32_t cp : codePoints(text))
        if (cp >= U'①' && cp <= U'⑳') numbers.push_back(static_cast<int>(cp - U'①') + 1);
    return numbers;
}

}  // namespace

void parseMeanings(const std::string& text, const std::string& sourceName, MeaningTable& table) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string place = sourceName + ":" + std::to_string(number);
        if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
        auto fail = [&](const std::string& what) { throw std::runtime_error(place + ": " + what); };

        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(trimmed(field));
        if (fields.size() < 2 || fields.size() > 3)
            fail("expected 字<TAB>释义 or 字<TAB>释义<TAB>用于人名：…");
        const std::string& character = fields[0];
        std::u32string cps = codePoints(character);
        if (cps.size() != 1 || cps[0] < 0x2E80) fail("the first field must be one Chinese character, not '" + character + "'");

        CharacterMeaning meaning{fields[1], fields.size() == 3 ? fields[2] : "", place};
        std::vector<int> senses = senseNumbers(meaning.senses);
        if (meaning.senses.rfind("①", 0) != 0 || senses.empty())
            fail("the senses of " + character + " must start with ①");
        for (size_t i = 0; i < senses.size(); ++i)
            if (senses[i] != static_cast<int>(i) + 1)
                fail("the senses of " + character + " are not numbered ①②③… in order");
        if (meaning.forNames.rfind("用于人名:", 0) == 0)
            meaning.forNames.replace(0, std::string("用于人名:").size(), kForNamesLabel);
        if (!meaning.forNames.empty() &&
            (meaning.forNames.rfind(kForNamesLabel, 0) != 0 || meaning.forNames == kForNamesLabel))
            fail("the third field of " + character + " must be 用于人名：followed by its text");

        auto [existing, added] = table.emplace(character, meaning);
        if (!added) fail(character + " is already explained at " + existing->second.place);
    }
}

MeaningTable readMeaningsFolder(const std::filesystem::path& folder) {
    MeaningTable table;
    for (const auto& file : sortedFiles(folder, ".txt")) parseMeanings(readTextFile(file), file.string(), table);
    return table;
}

std::string basicExplanationText(const CharacterMeaning* ours, const std::string& englishGloss) {
    if (ours) return ours->forNames.empty() ? ours->senses : ours->senses + "\n" + ours->forNames;
    return englishGloss.empty() ? std::string() : "英文释义（Unihan）：" + englishGloss;
}

}  // namespace namedata
