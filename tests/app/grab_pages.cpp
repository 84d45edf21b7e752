// grab-pages FOLDER [PROGRAM_FOLDER [SKIN [FONT_POINTS]]]: builds the main window as the program does, shows each of its eleven pages
// and the about box in turn and writes a picture of each to FOLDER (page00.png … page10.png,
// about.png), with the smallest size each page asks for printed on standard output. Once the
// database is loaded it opens the name detail window of 李若溪 and writes its report, the page of
// 溪 and the surname page (report.png, character.png, surname.png), the dictionary dialog
// (dictionary.png), the article reader on 备孕百科 (articles.png) and the three steps of poetry
// naming (李, 诗经, 关雎: poetry-1.png … poetry-3.png), the English names proposed for 张杰
// (english.png), the end of the report with the sound of the name (report-sound.png), the dialog
// 用字设置 (settings.png) and the high-score list of 李 sorted by 评分 and filtered by one of its
// characters (list-tools.png). A tool for looking at the layouts and for the screenshots of the manual; it
// is not part of the program.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableView>
#include <QTextBrowser>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "app/about_us.hpp"
#include "app/qinghe_main.hpp"
#include "bazi/gui/bazi_page.hpp"
#include "app/mode_selection_page.hpp"
#include "generate/gui/character_settings_dialog.hpp"
#include "generate/gui/english_page.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "generate/gui/result_pages.hpp"
#include "generate/name_list_row.hpp"
#include "reports/gui/article_window.hpp"
#include "reports/gui/dictionary_dialog.hpp"
#include "reports/gui/name_detail_window.hpp"
#include "reports/gui/scoring_page.hpp"
#include "store/gbk_text.hpp"
#include "app/single_instance_guard.hpp"
#include "app/skins.hpp"
#include "store/name_database.hpp"

namespace {

// Handles events until done() holds or ten seconds have passed.
template <class Done>
bool waitFor(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void grabPoetrySteps(qinghe::QingHeMain& window, const QString& out) {
    if (!waitFor([&] { return window.loadStatus().state() != qinghe::LoadStatus::State::Loading; }) ||
        window.loadStatus().state() != qinghe::LoadStatus::State::Ready)
        return;
    qinghe::ModeSelectionPage& modes = *window.modeSelectionPage;
    modes.编辑框_姓氏->setText(QStringLiteral("李"));
    modes.组合框_名字个数->setCurrentIndex(1);
    modes.单选框_诗词起名->click();
    modes.按钮_起名->click();
    qinghe::PoetryPage& poetry = *window.poetryPage;
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/poetry-1.png"));
    poetry.按钮2->click();
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/poetry-2.png"));
    poetry.按钮_诗词起名->click();
    waitFor([&] { return !window.generation().jobRunning() && !window.generation().currentWindow(); });
    QThread::msleep(100);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/poetry-3.png"));
}

// A high-score list of 李 and the classic names of 欧阳, as a parent first sees them.
void grabResultLists(qinghe::QingHeMain& window, const QString& out) {
    if (window.loadStatus().state() != qinghe::LoadStatus::State::Ready) return;
    qinghe::ModeSelectionPage& modes = *window.modeSelectionPage;
    const std::pair<const char*, QRadioButton*> runs[] = {{"李", modes.单选框_高分起名}, {"欧阳", modes.单选框_经典起名}};
    const char* files[] = {"/high-score.png", "/classic.png"};
    for (size_t i = 0; i < 2; ++i) {
        modes.编辑框_姓氏->setText(QString::fromUtf8(runs[i].first));
        modes.组合框_名字个数->setCurrentIndex(1);
        runs[i].second->click();
        modes.按钮_起名->click();
        waitFor([&] { return !window.generation().jobRunning() && !window.generation().currentWindow(); });
        QThread::msleep(100);
        QApplication::processEvents();
        window.grab().save(out + QString::fromUtf8(files[i]));
    }
}

void grabEnglishNames(qinghe::QingHeMain& window, const QString& out) {
    if (window.loadStatus().state() != qinghe::LoadStatus::State::Ready) return;
    qinghe::ModeSelectionPage& modes = *window.modeSelectionPage;
    modes.编辑框_姓氏->setText(QStringLiteral("张"));
    modes.单选框_起英文名->click();
    modes.按钮_起名->click();
    qinghe::EnglishPage& english = *window.englishPage;
    english.编辑框_英文名字->setText(QStringLiteral("杰"));
    english.按钮_英文起名->click();
    waitFor([&] { return !window.generation().jobRunning() && !window.generation().currentWindow(); });
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/english.png"));
}

// The dialog 用字设置, and the high-score list that grabResultLists made, sorted by 评分 with the
// first given character of its first name in its filter box.
void grabNameLists(qinghe::QingHeMain& window, const QString& out) {
    if (window.loadStatus().state() != qinghe::LoadStatus::State::Ready) return;
    {
        qinghe::CharacterSettings example = window.characterSettings();
        example.elderNames = qinghe::gbk("建国 秀英");
        example.avoidElderSound = true;
        qinghe::CharacterSettingsDialog dialog(example, &window);
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(out + QStringLiteral("/settings.png"));
    }
    window.showPage(qinghe::PageHighScore);
    QTableView* list = window.highScorePage->超级列表框_高分起名;
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("筛选框_超级列表框_高分起名"));
    const QString first = list->model()->index(0, qinghe::ColName).data().toString().mid(1, 1);
    list->horizontalHeader()->setSortIndicator(qinghe::ColScore, Qt::AscendingOrder);
    if (filter) filter->setText(first);
    QThread::msleep(200);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/list-tools.png"));
    if (filter) filter->clear();
    list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: grab-pages FOLDER [PROGRAM_FOLDER [SKIN [FONT_POINTS [WIDTHxHEIGHT]]]]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QString programFolder =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QApplication::applicationDirPath();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc > 4) {  // how the layouts cope with a larger (or smaller) desktop font
        QFont font = QApplication::font();
        font.setPointSizeF(QString::fromLocal8Bit(argv[4]).toDouble());
        QApplication::setFont(font);
    }

    qinghe::NameDatabase database;
    qinghe::SingleInstanceGuard guard(QDir::temp().filePath(QStringLiteral("qinghe-grab.lock")));
    qinghe::QingHeMain window(database, programFolder);
    if (!window.startUp(guard)) return 1;
    if (argc > 3) qinghe::applySkin(QString::fromLocal8Bit(argv[3]).toInt());
    if (argc > 5) {  // another window size, as a user sets it
        const QStringList size = QString::fromLocal8Bit(argv[5]).split(QLatin1Char('x'));
        if (size.size() == 2) window.resize(size[0].toInt(), size[1].toInt());
    }
    QApplication::processEvents();
    QThread::msleep(300);
    QApplication::processEvents();
    std::printf("window %dx%d (minimum %dx%d)\n", window.width(), window.height(),
                window.minimumSizeHint().width(), window.minimumSizeHint().height());
    for (int page = 0; page < qinghe::MainPageCount; ++page) {
        window.showPage(static_cast<qinghe::MainPage>(page));
        if (page == qinghe::PageBazi) window.baziPage->prepare();
        if (page == qinghe::PageScoring) window.scoringPage->prepare(QString());
        QApplication::processEvents();
        QWidget* w = window.高级选择夹1->widget(page);
        std::printf("page %2d minimum %dx%d\n", page, w->minimumSizeHint().width(),
                    w->minimumSizeHint().height());
        window.grab().save(out + QStringLiteral("/page%1.png").arg(page, 2, 10, QLatin1Char('0')));
    }
    window.poetryPage->高级选择夹2->setCurrentIndex(1);
    window.showPage(qinghe::PagePoetry);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/page02-1.png"));
    window.showAbout();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<qinghe::AboutUs*>(top)) about->grab().save(out + QStringLiteral("/about.png"));

    QElapsedTimer loading;
    loading.start();
    while (window.loadStatus().state() == qinghe::LoadStatus::State::Loading && loading.elapsed() < 30000) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    if (window.loadStatus().state() == qinghe::LoadStatus::State::Ready &&
        qinghe::openNameDetails(&window, window.database(), programFolder, qinghe::gbk("李"), qinghe::gbk("若溪"))) {
        auto* details = window.findChild<qinghe::NameDetailWindow*>();
        details->resize(876, 640);
        const std::pair<int, const char*> tabs[] = {{0, "report"}, {3, "character"}, {4, "surname"}};
        for (const auto& [tab, name] : tabs) {
            details->高级选择夹1->setCurrentIndex(tab == 4 ? 5 : tab);
            QApplication::processEvents();
            details->grab().save(out + QStringLiteral("/%1.png").arg(QLatin1String(name)));
        }
        details->高级选择夹1->setCurrentIndex(0);
        QScrollBar* scroll = details->网页浏览框1->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        QApplication::processEvents();
        details->grab().save(out + QStringLiteral("/report-sound.png"));
        details->close();
        qinghe::DictionaryDialog dictionary(window.database(), programFolder, &window);
        dictionary.编辑框1->setText(QStringLiteral("溪"));
        dictionary.show();
        QApplication::processEvents();
        dictionary.grab().save(out + QStringLiteral("/dictionary.png"));
    }
    if (QAction* item = window.menuBar()->findChild<QAction*>(QStringLiteral("备孕百科"))) item->trigger();
    QApplication::processEvents();
    if (auto* reader = window.findChild<qinghe::ArticleWindow*>(QStringLiteral("QingHeRead")))
        reader->grab().save(out + QStringLiteral("/articles.png"));
    grabResultLists(window, out);
    grabPoetrySteps(window, out);
    grabEnglishNames(window, out);
    grabNameLists(window, out);
    window.showPage(qinghe::PageModeSelection);
    window.close();
    return 0;
}
