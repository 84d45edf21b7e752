#include "app/settings_file.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "file_size_limit.hpp"
#include "fixture_database.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::FileSizeLimit;
using testing::TempFolder;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(SettingsFile, PathFollowsXdgConfigHomeAndFallsBackToHome) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keepConfig = savedConfig ? savedConfig : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keepHome = savedHome ? savedHome : "";

    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(defaultSettingsPath(), "/tmp/cfg/qinghe/config.dat");
    setenv("HOME", "/home/parent", 1);
    for (const char* unusable : {"", "relative/path"}) {
        setenv("XDG_CONFIG_HOME", unusable, 1);
        EXPECT_EQ(defaultSettingsPath(), "/home/parent/.config/qinghe/config.dat") << unusable;
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(defaultSettingsPath(), "/home/parent/.config/qinghe/config.dat");

    setenv("HOME", keepHome.c_str(), 1);
    if (savedConfig) setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
}

TEST(SettingsFile, NumbersReadAsTheyAlwaysHaveBeen) {
    const std::pair<const char*, long> cases[] = {
        {"0", 0}, {"1", 1}, {"5", 5}, {"", 0}, {"abc", 0}, {"2x", 2}, {" 7", 7}, {"-1", -1}, {"+3", 3}};
    for (const auto& [text, number] : cases) EXPECT_EQ(settingNumber(text), number) << text;
}

TEST(SettingsFile, MissingFileReadsAsEmptyValues) {
    TempFolder folder;
    SettingsFile settings(folder.path() / "nothing" / "config.dat");
    EXPECT_FALSE(settings.load());
    EXPECT_EQ(settings.value(settingsSection(), gbk("姓氏")), "");
}

TEST(SettingsFile, RoundTripKeepsGbkValuesLongValuesAndOtherKeys) {
    TempFolder folder;
    const auto file = folder.path() / "qinghe" / "config.dat";
    // Another section and a key the program does not know must survive a save.
    writeFile(file, "; written by hand\r\n[other]\r\nkeep=yes\r\n[" + settingsSection() +
                        "]\r\n" + gbk("未知") + "=1\r\n");
    const std::string longValue(100000, 'x');  // far beyond any limit of the old profile reader
    const std::string surname = gbk("欧阳");
    {
        SettingsFile settings(file);
        ASSERT_TRUE(settings.load());
        settings.setValue(settingsSection(), gbk("姓氏"), surname);
        settings.setValue(settingsSection(), gbk("名字记录"), longValue);
        settings.setValue(settingsSection(), gbk("英文名字"), " with blanks ");
        ASSERT_TRUE(settings.save());
    }
    SettingsFile again(file);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value(settingsSection(), gbk("姓氏")), surname);
    EXPECT_EQ(again.value(settingsSection(), gbk("名字记录")), longValue);
    EXPECT_EQ(again.value(settingsSection(), gbk("英文名字")), " with blanks ");
    EXPECT_EQ(again.value(settingsSection(), gbk("未知")), "1");
    EXPECT_EQ(again.value("other", "keep"), "yes");
    // GBK on the disk, not UTF-8.
    EXPECT_NE(readFile(file).find("[" + settingsSection() + "]\r\n"), std::string::npos);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SettingsFile, FailedWriteKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder.path() / "config.dat";
    const std::string old = "[" + settingsSection() + "]\r\n" + gbk("姓氏") + "=" + gbk("李") + "\r\n";
    writeFile(file, old);
    SettingsFile settings(file);
    ASSERT_TRUE(settings.load());
    settings.setValue(settingsSection(), gbk("姓氏"), gbk("王"));
    {
        // The new file cannot be written out: the disk is "full" after a few bytes.
        FileSizeLimit full(8);
        EXPECT_FALSE(settings.save());
    }
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SettingsFile, ValuesNeverBreakTheFile) {
    TempFolder folder;
    const auto file = folder.path() / "config.dat";
    // A line break pasted into a box must not move later keys under a section of its own.
    const std::string values[] = {gbk("王") + "\n[" + gbk("其他") + "]", "a\r\nb=c;d", "\\n is not a line break",
                                  "ends with \\", gbk("枪") + "\\" + gbk("亅")};  // 枪 and 亅 hold 0x5C or 0x7C bytes
    {
        SettingsFile settings(file);
        for (size_t i = 0; i < std::size(values); ++i) settings.setValue(settingsSection(), "k" + std::to_string(i), values[i]);
        settings.setValue(settingsSection(), "after", "kept");
        ASSERT_TRUE(settings.save());
    }
    SettingsFile again(file);
    ASSERT_TRUE(again.load());
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(again.value(settingsSection(), "k" + std::to_string(i)), values[i]) << i;
    EXPECT_EQ(again.value(settingsSection(), "after"), "kept");
    const std::string text = readFile(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);  // the header and six keys, one line each
}

TEST(SettingsFile, LinesItDoesNotUnderstandAreKeptInPlace) {
    TempFolder folder;
    const auto file = folder.path() / "config.dat";
    const std::string original = "; a comment\r\n[" + settingsSection() + "]\r\n# note\r\n" + gbk("姓氏") +
                                 "=" + gbk("李") + "\r\nno equals sign\r\n\r\n[other]\r\nx=1\r\n";
    writeFile(file, original);
    SettingsFile settings(file);
    ASSERT_TRUE(settings.load());
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(readFile(file), original);
    settings.setValue(settingsSection(), gbk("性别"), "1");
    EXPECT_NE(settings.text().find(gbk("姓氏") + "=" + gbk("李") + "\r\nno equals sign\r\n\r\n" + gbk("性别") + "=1\r\n"),
              std::string::npos);
}

TEST(SettingsFile, ManyKeysLoadInOnePassAndHugeFilesAreRefused) {
    TempFolder folder;
    const auto file = folder.path() / "config.dat";
    std::string text = "[" + settingsSection() + "]\r\n";
    for (int i = 0; i < 100000; ++i) text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    writeFile(file, text);
    SettingsFile settings(file);
    ASSERT_EQ(settings.read(), SettingsFile::LoadResult::Loaded);
    EXPECT_EQ(settings.value(settingsSection(), "key99999"), "99999");

    std::filesystem::resize_file(file, SettingsFile::kLargestFile + 1);
    EXPECT_EQ(settings.read(), SettingsFile::LoadResult::TooLarge);
    EXPECT_EQ(settings.value(settingsSection(), "key1"), "");
}

TEST(SettingsFile, SavingThroughASymbolicLinkWritesItsTarget) {
    TempFolder folder;
    const auto target = folder.path() / "real" / "config.dat";
    writeFile(target, "[" + settingsSection() + "]\r\nx=1\r\n");
    const auto link = folder.path() / "config.dat";
    std::filesystem::create_symlink(target, link);
    SettingsFile settings(link);
    ASSERT_TRUE(settings.load());
    settings.setValue(settingsSection(), "x", "2");
    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(readFile(target).find("x=2"), std::string::npos);
}

TEST(SettingsFile, TwoWritersAtOnceNeverLeaveAnEmptyOrTornFile) {
    TempFolder folder;
    const auto file = folder.path() / "config.dat";
    auto textOf = [](char fill) {
        SettingsFile settings("unused");
        settings.setValue(settingsSection(), gbk("名字记录"), std::string(20000, fill));
        return settings.text();
    };
    const std::string a = textOf('a'), b = textOf('b');
    writeFile(file, a);
    std::vector<pid_t> writers;
    for (char fill : {'a', 'b'}) {
        pid_t pid = fork();
        if (pid == 0) {
            SettingsFile settings(file);
            settings.setValue(settingsSection(), gbk("名字记录"), std::string(20000, fill));
            for (int i = 0; i < 300; ++i) settings.save();
            _exit(0);
        }
        writers.push_back(pid);
    }
    int reads = 0, bad = 0;
    for (bool running = true; running; ++reads) {
        const std::string seen = readFile(file);
        bad += seen != a && seen != b;
        running = false;
        for (pid_t pid : writers) running = running || waitpid(pid, nullptr, WNOHANG) == 0;
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no temporary file left
}

}  // namespace
}  // namespace qinghe
