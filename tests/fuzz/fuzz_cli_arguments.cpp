// Any command line of qinghe-cli (arguments separated by NUL bytes) against a database that does
// not load: every command parses its arguments and ends with its result, a usage error or the
// database's absence, never a crash.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_command.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qinghe::cli;
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    const std::string name = args.front();
    args.erase(args.begin());
    for (const CliCommand& command : cliCommands()) {
        if (name != command.name) continue;
        std::ostringstream out, err;
        CliContext context("/nonexistent/namedata.db", out, err);
        try {
            command.run(context, args);
        } catch (const UsageError& e) {
            printable(e.what());
        } catch (const DatabaseUnavailable&) {
        }
    }
    return 0;
}
