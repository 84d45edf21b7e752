// Any text stored as the saved names: no crash, and the records it gives store back the same way.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/saved_names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto records = qinghe::restoreSavedNames(text);
    const std::string stored = qinghe::savedNamesToText(records);
    if (qinghe::savedNamesToText(qinghe::restoreSavedNames(stored)) != stored) std::abort();
    return 0;
}
