// qinghe-cli generate: runs a generation mode without a window and prints its list.
#include <iostream>
#include <map>
#include <set>
#include <ostream>

#include "analysis/text_helpers.hpp"
#include "cli/cli_command.hpp"
#include "generate/generation_job.hpp"
#include "generate/recorded_window.hpp"
#include "store/gbk_text.hpp"

namespace qinghe::cli {
namespace {

struct ModeName {
    const char* name;
    GenerationMode mode;
    ResultList list;
};
const ModeName kModes[] = {
    {"high", GenerationMode::HighScore, ResultList::HighScore},
    {"classic", GenerationMode::Classic, ResultList::HighScore},
    {"super", GenerationMode::SuperAuspicious, ResultList::SuperAuspicious},
    {"combination", GenerationMode::Combination, ResultList::Combination},
    {"nickname", GenerationMode::Nickname, ResultList::Nickname},
    {"poetry", GenerationMode::Poetry, ResultList::Poetry},
};

const std::pair<const char*, NicknamePattern> kPatterns[] = {
    {"AA", NicknamePattern::Double}, {"小A", NicknamePattern::XiaoPrefix},
    {"A儿", NicknamePattern::ErSuffix}, {"阿A", NicknamePattern::APrefix}};

// The four element filters: option name and master box.
const std::pair<const char*, int> kFilters[] = {
    {"--second", 0}, {"--third", 1}, {"--all-required", 2}, {"--all-forbidden", 3}};

std::array<bool, 5> elementBoxes(const std::string& utf8, const std::string& option) {
    static const char* const elements[] = {"金", "木", "水", "火", "土"};
    std::array<bool, 5> boxes{};
    for (size_t i = 0; i < utf8.size(); i += 3) {
        std::string c = utf8.substr(i, 3);
        bool known = false;
        for (size_t e = 0; e < 5; ++e) {
            if (c == elements[e]) {
                boxes[e] = true;
                known = true;
            }
        }
        if (!known) throw UsageError(option + " takes elements of 金木水火土, not " + shownArgument(utf8));
    }
    return boxes;
}

// Filters that can list no name are refused, as the page's boxes would not let them be set: the
// second and third places go with neither of the filters of all characters, and no element is
// both required and forbidden, nor are all five forbidden.
void checkElementFilters(const ElementFilterBoxes& filters) {
    const bool places = filters.master[0] || filters.master[1];
    const bool all = filters.master[2] || filters.master[3];
    if (places && all)
        throw UsageError("--second and --third cannot go with --all-required or --all-forbidden");
    if (!filters.master[3]) return;
    size_t forbidden = 0;
    for (size_t e = 0; e < 5; ++e) {
        forbidden += filters.element[3][e];
        if (filters.master[2] && filters.element[2][e] && filters.element[3][e])
            throw UsageError("an element cannot be both required (--all-required) and forbidden (--all-forbidden)");
    }
    if (forbidden == 5) throw UsageError("--all-forbidden cannot forbid all five elements: every character has one");
}

// --seed: a whole number from 0 to 4294967295, digits only.
unsigned seedArgument(const std::string& text) {
    unsigned long long value = 0;
    bool digits = !text.empty() && text.size() <= 10;
    for (char c : text) {
        digits = digits && c >= '0' && c <= '9';
        if (digits) value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (!digits || value > 0xFFFFFFFFull) throw UsageError("--seed takes a whole number from 0 to 4294967295, not " + shownArgument(text));
    return static_cast<unsigned>(value);
}

// The poetry page's grid of the poem given by --poem: ticked as --chars says, or as the poem's
// marks tick it.
PoemGrid poemGrid(CliContext& context, std::map<std::string, std::string>& options) {
    if (!options.count("--poem")) throw UsageError("the poetry mode needs --poem with the id of a poem");
    const Poem poem = poemArgument(context, options["--poem"]);
    PoemGrid grid = makePoemGrid(poem.content, poem.marks);
    if (!options.count("--chars")) return grid;
    const std::string chars = utf8ToGbk(options["--chars"]);
    for (const std::string& c : splitCharacters(chars)) {
        bool inPoem = false;
        for (const PoemGridBox& box : grid) inPoem = inPoem || box.character == c;
        if (!inPoem) throw UsageError("--chars: " + shownArgument(gbkToUtf8(c)) + " is not a character of poem " + shownArgument(options["--poem"]));
    }
    for (PoemGridBox& box : grid) box.checked = containsCharacters(chars, box.character);
    return grid;
}

// 用字设置 from the options; without any, the program's defaults (unfortunate characters kept
// out, names of equal score in the order of their likeness).
CharacterSettings characterSettings(std::map<std::string, std::string>& options, const std::set<std::string>& flags) {
    CharacterSettings settings;
    if (options.count("--exclude")) settings.excluded = gbkArgument(options["--exclude"], "--exclude");
    if (options.count("--avoid")) settings.elderNames = gbkArgument(options["--avoid"], "--avoid");
    if (flags.count("--avoid-sound") && !options.count("--avoid"))
        throw UsageError("--avoid-sound goes with --avoid NAMES");
    settings.avoidElderSound = flags.count("--avoid-sound") > 0;
    if (options.count("--must")) {
        settings.mustContain = gbkArgument(options["--must"], "--must");
        const std::vector<std::string> characters = splitCharacters(settings.mustContain);
        if (characters.size() != 1 || !isChineseCharacter(characters[0]))
            throw UsageError("--must takes one Chinese character");
    }
    settings.commonOnly = flags.count("--common-only") > 0;
    settings.avoidUnfortunate = flags.count("--keep-unfortunate") == 0;
    settings.dropPoorSound = flags.count("--sound-ok") > 0;
    return settings;
}

}  // namespace

int runGenerate(CliContext& context, const std::vector<std::string>& args) {
    if (args.empty())
        throw UsageError("usage: qinghe-cli generate high|classic|super|combination|nickname|poetry [options]");
    const ModeName* mode = nullptr;
    for (const ModeName& m : kModes)
        if (args[0] == m.name) mode = &m;
    if (!mode) throw UsageError("unknown mode " + shownArgument(args[0]) + " (high, classic, super, combination, nickname, poetry)");

    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    static const std::set<std::string> known = {"--surname", "--sex", "--length", "--gen-char", "--gen-pos",
                                                "--chars", "--nickname", "--second", "--third",
                                                "--all-required", "--all-forbidden", "--seed", "--poem",
                                                "--exclude", "--avoid", "--must"};
    static const std::set<std::string> knownFlags = {"--avoid-sound", "--common-only", "--keep-unfortunate",
                                                     "--sound-ok"};
    for (size_t i = 1; i < args.size(); ++i) {
        if (knownFlags.count(args[i])) {
            flags.insert(args[i]);
            continue;
        }
        if (!known.count(args[i])) throw UsageError("unknown option " + shownArgument(args[i]));
        if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
        if (!isValidUtf8(args[i + 1])) throw UsageError(args[i] + " is not valid UTF-8 text");
        options[args[i]] = args[i + 1];
        ++i;
    }

    RecordedWindow window;
    if (!options.count("--surname")) throw UsageError("--surname is required");
    window.inputs.surname = surnameArgument(options["--surname"]);
    std::string sex = options.count("--sex") ? options["--sex"] : "男";
    if (sex != "男" && sex != "女") throw UsageError("--sex is 男 or 女");
    window.inputs.sex = utf8ToGbk(sex);
    std::string length = options.count("--length") ? options["--length"] : "2";
    if (length != "1" && length != "2") throw UsageError("--length is 1 or 2");
    window.inputs.nameLength = std::stoi(length);
    // Looked up without adding the key: the poetry mode tells "--chars" left out from given empty.
    const auto chars = options.find("--chars");
    window.inputs.combinationText = chars == options.end() ? "" : gbkArgument(chars->second, "--chars", true);
    if (mode->mode == GenerationMode::Combination && window.inputs.combinationText.empty())
        throw UsageError("the combination mode needs --chars with the characters to combine");
    if (countCharacters(window.inputs.combinationText) > kMaxCombinationCharacters)
        throw UsageError("--chars takes at most " + std::to_string(kMaxCombinationCharacters) + " characters");
    if (options.count("--nickname")) {
        bool found = false;
        for (const auto& [name, pattern] : kPatterns) {
            if (options["--nickname"] == name) {
                window.inputs.nicknamePattern = pattern;
                found = true;
            }
        }
        if (!found) throw UsageError("--nickname is AA, 小A, A儿 or 阿A");
    }
    bool anyFilter = false;
    for (const auto& [option, master] : kFilters) {
        if (!options.count(option)) continue;
        anyFilter = true;
        window.inputs.filters.master[master] = true;
        window.inputs.filters.element[master] = elementBoxes(options[option], option);
    }
    if (!anyFilter) {  // as the page opens: every element required
        window.inputs.filters.master[2] = true;
        window.inputs.filters.element[2] = {true, true, true, true, true};
    }
    checkElementFilters(window.inputs.filters);

    GenerationCharSetting generation;
    if (options.count("--gen-char") != options.count("--gen-pos"))
        throw UsageError("--gen-char and --gen-pos go together");
    if (options.count("--gen-char")) {
        std::string position = options["--gen-pos"];
        if (position != "2" && position != "3") throw UsageError("--gen-pos is 2 or 3");
        std::string character = gbkArgument(options["--gen-char"], "the generation character");
        generation.enabled = true;
        generation.position = position == "2" ? GenerationCharSetting::Position::Second
                                              : GenerationCharSetting::Position::Third;
        (position == "2" ? generation.secondCharacter : generation.thirdCharacter) = character;
    }

    if (mode->mode == GenerationMode::Poetry) window.inputs.poemGrid = poemGrid(context, options);
    window.inputs.characterSettings = characterSettings(options, flags);

    window.onMessage = [&](const std::string& text) { context.err << "提示：" << gbkToUtf8(text) << '\n'; };
    JobControl control;
    GenerationJob job(context.database(), window, control);
    if (options.count("--seed")) job.setSeed(seedArgument(options["--seed"]));
    job.run(mode->mode, generation);
    if (window.keptOut > 0) context.err << "提示：已按用字设置排除 " << window.keptOut << " 个字\n";

    if (mode->mode == GenerationMode::Classic) {
        std::string text = gbkToUtf8(window.classicText);
        for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
        context.out << text << '\n';
        return 0;
    }
    for (const NameListRow& row : window.rows(mode->list)) {
        for (int c = 0; c < NameListColumnCount; ++c) {
            writeUtf8(context.out, row.columns[c]);
            context.out << (c + 1 < NameListColumnCount ? '\t' : '\n');
        }
    }
    return 0;
}

}  // namespace qinghe::cli
