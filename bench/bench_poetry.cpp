// How long the poetry page keeps the user waiting, in the real window, offscreen, on the built
// database (79,026 poems by 5,120 poets): filling the poet list (with the first poet's poems and
// the preview of the first poem that follow it), filling the poems of the poet with the most
// poems (白居易, 3,009) with the preview that follows, and the grid of the longest poem (离骚,
// 2,884 boxes). Each figure includes the repaint of the page. The lists must stay under 100 ms.
//
//   build/bench/bench_poetry       (needs build/bin/data/namedata.db)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "app/qinghe_main.hpp"
#include "app/single_instance_guard.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/poetry_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "gui/text_list_model.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// One main window on the built database, showing the poetry page, for all the benchmarks.
struct PoetryWindow {
    PoetryWindow() : guard(folder().filePath("qinghe.lock")) {
        std::filesystem::create_directories(folder().filePath("data").toStdString());
        std::filesystem::copy_file(QINGHE_BUILT_DATABASE, folder().filePath("data/namedata.db").toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
        window = std::make_unique<qinghe::QingHeMain>(database, folder().path());
        if (!window->startUp(guard)) std::abort();
        while (window->loadStatus().state() == qinghe::LoadStatus::State::Loading)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        window->showPage(qinghe::PagePoetry);
        QApplication::processEvents();
    }
    qinghe::PoetryController& poetry() { return window->generation().poetry(); }
    qinghe::PoetryPage& page() { return *window->poetryPage; }

    qinghe::NameDatabase database;
    qinghe::SingleInstanceGuard guard;
    std::unique_ptr<qinghe::QingHeMain> window;
};

// Made in main, after the application object, and gone before it.
PoetryWindow* theWindow = nullptr;
PoetryWindow& poetryWindow() { return *theWindow; }

// Seconds from the call until the page is painted again.
template <class Action>
double timed(Action action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e9;
}

// Selects the poet by filtering the list down to the row holding that name.
void choosePoet(const char* name) {
    PoetryWindow& w = poetryWindow();
    w.page().编辑框_诗人筛选->setText(QString::fromUtf8(name));
    auto* poets = qobject_cast<qinghe::TextListModel*>(w.page().超级列表框_诗人列表->model());
    for (int r = 0; r < poets->rowCount(); ++r)
        if (poets->rows()[static_cast<size_t>(r)][1] == qinghe::utf8ToGbk(name)) w.page().超级列表框_诗人列表->selectRow(r);
}

void BM_FillPoetList(benchmark::State& state) {
    PoetryWindow& w = poetryWindow();
    w.page().编辑框_诗人筛选->clear();
    for (auto _ : state) state.SetIterationTime(timed([&] { w.poetry().loadPoets(); }));
    state.counters["poets"] = w.page().超级列表框_诗人列表->model()->rowCount();
}
BENCHMARK(BM_FillPoetList)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillPoemsOfBaiJuyi(benchmark::State& state) {
    PoetryWindow& w = poetryWindow();
    choosePoet("白居易");
    for (auto _ : state) state.SetIterationTime(timed([&] { w.poetry().loadPoems(); }));
    state.counters["poems"] = w.page().超级列表框_诗词残->model()->rowCount();
}
BENCHMARK(BM_FillPoemsOfBaiJuyi)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GridOfLiSao(benchmark::State& state) {
    PoetryWindow& w = poetryWindow();
    choosePoet("楚辞");  // 离骚 is the first of its poems
    w.page().高级选择夹2->setCurrentIndex(1);
    for (auto _ : state) state.SetIterationTime(timed([&] { w.poetry().buildCharGrid(); }));
    state.counters["boxes"] = static_cast<double>(w.page().gridBoxes().size());
}
BENCHMARK(BM_GridOfLiSao)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", folder().path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder().path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto window = std::make_unique<PoetryWindow>();
    theWindow = window.get();
    benchmark::RunSpecifiedBenchmarks();
    window->window->close();
    window.reset();
    benchmark::Shutdown();
    return 0;
}
