// qinghe-cli poets, poems and poem: the poems of the poetry mode, found by poet and by id.
#include <ostream>

#include "cli/cli_command.hpp"
#include "generate/poem_library.hpp"
#include "store/gbk_text.hpp"

namespace qinghe::cli {

Poem poemArgument(CliContext& context, const std::string& idText) {
    const bool digits = !idText.empty() && idText.size() <= 9 &&
                        idText.find_first_not_of("0123456789") == std::string::npos;
    std::optional<Poem> poem = digits ? readPoem(context.database(), std::stoi(idText)) : std::nullopt;
    if (!poem) throw UsageError("no poem has the id " + shownArgument(idText) + " (qinghe-cli poems POET lists the ids)");
    return *poem;
}

int runPoets(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() > 1) throw UsageError("usage: qinghe-cli poets [TEXT]");
    const std::string filter = args.empty() ? std::string() : gbkArgument(args[0], "the text");
    for (const std::string& poet : readPoets(context.database(), filter)) {
        writeUtf8(context.out, poet);
        context.out << '\n';
    }
    return 0;
}

int runPoems(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) throw UsageError("usage: qinghe-cli poems POET");
    const std::string poet = gbkArgument(args[0], "the poet");
    const std::vector<PoemTitle> poems = readPoems(context.database(), poet);
    if (poems.empty()) throw UsageError("no poems by " + shownArgument(args[0]) + " (qinghe-cli poets lists the poets)");
    for (const PoemTitle& poem : poems) {
        context.out << poem.id << '\t';
        writeUtf8(context.out, poem.title);
        context.out << '\n';
    }
    return 0;
}

int runPoem(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) throw UsageError("usage: qinghe-cli poem ID");
    const Poem poem = poemArgument(context, args[0]);
    writeUtf8(context.out, poem.title + "\n" + poem.poet + "\n");
    // A line for each sentence, as the preview shows the poem.
    const std::string stop = gbk("。");
    std::string line;
    forEachCharacter(poem.content, [&](std::string_view c) {
        line += c;
        if (c != stop) return;
        writeUtf8(context.out, line + "\n");
        line.clear();
    });
    if (!line.empty()) writeUtf8(context.out, line + "\n");
    return 0;
}

}  // namespace qinghe::cli
