// The subcommands of qinghe-cli. Each subcommand is a function over a context that gives it the
// database (loaded on first use) and the two output streams.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generate/poem_library.hpp"
#include "store/name_database.hpp"

namespace qinghe::cli {

// Thrown for bad input; main prints the message on one line and exits with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Thrown when the database cannot be loaded (the loader has printed its message); status 1.
struct DatabaseUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CliContext {
public:
    CliContext(std::filesystem::path databasePath, std::ostream& out, std::ostream& err);
    // The loaded database; throws DatabaseUnavailable after printing the loader's message.
    NameDatabase& database();
    std::ostream& out;
    std::ostream& err;

private:
    std::filesystem::path databasePath_;
    NameDatabase db_;
    bool loaded_ = false;
};

struct CliCommand {
    const char* name;
    const char* usage;    // arguments, e.g. "SURNAME GIVEN"
    const char* summary;  // one or more lines of help (UTF-8)
    int (*run)(CliContext& context, const std::vector<std::string>& args);
};

const std::vector<CliCommand>& cliCommands();

// The argument as GBK; throws UsageError when it is not valid UTF-8, (unless allowEmpty) empty, or
// holds characters that GBK cannot hold.
std::string gbkArgument(const std::string& utf8, const char* what, bool allowEmpty = false);
// Throws UsageError with "usage: " and the usage line unless there are exactly count arguments.
void requireArguments(const std::vector<std::string>& args, size_t count, const char* usage);
// A surname argument: one or two Chinese characters, as GBK; UsageError otherwise.
std::string surnameArgument(const std::string& utf8);
// An argument as a message shows it: in quotes, cut after 32 characters, control characters and
// bytes that are not UTF-8 written as \xNN.
std::string shownArgument(std::string_view argument);
// A message made printable on one line: control characters and stray bytes as \xNN.
std::string printable(std::string_view text);
// Writes GBK text to the stream as UTF-8.
void writeUtf8(std::ostream& stream, const std::string& gbkText);

// The subcommands, grouped by subsystem.
int runScore(CliContext& context, const std::vector<std::string>& args);
int runChar(CliContext& context, const std::vector<std::string>& args);
int runBazi(CliContext& context, const std::vector<std::string>& args);
int runPillars(CliContext& context, const std::vector<std::string>& args);
int runTerms(CliContext& context, const std::vector<std::string>& args);
int runGenerate(CliContext& context, const std::vector<std::string>& args);
int runEnglish(CliContext& context, const std::vector<std::string>& args);
int runArticles(CliContext& context, const std::vector<std::string>& args);
int runReport(CliContext& context, const std::vector<std::string>& args);
int runPage(CliContext& context, const std::vector<std::string>& args);
int runSurname(CliContext& context, const std::vector<std::string>& args);
int runPoets(CliContext& context, const std::vector<std::string>& args);
int runPoems(CliContext& context, const std::vector<std::string>& args);
int runPoem(CliContext& context, const std::vector<std::string>& args);

// The poem whose id the argument gives; throws UsageError when there is none.
Poem poemArgument(CliContext& context, const std::string& idText);

}  // namespace qinghe::cli
