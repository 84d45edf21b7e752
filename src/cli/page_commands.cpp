// qinghe-cli report, page and surname: the pages the desktop program shows, printed as UTF-8
// HTML.
#include <ostream>

#include "analysis/text_helpers.hpp"
#include "cli/cli_command.hpp"
#include "reports/name_report.hpp"
#include "reports/page_text.hpp"
#include "reports/reference_pages.hpp"

namespace qinghe::cli {
namespace {

// A part of a name must hold a character: one made only of spaces has none to analyse.
std::string namePart(const std::string& utf8, const char* what) {
    std::string text = gbkArgument(utf8, what);
    if (splitCharacters(text).empty()) throw UsageError(std::string(what) + " must not be only spaces");
    return text;
}

}  // namespace

int runReport(CliContext& context, const std::vector<std::string>& args) {
    requireArguments(args, 2, "qinghe-cli report SURNAME GIVEN");
    const std::string surname = namePart(args[0], "the surname");
    const std::string given = namePart(args[1], "the given name");
    context.out << pageInUtf8(buildNameReport(context.database(), surname, given).page);
    return 0;
}

int runPage(CliContext& context, const std::vector<std::string>& args) {
    requireArguments(args, 1, "qinghe-cli page X");
    const std::string character = gbkArgument(args[0], "the character");
    context.out << pageInUtf8(buildCharacterPage(context.database(), character));
    return 0;
}

int runSurname(CliContext& context, const std::vector<std::string>& args) {
    requireArguments(args, 1, "qinghe-cli surname SURNAME");
    const std::string surname = namePart(args[0], "the surname");
    context.out << pageInUtf8(buildSurnamePage(context.database(), surname));
    return 0;
}

}  // namespace qinghe::cli
