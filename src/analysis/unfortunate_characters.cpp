#include "analysis/unfortunate_characters.hpp"

#include <stdexcept>

#include "store/gbk_text.hpp"

namespace qinghe {
namespace lists {
// Generated at build time from data/content/unfortunate_chars.txt: the entries, one a line,
// 字<TAB>类别<TAB>范围<TAB>理由.
extern const std::string kUnfortunateCharacters;
}  // namespace lists

namespace {

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<UnfortunateCharacter> parseList() {
    const std::string always = gbk("总是"), doubled = gbk("叠字");
    std::vector<UnfortunateCharacter> entries;
    for (const std::string& line : splitAt(lists::kUnfortunateCharacters, '\n')) {
        if (line.empty()) continue;
        std::vector<std::string> fields = splitAt(line, '\t');
        // The tests check the file; a malformed line here means the program was built from a
        // broken file, which must not pass silently.
        if (fields.size() != 4 || (fields[2] != always && fields[2] != doubled))
            throw std::logic_error("malformed entry in the list of unfortunate characters: " + gbkToUtf8(line));
        entries.push_back({fields[0], fields[1], fields[3], fields[2] == doubled});
    }
    return entries;
}

}  // namespace

const std::vector<UnfortunateCharacter>& unfortunateCharacters() {
    static const std::vector<UnfortunateCharacter> entries = parseList();
    return entries;
}

const UnfortunateCharacter* findUnfortunate(std::string_view character) {
    // Asked for every character that enters a job: answered by the character's code.
    static const std::vector<const UnfortunateCharacter*> byCode = [] {
        std::vector<const UnfortunateCharacter*> index(0x10000, nullptr);
        for (const UnfortunateCharacter& entry : unfortunateCharacters())
            if (const int code = twoByteCode(entry.character); code >= 0) index[static_cast<size_t>(code)] = &entry;
        return index;
    }();
    const int code = twoByteCode(character);
    return code < 0 ? nullptr : byCode[static_cast<size_t>(code)];
}

}  // namespace qinghe
