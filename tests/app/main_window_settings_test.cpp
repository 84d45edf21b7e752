// The main window's settings and saved names, and the limits of its text boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "app/saved_names_page.hpp"
#include "app/skin_counter.hpp"
#include "bazi/gui/bazi_page.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/result_pages.hpp"
#include "main_window_harness.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

std::string settingsText(const std::string& bodyUtf8) { return gbk("[设置]\r\n" + bodyUtf8); }

TEST(MainWindow, SettingsRestoreTheSexAndNameLengthByTheirRules) {
    struct Case {
        const char* sex;
        const char* length;
        const char* expectedSex;
        const char* expectedLength;
    };
    const Case cases[] = {
        {"5", "2", "女", "一字"}, {"0", "1", "男", "二字"}, {"1", "0", "女", "一字"},
        {"", "", "男", "一字"},   {"abc", "1x", "男", "二字"}};
    for (const Case& c : cases) {
        MainWindowHarness h;
        h.writeSettings(settingsText(std::string("姓氏=欧阳\r\n性别=") + c.sex + "\r\n名字个数=" + c.length +
                                     "\r\n组合的字=明亮\r\n英文名字=小明\r\n评分名字=思远\r\n"));
        ASSERT_TRUE(h.start());
        EXPECT_EQ(h.find<QComboBox>("组合框_性别")->currentText(), u(c.expectedSex)) << c.sex;
        EXPECT_EQ(h.find<QComboBox>("组合框_名字个数")->currentText(), u(c.expectedLength)) << c.length;
        EXPECT_EQ(h.find<QLineEdit>("编辑框_姓氏")->text(), u("欧阳"));
        EXPECT_EQ(h.find<QLineEdit>("编辑框_组合的字")->text(), u("明亮"));
        EXPECT_EQ(h.find<QLineEdit>("编辑框_英文名字")->text(), u("小明"));
        EXPECT_EQ(h.find<QLineEdit>("编辑框_评分名字")->text(), u("思远"));
        // Restored after the start-up reading: the surname of the last run made no list yet.
        EXPECT_FALSE(h.window().generation().listMatchesInputs(GenerationMode::HighScore));
        EXPECT_FALSE(h.window().generation().listMatchesInputs(GenerationMode::SuperAuspicious));
    }
}

TEST(MainWindow, ClosingWritesTheSettingsInOrder) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("李"));
    h.find<QComboBox>("组合框_性别")->setCurrentText(u("女"));
    h.find<QComboBox>("组合框_名字个数")->setCurrentText(u("二字"));
    h.find<QLineEdit>("编辑框_组合的字")->setText(u("明亮"));
    h.find<QLineEdit>("编辑框_英文名字")->setText(u("安"));
    h.find<QLineEdit>("编辑框_评分名字")->setText(u("小红"));
    h.close();
    EXPECT_EQ(h.readSettings(), settingsText("姓氏=李\r\n性别=1\r\n名字个数=1\r\n组合的字=明亮\r\n"
                                             "英文名字=安\r\n评分名字=小红\r\n名字记录=\r\n"
                                             "不用的字=\r\n避开寓意不好的字=1\r\n长辈名讳=\r\n同音也避开=0\r\n"
                                             "不用生僻字=0\r\n名字必须包含=\r\n同分时按用字排序=1\r\n"
                                             "音律不佳的不列出=0\r\n"));
}

TEST(MainWindow, ExitMenuItemRunsTheShutDown) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("王"));
    h.window().menuBar()->findChild<QAction*>(u("退出程序"))->trigger();
    EXPECT_FALSE(h.window().isVisible());
    EXPECT_FALSE(h.window().database().isOpen());
    EXPECT_NE(h.readSettings().find(gbk("姓氏=王")), std::string::npos);
}

TEST(MainWindow, SavedNamesRoundTripThroughTheSettings) {
    // 亅 ends in the byte of "|"; the record must come back whole.
    const std::string stored =
        "李 明轩;13;16;木火;8,15,11,18,4;金土木;95|欧阳 亅;20;24;土金;33,16,2,18,3;火土木;80|";
    std::string written;
    {
        MainWindowHarness h;
        h.writeSettings(settingsText("名字记录=" + stored + "\r\n"));
        ASSERT_TRUE(h.start());
        NameListModel* model = nameListModelOf(h.find<QTableView>("超级列表框_记录列表"));
        ASSERT_EQ(model->rowCount(), 2);
        EXPECT_EQ(model->data(model->index(0, 0)).toString(), u("1"));
        EXPECT_EQ(model->data(model->index(1, 0)).toString(), u("2"));
        EXPECT_EQ(model->data(model->index(1, 1)).toString(), u("欧阳亅"));
        EXPECT_EQ(toQString(model->row(1).columns[ColName]), u("欧阳\r\n亅"));
        EXPECT_EQ(model->data(model->index(1, 7)).toString(), u("80"));
        EXPECT_EQ(gbkToUtf8(h.window().savedNamesPage->toText()), stored);
        h.close();
        written = gbkToUtf8(h.readSettings());
    }
    EXPECT_NE(written.find("名字记录=" + stored + "\r\n"), std::string::npos);
}

TEST(MainWindow, SavedNamesAddDeleteAndMenu) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    QingHeMain& w = h.window();
    auto* view = h.find<QTableView>("超级列表框_记录列表");
    NameListModel* model = nameListModelOf(view);
    const NameListRow row{{"1", gbk("李明"), "12", "16", gbk("木火"), "8,15,9,16,2", gbk("金土水"), "88"}};
    for (const char* given : {"一", "二", "三", "四", "五"}) w.savedNamesPage->addSavedName(row, gbk("李"), gbk(given));
    w.savedNamesPage->addSavedName(row, gbk("李"), gbk("三"));  // already there
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->row(4).columns[ColScore], "88");
    // The saved names are on the disk at once, before any orderly end.
    EXPECT_NE(h.readSettings().find(gbk("|李 五;")), std::string::npos);

    // Nothing selected: 删除记录 does nothing.
    QAction* remove = h.find<QAction>("删除记录");
    remove->trigger();
    EXPECT_EQ(model->rowCount(), 5);
    view->selectRow(1);
    remove->trigger();
    ASSERT_EQ(model->rowCount(), 4);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(model->data(model->index(r, 0)).toString(), QString::number(r + 1));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), u("李三"));

    // A right click anywhere in the list brings up the pop-up menu.
    w.showPage(PageSavedNames);
    auto* menu = h.find<QMenu>("记录列表菜单");
    const QPoint at(5, view->viewport()->height() - 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &rightClick);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions().size(), 1);
    menu->hide();
}

TEST(MainWindow, TextBoxesTakeOnlyGbkTextOfTheirLength) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    const std::pair<const char*, int> boxes[] = {
        {"编辑框_姓氏", 2}, {"编辑框_评分姓氏", 2}, {"编辑框_评分名字", 4},
        {"编辑框_英文姓氏", 2}, {"编辑框_英文名字", 4}, {"编辑框_组合的字", 100}};
    for (const auto& [name, length] : boxes) {
        auto* box = h.find<QLineEdit>(name);
        box->clear();
        box->insert(u("王😀"));  // refused whole, as typed or pasted
        EXPECT_EQ(box->text(), QString()) << name;
        box->insert(QString(length + 5, QChar(0x660E)));  // 明 beyond the length
        EXPECT_EQ(box->text().size(), length) << name;
        box->clear();
    }
}

}  // namespace
}  // namespace qinghe
