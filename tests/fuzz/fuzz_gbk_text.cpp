// The GBK helpers on any bytes: no crash, whole characters only, and GBK text survives UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/text_helpers.hpp"
#include "store/gbk_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qinghe;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // As GBK: converting to UTF-8 and back keeps every character GBK holds.
    const std::string utf8 = gbkToUtf8(bytes);
    if (!isValidUtf8(utf8)) std::abort();
    const std::string back = utf8ToGbk(utf8);
    if (gbkToUtf8(back) != utf8) std::abort();
    size_t total = 0;
    forEachCharacter(bytes, [&](std::string_view c) { total += c.size(); });
    if (total != bytes.size()) std::abort();
    std::string joined;
    for (const std::string& c : splitCharacters(bytes)) joined += c;
    if (!joined.empty() && joined != bytes) std::abort();
    // In text that is GBK through and through, no space is left to remove twice. (In broken text
    // two stray A1 bytes around a removed blank may meet and read as a full-width space.)
    const std::string spaceless = removeSpaces(bytes);
    if (back == bytes && removeSpaces(spaceless) != spaceless) std::abort();
    keepGb2312Hanzi(bytes);
    isSurnameText(bytes);
    countCharacters(bytes);
    // As UTF-8: what converts to GBK converts back.
    if (isValidUtf8(bytes)) {
        const std::string gbk = utf8ToGbk(bytes);
        if (gbk.find('?') == std::string::npos && gbkToUtf8(gbk) != bytes) std::abort();
    }
    return 0;
}
