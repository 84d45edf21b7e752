// Two copies of the real program: the second one must end at once and silently while the first
// keeps running.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "fixture_database.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::TempFolder;

// The program's environment: its settings in config, its runtime folder runtime.
QProcessEnvironment environment(const TempFolder& config, const TempFolder& runtime) {
    std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.path().string()));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.path().string()));
    return env;
}

// Starts the program and waits until it holds its lock beside the settings file.
bool startAndLock(QProcess& process, const QProcessEnvironment& env, const TempFolder& config) {
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QINGHE_PROGRAM), {});
    if (!process.waitForStarted(5000)) return false;
    const QString lock = QString::fromStdString((config.path() / "qinghe" / "qinghe.lock").string());
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(lock) && waited.elapsed() < 10000) QThread::msleep(20);
    return QFileInfo::exists(lock);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SingleInstance, SecondCopyEndsAtOnceAndSilently) {
    // The second copy has a runtime folder of its own: the lock beside the settings still holds.
    TempFolder config, runtime, otherRuntime;
    const QString program = QStringLiteral(QINGHE_PROGRAM);
    QProcess first;
    ASSERT_TRUE(startAndLock(first, environment(config, runtime), config)) << "the first copy never took the lock";

    QProcess second;
    second.setProcessEnvironment(environment(config, otherRuntime));
    QElapsedTimer timer;
    timer.start();
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(second.readAllStandardError(), QByteArray());

    EXPECT_EQ(first.state(), QProcess::Running);  // untouched
    first.kill();
    first.waitForFinished(5000);
}

TEST(SingleInstance, TerminationSavesTheSettingsAndReleasesTheLock) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        TempFolder config, runtime;
        const auto settings = config.path() / "qinghe" / "config.dat";
        std::filesystem::create_directories(settings.parent_path());
        std::ofstream(settings, std::ios::binary) << gbk("[设置]\r\n姓氏=李\r\n");
        QProcess program;
        ASSERT_TRUE(startAndLock(program, environment(config, runtime), config));
        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(10000)) << signal;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
        // Written as at 退出程序: every key of the program, the restored surname kept.
        const std::string text = readFile(settings);
        EXPECT_NE(text.find(gbk("姓氏=李")), std::string::npos) << signal;
        EXPECT_NE(text.find(gbk("名字个数=")), std::string::npos) << signal;
        EXPECT_FALSE(std::filesystem::exists(config.path() / "qinghe" / "qinghe.lock")) << signal;
    }
}

}  // namespace
}  // namespace qinghe
