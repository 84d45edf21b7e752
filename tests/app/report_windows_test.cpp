// The reports in the real window: the name detail window opened from the result lists, the saved
// names and the scoring tab, the scoring tab itself, and the dictionary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/saved_names_page.hpp"
#include "generate/gui/generation_controller.hpp"
#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "main_window_harness.hpp"
#include "reports/gui/dictionary_dialog.hpp"
#include "reports/gui/name_detail_window.hpp"
#include "reports/gui/scoring_page.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;
using testing::waitFor;
using testing::withModalBox;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class ReportWindowsTest : public ::testing::Test {
protected:
    explicit ReportWindowsTest(const std::filesystem::path& database = {}) : h(true, database) {}
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
        h.find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);  // 二字
    }
    void TearDown() override { h.close(); }

    QingHeMain& w() { return h.window(); }
    NameListModel* list(const char* name) { return nameListModelOf(h.find<QTableView>(name)); }
    NameDetailWindow* details() { return w().findChild<NameDetailWindow*>(); }
    std::filesystem::path dataFolder() { return toPath(w().programFolder()) / "data"; }

    // A combination run for a surname over the given characters; the list holds every pair.
    void combine(const char* surname, const char* characters) {
        h.find<QLineEdit>("编辑框_姓氏")->setText(u(surname));
        h.find<QLineEdit>("编辑框_组合的字")->setText(u(characters));
        w().showPage(PageCombination);
        h.find<QPushButton>("按钮_组合起名")->click();
        ASSERT_TRUE(waitFor([&] { return !w().generation().jobRunning() && list("超级列表框_组合列表")->rowCount() > 0; }));
        testing::processEventsFor(50);
    }
    // Double-clicks a row of a list, by its position or by the name its 姓名 column shows.
    void doubleClick(const char* listName, int row) {
        auto* view = h.find<QTableView>(listName);
        const QModelIndex index = view->model()->index(row, ColName);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        testing::processEventsFor(20);
    }
    void doubleClick(const char* listName, const char* name) {
        QAbstractItemModel* model = h.find<QTableView>(listName)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->data(model->index(row, ColName)).toString() == u(name)) return doubleClick(listName, row);
        ADD_FAILURE() << "no row " << name << " in " << listName;
    }
    QStringList visibleTabs(NameDetailWindow* window) {
        QStringList titles;
        for (int i = 0; i < window->高级选择夹1->count(); ++i)
            if (window->高级选择夹1->isTabVisible(i)) titles << window->高级选择夹1->tabText(i);
        return titles;
    }
    std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return gbkToUtf8(text.str());
    }

    MainWindowHarness h;
};

// The high-score list of the built database, for 王.
class HighScoreReportTest : public ReportWindowsTest {
protected:
    HighScoreReportTest() : ReportWindowsTest(QINGHE_BUILT_DATABASE) {}
};

TEST_F(HighScoreReportTest, AResultRowOpensItsPagesAndIsSavedOnce) {
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("王"));
    h.find<QRadioButton>("单选框_高分起名")->click();
    h.find<QPushButton>("按钮_起名")->click();
    NameListModel* names = list("超级列表框_高分起名");
    ASSERT_TRUE(waitFor([&] { return !w().generation().jobRunning() && names->rowCount() > 0; }));
    testing::processEventsFor(50);
    const NameListRow source = names->row(0);
    const QString name = toQString(source.columns[ColName]);
    ASSERT_EQ(name.size(), 3);
    ASSERT_EQ(name[0], u("王")[0]);

    doubleClick("超级列表框_高分起名", 0);
    NameDetailWindow* window = details();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->objectName(), u("QingHeConten"));
    EXPECT_EQ(window->windowTitle(), name + u("姓名详细解释"));
    EXPECT_EQ(visibleTabs(window),
              (QStringList{u("姓名详细解释"), name.mid(0, 1), name.mid(1, 1), name.mid(2, 1), u("姓氏起源")}));
    EXPECT_TRUE(window->网页浏览框1->toPlainText().contains(u("天格5的解析：")));

    NameListModel* saved = list("超级列表框_记录列表");
    ASSERT_EQ(saved->rowCount(), 1);
    EXPECT_EQ(toQString(saved->row(0).columns[ColName]), u("王\r\n") + name.mid(1));
    for (int c = ColSimplifiedStrokes; c < NameListColumnCount; ++c) EXPECT_EQ(saved->row(0).columns[c], source.columns[c]);
    doubleClick("超级列表框_高分起名", 0);
    EXPECT_EQ(saved->rowCount(), 1);
    EXPECT_EQ(w().findChildren<NameDetailWindow*>().size(), 1);  // the open window shows the name again

    // Each tab loads its file when chosen, and again the next time.
    window->高级选择夹1->setCurrentIndex(5);
    EXPECT_TRUE(window->网页浏览框6->toPlainText().contains(u("姓氏起源")));
    window->高级选择夹1->setCurrentIndex(2);
    EXPECT_TRUE(window->网页浏览框3->toPlainText().trimmed().startsWith(name.mid(1, 1)));
    EXPECT_TRUE(window->网页浏览框3->toPlainText().contains(u("通用规范汉字")));
    std::ofstream(dataFolder() / "temp2.html", std::ios::binary) << "<html><body>changed</body></html>";
    window->高级选择夹1->setCurrentIndex(0);
    window->高级选择夹1->setCurrentIndex(2);
    EXPECT_EQ(window->网页浏览框3->toPlainText(), u("changed"));
}

TEST_F(ReportWindowsTest, AResultRowIsSplitByTheSurnameItWasGeneratedWith) {
    combine("李", "明轩");
    NameListModel* saved = list("超级列表框_记录列表");
    for (const char* box : {"欧阳", ""}) {
        h.find<QLineEdit>("编辑框_姓氏")->setText(u(box));
        doubleClick("超级列表框_组合列表", "李明轩");
        ASSERT_NE(details(), nullptr) << box;
        EXPECT_EQ(details()->windowTitle(), u("李明轩姓名详细解释"));
        EXPECT_EQ(visibleTabs(details()).mid(1, 3), (QStringList{u("李"), u("明"), u("轩")}));
        ASSERT_EQ(saved->rowCount(), 1);
        EXPECT_EQ(saved->row(0).columns[ColName], gbk("李\r\n明轩"));
    }
}

TEST_F(ReportWindowsTest, APageThatCannotBeWrittenIsSaidAndNothingOpens) {
    combine("王", "小明");
    // A folder where the page of the second character should go: it cannot be replaced.
    std::filesystem::create_directories(dataFolder() / "temp2.html");
    QString message;
    EXPECT_TRUE(withModalBox([&] { doubleClick("超级列表框_组合列表", "王小明"); },
                             [&](QMessageBox& box) { message = box.text(); }));
    EXPECT_EQ(message, u("无法写入文件：") + QString::fromStdString((dataFolder() / "temp2.html").string()));
    EXPECT_EQ(details(), nullptr);
    EXPECT_EQ(list("超级列表框_记录列表")->rowCount(), 0);
}

TEST_F(ReportWindowsTest, ASavedNameOpensItsPagesAndAddsNothing) {
    const NameListRow row{{"1", gbk("欧阳明"), "22", "40", gbk("土土火"), "32,25,9,40,16", gbk("木土水"), "80"}};
    w().savedNamesPage->addSavedName(row, gbk("欧阳"), gbk("明"));
    w().showPage(PageSavedNames);
    doubleClick("超级列表框_记录列表", "欧阳明");
    ASSERT_NE(details(), nullptr);
    EXPECT_EQ(details()->windowTitle(), u("欧阳明姓名详细解释"));
    EXPECT_EQ(visibleTabs(details()), (QStringList{u("姓名详细解释"), u("欧"), u("阳"), u("明"), u("姓氏起源")}));
    EXPECT_EQ(list("超级列表框_记录列表")->rowCount(), 1);
}

TEST_F(ReportWindowsTest, ScoringAsksForBothPartsAndListsEachNameOnce) {
    w().runToolbarCommand(4);
    ScoringPage* page = w().scoringPage;
    NameListModel* rows = list("超级列表框_评分列表");
    const struct {
        const char* surname;
        const char* given;
        const char* prompt;
    } prompts[] = {{"", "", "请输入姓氏"}, {"", "明", "请输入姓氏"}, {" 　", "明", "请输入姓氏"},
                   {"王", "", "请输入名字"}, {"王", "  ", "请输入名字"},
                   {"ab", "明", "姓氏请输入一到两个汉字。"}, {"12", "明", "姓氏请输入一到两个汉字。"}};
    for (const auto& p : prompts) {
        page->编辑框_评分姓氏->setText(u(p.surname));
        page->编辑框_评分名字->setText(u(p.given));
        QString text, title;
        EXPECT_TRUE(withModalBox([&] { page->按钮_评分->click(); },
                                 [&](QMessageBox& box) {
                                     text = box.text();
                                     title = box.windowTitle();
                                     EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
                                 }));
        EXPECT_EQ(text, u(p.prompt)) << p.surname << "|" << p.given;
        EXPECT_EQ(title, u("提示"));
    }
    EXPECT_EQ(rows->rowCount(), 0);

    const std::pair<const char*, const char*> names[] = {{"王", "小明"}, {"王", "小明"}, {"王", "小红"}, {"欧阳", "明"}};
    for (const auto& [surname, given] : names) {
        page->编辑框_评分姓氏->setText(u(surname));
        page->编辑框_评分名字->setText(u(given));
        page->按钮_评分->click();
    }
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(rows->row(1).columns[ColNumber], "2");
    EXPECT_EQ(rows->row(1).columns[ColName], gbk("王\r\n小红"));
    const NameListRow& ouyang = rows->row(2);
    EXPECT_EQ(ouyang.columns[ColName], gbk("欧阳\r\n明"));
    EXPECT_EQ(ouyang.columns[ColGrids], "32,25,9,40,16");
    EXPECT_EQ(ouyang.columns[ColKangxiStrokes], "40");
    // The report of the last name scored is left in the report file; no window opens.
    EXPECT_NE(readFile(dataFolder() / "temp.html").find("天格-&gt; 32(木)"), std::string::npos);
    EXPECT_EQ(details(), nullptr);

    // A double click opens the row's name, whatever the surname boxes hold.
    page->编辑框_评分姓氏->setText(u("王"));
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("李"));
    doubleClick("超级列表框_评分列表", "欧阳明");
    ASSERT_NE(details(), nullptr);
    EXPECT_EQ(visibleTabs(details()).mid(1, 3), (QStringList{u("欧"), u("阳"), u("明")}));
    EXPECT_EQ(list("超级列表框_记录列表")->rowCount(), 0);

    // Scoring again rewrites the report file; the open window keeps the report it shows.
    const QString shown = details()->网页浏览框1->toPlainText();
    page->编辑框_评分名字->setText(u("亮"));
    page->按钮_评分->click();
    EXPECT_EQ(details()->网页浏览框1->toPlainText(), shown);
}

TEST_F(ReportWindowsTest, TheWindowTakesASourceAndItsToolbarSavesAPdfAndCloses) {
    ASSERT_TRUE(openNameDetails(&w(), h.database(), w().programFolder(), gbk("李"), gbk("明轩"), u("出自《关雎》")));
    NameDetailWindow* window = details();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u("李明轩姓名详细解释 出自《关雎》"));
    EXPECT_EQ(window->size(), QSize(876, 534));
    const QList<QAction*> items = window->工具条1->actions();
    ASSERT_EQ(items.size(), 11);
    for (int position = 0; position < 11; ++position) EXPECT_EQ(items[position]->isSeparator(), position % 2 == 1);
    EXPECT_EQ(items[8]->text(), u("打印"));
    EXPECT_EQ(items[10]->text(), u("关闭"));
    EXPECT_FALSE(items[0]->isEnabled());  // no tab before the report

    EXPECT_EQ(window->pdfFileName(), u("姓名_李明轩.pdf"));
    const std::filesystem::path pdf = dataFolder() / "report.pdf";
    ASSERT_TRUE(window->savePdf(QString::fromStdString(pdf.string())));
    EXPECT_EQ(readFile(pdf).substr(0, 4), "%PDF");

    window->runToolbarCommand(10);
    EXPECT_TRUE(waitFor([&] { return details() == nullptr; }, 2000));
}

TEST_F(ReportWindowsTest, TheDictionaryShowsACharacterInAWindowOfItsOwn) {
    QString caption, dialogTitle, page;
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<DictionaryDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        seen = true;
        dialogTitle = dialog->windowTitle();
        dialog->编辑框1->setText(u("明"));
        dialog->按钮_查询->click();
        if (auto* window = dialog->findChild<CharacterDetailWindow*>()) {
            caption = window->windowTitle();
            page = window->网页浏览框1->toPlainText();
        }
        dialog->reject();
    });
    poll.start();
    w().runToolbarCommand(8);
    ASSERT_TRUE(seen);
    EXPECT_EQ(dialogTitle, u("汉字查询"));
    EXPECT_EQ(caption, u(" 汉字[ 明 ]的详细解释"));
    EXPECT_TRUE(page.trimmed().startsWith(u("明"))) << page.toStdString();
    EXPECT_TRUE(page.contains(u("基本解释")));
    EXPECT_NE(readFile(dataFolder() / "temp.html").find("<title>明</title>"), std::string::npos);
}

}  // namespace
}  // namespace qinghe
