// 用字设置 and the tools of the name lists, driven through the real widgets: the dialog and its
// settings across a restart, sorting by a header click, the filter box and the count in the
// group's title, the menu of a result row, and the status bar after a job that kept characters
// out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/saved_names_page.hpp"
#include "generate/gui/character_settings_dialog.hpp"
#include "generate/gui/generation_controller.hpp"
#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "reports/gui/name_detail_window.hpp"
#include "main_window_harness.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;
using testing::processEventsFor;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs action, which opens the modal dialog 用字设置, and hands the dialog to work before it
// closes (work clicks 确定 or 取消). Returns false when no dialog came up.
bool withSettingsDialog(const std::function<void()>& action, const std::function<void(CharacterSettingsDialog&)>& work) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<CharacterSettingsDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            seen = true;
            work(*dialog);
            if (dialog->isVisible()) dialog->reject();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

TEST(NameLists, CharacterSettingsSurviveARestart) {
    std::string written;
    {
        MainWindowHarness h;
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(withSettingsDialog([&] { h.find<QAction>("用字设置")->trigger(); }, [](CharacterSettingsDialog& d) {
            EXPECT_TRUE(d.选择框_避开寓意不好的字->isChecked());  // the defaults
            EXPECT_TRUE(d.选择框_同分时按用字排序->isChecked());
            d.编辑框_不用的字->setText(u("伟 强"));
            d.选择框_避开寓意不好的字->setChecked(false);
            d.编辑框_长辈名讳->setText(u("建国 秀英"));
            d.选择框_同音也避开->setChecked(true);
            d.选择框_不用生僻字->setChecked(true);
            d.编辑框_必须包含的字->setText(u("明"));
            d.选择框_同分时按用字排序->setChecked(false);
            d.选择框_音律不佳的不列出->setChecked(true);
            d.按钮_用字确定->click();
        }));
        EXPECT_EQ(h.window().characterSettings().elderNames, gbk("建国 秀英"));
        h.close();
        written = h.readSettings();
    }
    MainWindowHarness h;
    h.writeSettings(written);
    ASSERT_TRUE(h.start());
    CharacterSettings expected;
    expected.excluded = gbk("伟 强");
    expected.avoidUnfortunate = false;
    expected.elderNames = gbk("建国 秀英");
    expected.avoidElderSound = true;
    expected.commonOnly = true;
    expected.mustContain = gbk("明");
    expected.orderByLikeness = false;
    expected.dropPoorSound = true;
    EXPECT_TRUE(h.window().characterSettings() == expected);
    // The dialog of a page shows them; 取消 changes nothing.
    ASSERT_TRUE(withSettingsDialog([&] { h.find<QPushButton>("按钮_高分用字")->click(); }, [](CharacterSettingsDialog& d) {
        EXPECT_EQ(d.编辑框_长辈名讳->text(), u("建国 秀英"));
        EXPECT_TRUE(d.选择框_音律不佳的不列出->isChecked());
        d.按钮_用字默认->click();
        EXPECT_TRUE(d.选择框_避开寓意不好的字->isChecked());
        d.按钮_用字取消->click();
    }));
    EXPECT_TRUE(h.window().characterSettings() == expected);
}

class SavedNamesList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
        view = h.find<QTableView>("超级列表框_记录列表");
        const char* names[][3] = {{"李", "明轩", "95"}, {"张", "小红", "80"}, {"王", "明", "100"}, {"欧阳", "安", "9"}};
        for (const auto& [surname, given, score] : names)
            h.window().savedNamesPage->addSavedName({{"", "", "", "", "", "", "", score}}, gbk(surname), gbk(given));
        view->show();
    }
    // The names the list shows, top to bottom.
    QStringList shown() const {
        QStringList names;
        for (int r = 0; r < view->model()->rowCount(); ++r) names << view->model()->index(r, ColName).data().toString();
        return names;
    }
    void clickHeader(int column) {
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    MainWindowHarness h;
    QTableView* view = nullptr;
};

TEST_F(SavedNamesList, AHeaderClickSortsNumbersAsNumbersAndASecondReverses) {
    clickHeader(ColScore);
    EXPECT_EQ(shown(), (QStringList{u("欧阳安"), u("张小红"), u("李明轩"), u("王明")}));
    clickHeader(ColScore);
    EXPECT_EQ(shown(), (QStringList{u("王明"), u("李明轩"), u("张小红"), u("欧阳安")}));
    // A double click on a sorted row opens the name on that row.
    clickHeader(ColScore);
    const int row = nameListRowOf(view, view->model()->index(0, ColName));
    EXPECT_EQ(gbkToUtf8(nameListModelOf(view)->row(static_cast<size_t>(row)).columns[ColName]), "欧阳\r\n安");
}

TEST_F(SavedNamesList, TheFilterBoxKeepsNamesByCharactersOrInitialsAndTheTitleCounts) {
    auto* filter = h.find<QLineEdit>("筛选框_超级列表框_记录列表");
    ASSERT_NE(filter, nullptr);
    auto* group = qobject_cast<QGroupBox*>(view->parentWidget());
    ASSERT_NE(group, nullptr);
    const struct {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"明", {u("李明轩"), u("王明")}},
        {"mx", {u("李明轩")}},
        {"LM", {u("李明轩")}},
        {"王m", {u("王明")}},
        {"x", {u("李明轩"), u("张小红")}},
        {"明红", {}},
        {"", {u("李明轩"), u("张小红"), u("王明"), u("欧阳安")}},
    };
    for (const auto& c : cases) {
        filter->setText(u(c.typed));
        EXPECT_EQ(shown(), c.names) << c.typed;
    }
    filter->setText(u("明"));
    processEventsFor(250);
    EXPECT_TRUE(group->title().endsWith(u("共 4 个，筛出 2 个"))) << group->title().toStdString();
    filter->clear();
    processEventsFor(250);
    EXPECT_TRUE(group->title().endsWith(u("共 4 个"))) << group->title().toStdString();
}

// A combination job on the small database: its rows' menu, and the count of the characters
// that 不用的字 kept out in the status bar.
TEST(NameLists, AResultRowsMenuSavesCopiesAndOpensAndTheStatusBarCountsWhatWasKeptOut) {
    MainWindowHarness h;
    ASSERT_TRUE(h.start());
    ASSERT_TRUE(h.waitForDatabase());
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("李"));
    h.find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);  // 二字
    h.window().characterSettings().excluded = gbk("轩");
    h.find<QLineEdit>("编辑框_组合的字")->setText(u("明亮轩"));
    h.find<QPushButton>("按钮_组合起名")->click();
    auto* view = h.find<QTableView>("超级列表框_组合列表");
    QElapsedTimer timer;
    timer.start();
    while ((h.window().generation().jobRunning() || view->model()->rowCount() == 0) && timer.elapsed() < 20000)
        processEventsFor(20);
    ASSERT_EQ(view->model()->rowCount(), 4);  // 明明 明亮 亮明 亮亮
    auto* keptOut = h.find<QLabel>("标签_用字排除");
    EXPECT_TRUE(keptOut->isVisible());
    EXPECT_EQ(keptOut->text(), u("已按用字设置排除 1 个字"));

    view->show();
    QMenu* menu = h.window().generation().resultMenu();
    auto choose = [&](const char* action) {
        const QRect cell = view->visualRect(view->model()->index(0, ColName));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(view->viewport(), &rightClick);
        ASSERT_TRUE(menu->isVisible());
        menu->findChild<QAction*>(QString::fromUtf8(action))->trigger();
        menu->hide();
    };
    const QString first = view->model()->index(0, ColName).data().toString();
    choose("收藏");
    NameListModel* saved = nameListModelOf(h.find<QTableView>("超级列表框_记录列表"));
    ASSERT_EQ(saved->rowCount(), 1);
    EXPECT_EQ(toQString(saved->row(0).columns[ColName]).remove(u("\r\n")), first);
    choose("复制名字");
    EXPECT_EQ(QApplication::clipboard()->text(), first);
    choose("查看详细解释");
    auto* details = h.window().findChild<NameDetailWindow*>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->windowTitle().contains(first)) << details->windowTitle().toStdString();
    details->close();
    EXPECT_EQ(menu->actions().size(), 3);
}

}  // namespace
}  // namespace qinghe
