#include "cli/cli_command.hpp"

#include <algorithm>
#include <iostream>

#include "analysis/text_helpers.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"

namespace qinghe::cli {

CliContext::CliContext(std::filesystem::path databasePath, std::ostream& out_, std::ostream& err_)
    : out(out_), err(err_), databasePath_(std::move(databasePath)) {}

NameDatabase& CliContext::database() {
    if (!loaded_) {
        bool ok = loadNameDatabase(db_, databasePath_, [&](const std::string& message) {
            err << gbkToUtf8(message) << " (" << databasePath_.string() << ")\n";
        });
        if (!ok) throw DatabaseUnavailable("database not loaded");
        loaded_ = true;
    }
    return db_;
}

std::string gbkArgument(const std::string& utf8, const char* what, bool allowEmpty) {
    if (!isValidUtf8(utf8)) throw UsageError(std::string(what) + " is not valid UTF-8 text");
    if (utf8.empty() && !allowEmpty) throw UsageError(std::string(what) + " must not be empty");
    std::string gbk = utf8ToGbk(utf8);
    // GBK writes "?" for what it cannot hold: the program could not keep such a text.
    if (std::count(gbk.begin(), gbk.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
        throw UsageError(std::string(what) + " " + shownArgument(utf8) + " holds characters outside GBK");
    return gbk;
}

std::string surnameArgument(const std::string& utf8) {
    std::string surname = gbkArgument(utf8, "the surname");
    if (!isSurnameText(surname)) throw UsageError("the surname must be one or two Chinese characters, not " + shownArgument(utf8));
    return surname;
}

std::string printable(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t next = i;
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // A whole UTF-8 character is kept; control characters and stray bytes are written \xNN.
        if (b >= 0x80 && isValidUtf8(text.substr(i, b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2))) {
            next = i + (b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2);
            out.append(text.substr(i, next - i));
        } else if (b < 0x20 || b == 0x7F || b >= 0x80) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
            next = i + 1;
        } else {
            out += static_cast<char>(b);
            next = i + 1;
        }
        i = next;
    }
    return out;
}

void requireArguments(const std::vector<std::string>& args, size_t count, const char* usage) {
    if (args.size() != count) throw UsageError(std::string("usage: ") + usage);
}

std::string shownArgument(std::string_view argument) {
    // Long enough to recognise, short enough to read: at most 32 characters.
    constexpr size_t kShown = 32;
    size_t end = 0, characters = 0;
    while (end < argument.size() && characters < kShown) {
        const unsigned char b = static_cast<unsigned char>(argument[end]);
        size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        end = std::min(argument.size(), end + length);
        ++characters;
    }
    return "'" + printable(argument.substr(0, end)) + (end < argument.size() ? "…'" : "'");
}

void writeUtf8(std::ostream& stream, const std::string& gbkText) { stream << gbkToUtf8(gbkText); }

}  // namespace qinghe::cli
