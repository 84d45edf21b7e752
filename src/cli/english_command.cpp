// qinghe-cli english: the English names proposed for a Chinese given name and a gender style.
#include <map>
#include <ostream>
#include <set>

#include "cli/cli_command.hpp"
#include "generate/english_names.hpp"

namespace qinghe::cli {
namespace {

// --length MIN-MAX, each of the page's lists 3 to 6.
EnglishLengthRange lengthArgument(const std::string& text) {
    const bool shape = text.size() == 3 && text[1] == '-' && text[0] >= '3' && text[0] <= '6' && text[2] >= '3' &&
                       text[2] <= '6';
    if (!shape) throw UsageError("--length is MIN-MAX with MIN and MAX from 3 to 6, e.g. 4-5");
    return EnglishLengthRange::between(text[0] - '0', text[2] - '0');
}

}  // namespace

int runEnglish(CliContext& context, const std::vector<std::string>& args) {
    static const std::set<std::string> known = {"--name", "--style", "--length"};
    std::map<std::string, std::string> options;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (!known.count(args[i])) throw UsageError("unknown option " + shownArgument(args[i]));
        if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
        options[args[i]] = args[i + 1];
    }
    if (!options.count("--name"))
        throw UsageError("usage: qinghe-cli english --name NAME [--style 男|女|中] [--length MIN-MAX]");

    EnglishInputs inputs;
    inputs.givenName = gbkArgument(options["--name"], "the name");
    if (firstNameCharacter(inputs.givenName).empty()) throw UsageError("the name must not be only blanks");
    const std::string style = options.count("--style") ? options["--style"] : "男";
    if (style == "男")
        inputs.style = EnglishStyle::Masculine;
    else if (style == "女")
        inputs.style = EnglishStyle::Feminine;
    else if (style == "中")
        inputs.style = EnglishStyle::Neutral;
    else
        throw UsageError("--style is 男, 女 or 中");
    if (options.count("--length")) inputs.lengths = lengthArgument(options["--length"]);

    for (const EnglishNameRow& row : proposeEnglishNames(context.database(), inputs)) {
        context.out << row.number << '\t';
        writeUtf8(context.out, row.name + "\t" + row.chinese + "\t" + row.meaning);
        context.out << '\n';
    }
    return 0;
}

}  // namespace qinghe::cli
