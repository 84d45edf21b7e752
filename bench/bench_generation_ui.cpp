// How long the user-interface thread goes without handling events while a super-auspicious job
// (李, 男, the filters as the page opens: about 3.4 million candidates, 100,000 names) runs in
// the real window, offscreen. A timer asks to run every 5 ms; the longest gap between two of
// its runs is the figure (it must stay under 100 ms), the whole job's time beside it. And how
// long a double-click on an English name holds that thread while the local voice speaks it into
// memory (the first call also sets the voice up).
//
//   build/bench/bench_generation_ui       (needs build/bin/data/namedata.db)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "gui/name_list_model.hpp"
#include "app/mode_selection_page.hpp"
#include "app/qinghe_main.hpp"
#include "generate/gui/local_voice.hpp"
#include "generate/gui/result_pages.hpp"
#include "app/single_instance_guard.hpp"
#include "store/name_database.hpp"

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

void BM_SuperAuspiciousInTheWindow(benchmark::State& state) {
    std::filesystem::create_directories(folder().filePath("data").toStdString());
    std::filesystem::copy_file(QINGHE_BUILT_DATABASE, folder().filePath("data/namedata.db").toStdString(),
                               std::filesystem::copy_options::overwrite_existing);
    for (auto _ : state) {
        qinghe::NameDatabase database;
        qinghe::SingleInstanceGuard guard(folder().filePath("qinghe.lock"));
        auto window = std::make_unique<qinghe::QingHeMain>(database, folder().path());
        if (!window->startUp(guard)) std::abort();
        auto loaded = [&] { return window->loadStatus().state() == qinghe::LoadStatus::State::Ready; };
        while (!loaded()) QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
        window->modeSelectionPage->编辑框_姓氏->setText(QString::fromUtf8("李"));
        window->modeSelectionPage->单选框_超吉起名->click();
        window->modeSelectionPage->按钮_起名->click();

        qint64 longestGap = 0, last = 0;
        QElapsedTimer clock;
        clock.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - last);
            last = now;
        });
        tick.start(5);
        window->superAuspiciousPage->按钮_超吉生成->click();
        // The job is over when its generate button is enabled again.
        while (!window->superAuspiciousPage->按钮_超吉生成->isEnabled() || clock.elapsed() < 50)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(clock.elapsed() / 1000.0);
        state.counters["longest_gap_ms"] = static_cast<double>(longestGap);
        state.counters["names"] = qinghe::nameListModelOf(window->superAuspiciousPage->超级列表框_超吉起名)->rowCount();
        window->close();
    }
}
BENCHMARK(BM_SuperAuspiciousInTheWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LocalVoiceFirstName(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qinghe::speakLocally("Oliver"));
}
BENCHMARK(BM_LocalVoiceFirstName)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LocalVoice(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qinghe::speakLocally("Christopher"));
}
BENCHMARK(BM_LocalVoice)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", folder().path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder().path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
