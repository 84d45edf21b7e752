#include "app/settings_file.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "common/replace_file.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {

const std::string& settingsSection() {
    static const std::string section = gbk("设置");
    return section;
}

std::filesystem::path defaultSettingsPath() {
    std::filesystem::path folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config && std::filesystem::path(config).is_absolute()) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return folder / "qinghe" / "config.dat";
}

long settingNumber(const std::string& value) {
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    long number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        if (number > 100000000L) break;  // far beyond any value the program writes
        number = number * 10 + (value[i] - '0');
    }
    return negative ? -number : number;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string escapeSettingValue(const std::string& value) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    forEachCharacter(value, [&](std::string_view c) {
        const unsigned char b = static_cast<unsigned char>(c[0]);
        if (c == "\\") {
            out += "\\\\";
        } else if (c == "\r") {
            out += "\\r";
        } else if (c == "\n") {
            out += "\\n";
        } else if (c.size() == 1 && b >= 0x80) {
            // A byte that starts no whole GBK character: written as a number, so that it cannot
            // join the next byte (an escape's backslash) into a character when read back.
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    });
    return out;
}

std::string unescapeSettingValue(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        if (length == 1 && text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 'r' || next == '\\') {
                out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
                i += 2;
                continue;
            }
            if (next == 'x' && i + 3 < text.size() && hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0) {
                out += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
                i += 4;
                continue;
            }
        }
        out.append(text, i, length);  // not an escape of ours: kept as written
        i += length;
    }
    return out;
}

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

SettingsFile::Section& SettingsFile::section(const std::string& name) {
    auto found = sectionIndex_.find(name);
    if (found != sectionIndex_.end()) return sections_[found->second];
    sectionIndex_.emplace(name, sections_.size());
    sections_.push_back({name, true, {}, {}});
    return sections_.back();
}

SettingsFile::LoadResult SettingsFile::read() {
    sections_.clear();
    sectionIndex_.clear();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error) return LoadResult::Missing;
    if (size > kLargestFile) return LoadResult::TooLarge;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return LoadResult::Missing;
    parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    return LoadResult::Loaded;
}

void SettingsFile::parse(std::string_view content) {
    sections_.clear();
    sectionIndex_.clear();
    // Lines before the first section belong to a section without a header line.
    sections_.push_back({"", false, {}, {}});
    Section* current = &sections_.back();
    std::string_view rest = content;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t start = line.find_first_not_of(" \t");
        if (start != std::string_view::npos && line[start] == '[') {
            const size_t close = line.find(']', start);
            if (close != std::string_view::npos) {
                current = &section(std::string(line.substr(start + 1, close - start - 1)));
                continue;
            }
        }
        const size_t equals = line.find('=');
        if (start == std::string_view::npos || line[start] == ';' || equals == std::string_view::npos) {
            current->lines.push_back({false, std::string(line), {}});  // kept as it stands
            continue;
        }
        // Keys lose the blanks around them; a value is kept exactly as written, so a text that
        // begins or ends with a blank comes back unchanged.
        std::string_view key = line.substr(start, equals - start);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        current->keys[std::string(key)] = current->lines.size();
        current->lines.push_back({true, std::string(key), unescapeSettingValue(std::string(line.substr(equals + 1)))});
    }
}

std::string SettingsFile::value(const std::string& sectionName, const std::string& key) const {
    auto s = sectionIndex_.find(sectionName);
    if (s == sectionIndex_.end()) {
        // Keys before any section header belong to the section without a name.
        if (!sectionName.empty() || sections_.empty() || sections_.front().header) return {};
        const Section& front = sections_.front();
        auto k = front.keys.find(key);
        return k == front.keys.end() ? std::string() : front.lines[k->second].value;
    }
    const Section& found = sections_[s->second];
    auto k = found.keys.find(key);
    return k == found.keys.end() ? std::string() : found.lines[k->second].value;
}

void SettingsFile::setValue(const std::string& sectionName, const std::string& key, const std::string& value) {
    Section& s = section(sectionName);
    auto k = s.keys.find(key);
    if (k != s.keys.end()) {
        s.lines[k->second].value = value;
        return;
    }
    s.keys.emplace(key, s.lines.size());
    s.lines.push_back({true, key, value});
}

std::string SettingsFile::text() const {
    std::string out;
    for (const Section& s : sections_) {
        if (s.header) out += "[" + s.name + "]\r\n";
        for (const Line& line : s.lines)
            out += line.entry ? line.key + "=" + escapeSettingValue(line.value) + "\r\n" : line.key + "\r\n";
    }
    return out;
}

bool SettingsFile::save() const {
    // The saved names are the user's own: the file is theirs alone.
    return replaceFile(path_, text(), 0600);
}

}  // namespace qinghe
