// SettingsFile: the user's last inputs and saved names, kept from one run to the next in a small
// INI file ("[section]" lines and "key=value" lines, GBK text).
//
// The whole file is read into memory, changed there and written back in one go: a new file is
// written beside the old one and then renamed over it, so a program killed halfway through the
// write still finds the settings of its previous orderly end. Values have no length limit and may
// hold any text: line breaks and backslashes are escaped in the file. Lines the program does not
// understand (comments, other sections, lines without "=") are kept where they stand.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qinghe {

// The section that holds every key of the program.
const std::string& settingsSection();  // 设置 (GBK)

// $XDG_CONFIG_HOME/qinghe/config.dat, or ~/.config/qinghe/config.dat when XDG_CONFIG_HOME is
// unset or not an absolute path (the XDG base-directory rule).
std::filesystem::path defaultSettingsPath();

// A value read as a number the way the settings have always been read: leading blanks, an
// optional sign and the digits that follow; anything else counts as 0 ("5" is 5, "2x" is 2,
// "" and "abc" are 0).
long settingNumber(const std::string& value);

// How a value is written in the file and read back: "\" becomes "\\", a carriage return "\r" and
// a line feed "\n" (the letters), and a byte that starts no whole GBK character "\xNN", so that no
// value can end its line or start a section. Only whole single-byte characters count: the second
// byte of a GBK character may be 0x5C.
std::string escapeSettingValue(const std::string& value);
std::string unescapeSettingValue(const std::string& text);

class SettingsFile {
public:
    // A settings file of ours stays small (its largest value is the saved names); a larger file
    // is not one of ours and is not read.
    static constexpr std::uintmax_t kLargestFile = 32u << 20;

    enum class LoadResult { Loaded, Missing, TooLarge };

    explicit SettingsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // Reads the file in one pass (its time grows with its size, whatever the number of keys). A
    // missing or unreadable file, or one larger than kLargestFile, gives an empty settings object.
    LoadResult read();
    // read() == Loaded.
    bool load() { return read() == LoadResult::Loaded; }
    // Takes the text of a settings file, as read() does with the file's.
    void parse(std::string_view content);

    // The value of key in section, or "" when either is missing. Keys and sections compare
    // byte for byte; a key given twice in a section reads as its last value.
    std::string value(const std::string& section, const std::string& key) const;
    // Sets a value, adding the section and the key at the end when they are new.
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    // Writes everything to a new file of its own beside the file, flushes it to the disk and
    // renames it over the file (through a symbolic link to its target), creating the folder when
    // needed. Returns false when any step fails; the old file is then left as it was.
    bool save() const;

    // The file's text as save() writes it.
    std::string text() const;

private:
    // A line of the file: an entry (key and unescaped value) or a line kept as it was.
    struct Line {
        bool entry = false;
        std::string key;    // entry: the key; otherwise the whole line
        std::string value;  // entry: the value, unescaped
    };
    struct Section {
        std::string name;
        bool header = true;  // false for the lines before the first "[section]"
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> keys;  // key -> its line (the last one)
    };

    Section& section(const std::string& name);

    std::filesystem::path path_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;
};

}  // namespace qinghe
