// Any text read as a settings file: no crash, and what is written back reads as the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/settings_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using qinghe::SettingsFile;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SettingsFile first("unused");
    first.parse(text);
    // A value set from the input survives a write and a read, line breaks and all.
    first.setValue(qinghe::settingsSection(), "fuzz", text);
    SettingsFile second("unused");
    second.parse(first.text());
    if (second.value(qinghe::settingsSection(), "fuzz") != text) std::abort();
    if (second.text() != first.text()) std::abort();
    return 0;
}
