// How long a name's detail window takes to open: the report, the pages of its characters and of
// its surname built from the built database and written, and the window shown with the report
// loaded. Offscreen, so it runs anywhere.
//
//   build/bench/bench_reports
//
// "New" opens the window for the first time (a new owner each run); "Again" shows another name in
// the open window, as a second double click does. Both must stay under 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "reports/gui/name_detail_window.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

namespace {

qinghe::NameDatabase& database() {
    static qinghe::NameDatabase db;
    static const bool loaded = qinghe::loadNameDatabase(db, QINGHE_BUILT_DATABASE, [](const std::string& message) {
        std::cerr << qinghe::gbkToUtf8(message) << '\n';
    });
    if (!loaded) std::abort();
    return db;
}

QString programFolder() {
    static QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    return dir.path();
}

double openSeconds(QWidget& owner, const char* surname, const char* given) {
    QElapsedTimer timer;
    timer.start();
    const bool opened = qinghe::openNameDetails(&owner, database(), programFolder(), qinghe::gbk(surname),
                                                qinghe::gbk(given));
    QApplication::processEvents();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!opened) std::abort();
    return seconds;
}

void BM_NameDetailsNew(benchmark::State& state) {
    for (auto _ : state) {
        QWidget owner;
        state.SetIterationTime(openSeconds(owner, "李", "若溪"));
    }
}
BENCHMARK(BM_NameDetailsNew)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NameDetailsAgain(benchmark::State& state) {
    QWidget owner;
    openSeconds(owner, "欧阳", "明华");
    bool other = false;
    for (auto _ : state) {
        state.SetIterationTime(openSeconds(owner, other ? "欧阳" : "王", other ? "明华" : "小明"));
        other = !other;
    }
}
BENCHMARK(BM_NameDetailsAgain)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    database();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
