#include "poem_tables.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

#include "record_file.hpp"
#include "store/gbk_text.hpp"
#include "utf8.hpp"

namespace namedata {
namespace {

const char* const kBookOfSongs = "诗经";
const char* const kSongsOfChu = "楚辞";

std::string joinedLines(const nlohmann::json& poem, const char* field) {
    std::string content;
    for (const auto& line : poem.value(field, nlohmann::json::array()))
        if (line.is_string()) content += line.get<std::string>();
    return content;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += "·";
        text += part;
    }
    return text;
}

// The text up to the first mark of punctuation.
std::string firstPhrase(const std::string& content) {
    static const std::set<std::string> stops = {"，", "。", "？", "！", "、", "；", "：", ",", "."};
    std::string phrase;
    for (const std::string& c : utf8Characters(content)) {
        if (stops.count(c)) break;
        phrase += c;
    }
    return phrase;
}

// Whether GBK holds the character. The unified ideographs up to U+9FA5 are all in GBK, and the
// poems are mostly made of them; any other character is looked up.
bool holdsInGbk(char32_t character) {
    if (character < 0x80 || (character >= 0x4E00 && character <= 0x9FA5)) return true;
    return qinghe::utf8ToGbk(utf8Of(character)) != "?";
}

// The files of a collection that are numbered by their first poem (ci.song.0.json,
// ci.song.1000.json ...), in the order of the numbers; files whose name carries no number
// (ci.song.2019y.json, later additions) follow in the order of their names.
std::vector<std::filesystem::path> numberedFiles(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::pair<std::pair<long, std::string>, std::filesystem::path>> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0 || !name.ends_with(".json")) continue;
            std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 5);
            bool numbered = !middle.empty() && std::all_of(middle.begin(), middle.end(), ::isdigit);
            files.push_back({{numbered ? std::stol(middle) : LONG_MAX, name}, entry.path()});
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::filesystem::path> paths;
    for (const auto& file : files) paths.push_back(file.second);
    return paths;
}

std::filesystem::path requiredFile(const std::filesystem::path& file, const char* what) {
    if (!std::filesystem::exists(file))
        throw std::runtime_error(std::string(what) + " are missing: no " + file.string() +
                                 " (run npm ci to install the npm package chinese-poetry)");
    return file;
}

// Writes the poems in order and counts them by poet.
class PoemWriter {
public:
    PoemWriter(const std::set<std::string>& nameCharacters, const OpenccConverter& toSimplified, DataFile& file)
        : nameCharacters_(nameCharacters), toSimplified_(toSimplified), file_(file) {}

    void add(const std::vector<PoemText>& poems) {
        for (const PoemText& poem : poems) {
            std::string content = simplified(poem.content);
            if (content.empty()) continue;
            std::string poet = simplified(poem.poet);
            file_.insert("QH_全唐诗", {++counts_.poems, simplified(poem.title), poet, content,
                                      nameCharacterMarks(content, nameCharacters_),
                                      static_cast<long long>(codePoints(content).size())});
            if (poemsByPoet_[poet]++ == 0) poetOrder_.push_back(poet);
        }
    }

    // QH_Poet: the poets in the order they first appear; OrderId puts the named poets first and
    // ranks the others by their number of poems, most first.
    PoemCounts writePoets(const std::vector<std::string>& leading) {
        std::vector<std::string> ranked = poetOrder_;
        std::stable_sort(ranked.begin(), ranked.end(), [&](const std::string& a, const std::string& b) {
            auto lead = [&](const std::string& p) {
                return std::find(leading.begin(), leading.end(), p) - leading.begin();
            };
            if (lead(a) != lead(b)) return lead(a) < lead(b);
            return poemsByPoet_[a] > poemsByPoet_[b];
        });
        std::map<std::string, long long> rank;
        for (size_t i = 0; i < ranked.size(); ++i) rank[ranked[i]] = static_cast<long long>(i + 1);
        for (size_t i = 0; i < poetOrder_.size(); ++i) {
            const std::string& poet = poetOrder_[i];
            file_.insert("QH_Poet",
                         {static_cast<long long>(i + 1), poet, std::to_string(poemsByPoet_[poet]), rank[poet]});
        }
        counts_.poets = static_cast<long long>(poetOrder_.size());
        return counts_;
    }

private:
    std::string simplified(const std::string& text) const {
        return keepGbkForms(text, toSimplified_.convert(text));
    }

    const std::set<std::string>& nameCharacters_;
    const OpenccConverter& toSimplified_;
    DataFile& file_;
    PoemCounts counts_;
    std::map<std::string, long long> poemsByPoet_;
    std::vector<std::string> poetOrder_;
};

}  // namespace

std::string nameCharacterMarks(const std::string& content, const std::set<std::string>& nameCharacters) {
    std::string marks;
    std::set<std::string> seen;
    for (const std::string& c : utf8Characters(content))
        if (nameCharacters.count(c) && seen.insert(c).second) marks += c;
    return marks;
}

std::string keepGbkForms(const std::string& source, const std::string& simplified) {
    const std::u32string to = codePoints(simplified);
    if (std::all_of(to.begin(), to.end(), holdsInGbk)) return simplified;
    const std::u32string from = codePoints(source);
    if (from.size() != to.size()) return simplified;
    std::u32string text = to;
    for (size_t i = 0; i < to.size(); ++i)
        if (!holdsInGbk(to[i])) text[i] = from[i];
    return utf8Of(text);
}

std::vector<PoemText> readTangPoems(const std::string& json) {
    std::vector<PoemText> poems;
    for (const auto& poem : nlohmann::json::parse(json))
        poems.push_back({poem.value("title", ""), poem.value("author", ""), joinedLines(poem, "paragraphs")});
    return poems;
}

std::vector<PoemText> readBookOfSongs(const std::string& json) {
    std::vector<PoemText> poems;
    for (const auto& poem : nlohmann::json::parse(json)) {
        std::string title = joined({poem.value("chapter", ""), poem.value("section", ""), poem.value("title", "")});
        poems.push_back({title, kBookOfSongs, joinedLines(poem, "content")});
    }
    return poems;
}

std::vector<PoemText> readSongsOfChu(const std::string& json) {
    std::vector<PoemText> poems;
    for (const auto& poem : nlohmann::json::parse(json)) {
        std::string title = poem.value("title", "");
        std::string work = poem.value("section", "");
        poems.push_back({work == title ? title : joined({work, title}), kSongsOfChu, joinedLines(poem, "content")});
    }
    return poems;
}

std::vector<PoemText> readSongCi(const std::string& json) {
    std::vector<PoemText> poems;
    for (const auto& poem : nlohmann::json::parse(json)) {
        std::string content = joinedLines(poem, "paragraphs");
        poems.push_back({joined({poem.value("rhythmic", ""), firstPhrase(content)}), poem.value("author", ""), content});
    }
    return poems;
}

PoemCounts buildPoemTables(const std::filesystem::path& poetryFolder, const std::set<std::string>& nameCharacters,
                           const OpenccConverter& toSimplified, DataFile& file) {
    std::vector<std::filesystem::path> tang = numberedFiles(poetryFolder / "quantangshi", "poet.tang.");
    if (tang.empty())
        throw std::runtime_error("the Tang poems are missing: no poet.tang.*.json in " +
                                 (poetryFolder / "quantangshi").string() +
                                 " (run npm ci to install the npm package chinese-poetry)");
    std::vector<std::filesystem::path> ci = numberedFiles(poetryFolder / "songci", "ci.song.");
    if (ci.empty())
        throw std::runtime_error("the Song ci are missing: no ci.song.*.json in " + (poetryFolder / "songci").string() +
                                 " (run npm ci to install the npm package chinese-poetry)");
    auto songs = requiredFile(poetryFolder / "shijing" / "shijing.json", "the Book of Songs");
    auto chu = requiredFile(poetryFolder / "chuci" / "chuci.json", "the Songs of Chu");

    PoemWriter writer(nameCharacters, toSimplified, file);
    for (const auto& source : tang) writer.add(readTangPoems(readTextFile(source)));
    writer.add(readBookOfSongs(readTextFile(songs)));
    writer.add(readSongsOfChu(readTextFile(chu)));
    for (const auto& source : ci) writer.add(readSongCi(readTextFile(source)));
    return writer.writePoets({kBookOfSongs, kSongsOfChu});
}

}  // namespace namedata
