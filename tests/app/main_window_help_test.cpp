// The 帮助 menu: the about box, the manual in its own window, and Qt's texts in Chinese.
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

TEST(MainWindow, AboutBox) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    h.window().menuBar()->findChild<QAction*>(u("关于软件"))->trigger();
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u("AboutUs") && top->isVisible()) about = top;
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->parentWidget(), nullptr);  // not owned by the main window
    EXPECT_EQ(about->windowTitle(), u("关于软件"));
    EXPECT_EQ(about->size(), QSize(473, 246));
    EXPECT_EQ(about->findChild<QLabel*>(u("图片框1"))->size(), QSize(152, 152));
    EXPECT_TRUE(about->findChild<QLabel*>(u("透明标签1"))->text().contains(u("青禾专业取名软件")));
    EXPECT_EQ(about->findChild<QLabel*>(u("透明标签3"))->text(), u("版本：V2014.09"));
    const QString credits = about->findChild<QLabel*>(u("透明标签2"))->text();
    for (const char* source : {"Unihan", "Unicode", "OpenCC", "Apache-2.0", "chinese-poetry", "cnchar-data", "MIT"})
        EXPECT_TRUE(credits.contains(u(source))) << source;
    // A second choice brings the same box forward.
    h.window().showAbout();
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        open += top->objectName() == u("AboutUs") && top->isVisible();
    EXPECT_EQ(open, 1);
    // Escape closes it, and so does its 确定 button.
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    h.window().showAbout();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u("AboutUs") && top->isVisible()) about = top;
    auto* ok = about->findChild<QPushButton*>(u("按钮_确定"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), u("确定"));
    ok->click();
    EXPECT_FALSE(about->isVisible());
}

TEST(MainWindow, QtsOwnButtonsSpeakChinese) {
    QMessageBox box(QMessageBox::Information, u("提示"), u("x"), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), u("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), u("取消"));
}

TEST(MainWindow, HelpOpensTheManualInAWindowOfItsOwn) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    auto helpWindow = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u("QingHeHelp") && top->isVisible()) return top;
        return static_cast<QWidget*>(nullptr);
    };
    // Without the manual the window says where it looked.
    h.window().menuBar()->findChild<QAction*>(u("使用帮助"))->trigger();
    QWidget* help = helpWindow();
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<QTextBrowser*>(u("网页浏览框_帮助"));
    EXPECT_TRUE(browser->toPlainText().contains(u("找不到使用手册"))) << browser->toPlainText().toStdString();
    help->close();
    testing::processEventsFor(20);

    QDir().mkpath(QFileInfo(h.window().helpFile()).path());
    QFile manual(h.window().helpFile());
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("<html><body><h1>\xe9\x9d\x92\xe7\xa6\xbe</h1><p><a href='#b'>b</a></p></body></html>");
    manual.close();
    h.window().openHelp();
    help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->findChild<QTextBrowser*>(u("网页浏览框_帮助"))->toPlainText().startsWith(u("青禾")));
    help->close();
}

TEST(MainWindow, HelpFileIsTheManualBesideTheProgram) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    EXPECT_TRUE(h.window().helpFile().endsWith(u("/Help/用户手册.html")));
    EXPECT_TRUE(h.window().helpFile().startsWith(h.window().programFolder()));
}

}  // namespace
}  // namespace qinghe
