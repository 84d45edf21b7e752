// Generation in the real window, on the built database: the control states around a job, pause
// and continue, the start requests of the modes and the 设置辈份 dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QStatusBar>
#include <QTimer>

#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "generate/gui/generation_char_dialog.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/qt_generation_window.hpp"
#include "main_window_harness.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;
using testing::nextModalBox;
using testing::waitFor;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class GenerationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
        h.find<QLineEdit>("编辑框_姓氏")->setText(u("李"));
        h.find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);  // 二字
    }
    void TearDown() override { h.close(); }

    QPushButton* button(const char* name) { return h.find<QPushButton>(name); }
    NameListModel* list(const char* name) { return nameListModelOf(h.find<QTableView>(name)); }
    QAction* modeSelection() { return h.window().toolbarButtons[0]; }
    void choose(const char* mode) { h.find<QRadioButton>(mode)->click(); }

    MainWindowHarness h{true, QINGHE_BUILT_DATABASE};
};

TEST_F(GenerationWindowTest, HighScoreJobSetsItsControls) {
    choose("单选框_高分起名");
    button("按钮_起名")->click();
    EXPECT_EQ(h.window().currentPage(), PageHighScore);
    ASSERT_TRUE(waitFor([&] { return !modeSelection()->isEnabled() || list("超级列表框_高分起名")->rowCount() == 10000; }));

    ASSERT_TRUE(waitFor([&] { return modeSelection()->isEnabled() && h.window().commandMenuItems[0]->isEnabled() &&
                                     button("按钮_高分导出")->isEnabled() && !h.window().generation().jobRunning(); }));
    // The job is over: it cannot be paused, its list can be exported and made again.
    EXPECT_FALSE(button("按钮_高分暂停")->isEnabled());
    EXPECT_EQ(button("按钮_高分暂停")->text(), u("暂停"));
    NameListModel* names = list("超级列表框_高分起名");
    EXPECT_EQ(names->rowCount(), 10000);
    EXPECT_EQ(names->row(0).columns[ColNumber], "1");
    EXPECT_GE(std::stoi(names->row(0).columns[ColScore]), std::stoi(names->row(9999).columns[ColScore]));
    EXPECT_TRUE(button("按钮_再生成一次")->isEnabled());

    // The same surname again only shows the names already there.
    std::string first = names->row(0).columns[ColName];
    h.window().showPage(PageModeSelection);
    button("按钮_起名")->click();
    testing::processEventsFor(100);
    EXPECT_EQ(h.window().currentPage(), PageHighScore);
    EXPECT_EQ(names->row(0).columns[ColName], first);

    // Message boxes (the notice of one-character names, a desktop without a text editor) are
    // answered as they come.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
    });
    closer.start();

    // Another name length makes a new list: every name now has one given character.
    h.find<QComboBox>("组合框_名字个数")->setCurrentIndex(0);  // 一字
    h.window().showPage(PageModeSelection);
    button("按钮_起名")->click();
    ASSERT_TRUE(waitFor([&] { return names->rowCount() > 0 && !h.window().generation().jobRunning() &&
                                     button("按钮_高分导出")->isEnabled(); }));
    for (const NameListRow& row : names->rows()) ASSERT_EQ(row.columns[ColName].size(), 4u) << gbkToUtf8(row.columns[ColName]);

    // The export says where the list went (and, where no program opens text files, says so).
    button("按钮_高分导出")->click();
    closer.stop();
    EXPECT_TRUE(h.window().状态条1->currentMessage().startsWith(u("已导出 %1 个名字到 ").arg(names->rowCount())))
        << h.window().状态条1->currentMessage().toStdString();
    EXPECT_TRUE(h.window().状态条1->currentMessage().endsWith(u("/NameList.txt")));
}

TEST_F(GenerationWindowTest, SurnameWithoutChineseIsRefused) {
    for (const char* surname : {"ab", "12", "李a", "，李"}) {  // the box holds two characters at most
        h.find<QLineEdit>("编辑框_姓氏")->setText(u(surname));
        choose("单选框_高分起名");
        bool seen = testing::withModalBox([&] { button("按钮_起名")->click(); }, [](QMessageBox& box) {
            EXPECT_EQ(box.text(), u("姓氏请输入一到两个汉字。"));
            EXPECT_EQ(box.windowTitle(), u("提示"));
        });
        EXPECT_TRUE(seen) << surname;
        EXPECT_EQ(h.window().currentPage(), PageModeSelection);
    }
}

TEST_F(GenerationWindowTest, SuperAuspiciousPreparesItsPageThenPausesAndContinues) {
    choose("单选框_超吉起名");
    button("按钮_起名")->click();
    EXPECT_EQ(h.window().currentPage(), PageSuperAuspicious);
    testing::processEventsFor(50);
    EXPECT_EQ(list("超级列表框_超吉起名")->rowCount(), 0);
    EXPECT_TRUE(h.find<QCheckBox>("选择框_所有字必带五行")->isChecked());
    EXPECT_FALSE(h.find<QCheckBox>("选择框_第二个字五行限定")->isEnabled());

    const auto& rows = list("超级列表框_超吉起名")->rows();
    auto filled = [&] {
        return std::count_if(rows.begin(), rows.end(), [](const NameListRow& r) { return !r.columns[ColNumber].empty(); });
    };
    button("按钮_超吉生成")->click();
    // The set-up disables the page's three buttons; the first listed name enables the pause
    // button again.
    ASSERT_TRUE(waitFor([&] { return !button("按钮_超吉导出")->isEnabled() && !button("按钮_超吉暂停")->isEnabled(); }));
    EXPECT_FALSE(button("按钮_超吉生成")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return button("按钮_超吉暂停")->isEnabled() && rows.size() == 100001u && filled() > 0; }));

    // A paused job keeps its unfilled rows.
    button("按钮_超吉暂停")->click();
    EXPECT_EQ(button("按钮_超吉暂停")->text(), u("继续"));
    EXPECT_TRUE(modeSelection()->isEnabled());
    EXPECT_FALSE(h.window().commandMenuItems[0]->isEnabled());
    EXPECT_TRUE(button("按钮_超吉导出")->isEnabled());
    ASSERT_EQ(rows.size(), 100001u);
    // The pause takes effect before the job's next candidate: the one it was scoring may still
    // be listed, nothing after it.
    auto before = filled();
    testing::processEventsFor(100);
    EXPECT_LE(filled() - before, 1);
    button("按钮_超吉暂停")->click();
    EXPECT_EQ(button("按钮_超吉暂停")->text(), u("暂停"));
    EXPECT_FALSE(button("按钮_超吉导出")->isEnabled());

    ASSERT_TRUE(waitFor([&] { return button("按钮_超吉导出")->isEnabled() && h.window().commandMenuItems[0]->isEnabled() &&
                                     !h.window().generation().jobRunning(); }, 60000));
    EXPECT_TRUE(button("按钮_超吉生成")->isEnabled());
    EXPECT_FALSE(button("按钮_超吉暂停")->isEnabled());  // a finished job cannot be paused
    EXPECT_EQ(button("按钮_超吉暂停")->text(), u("暂停"));
    EXPECT_GT(list("超级列表框_超吉起名")->rowCount(), 1000);
}

TEST_F(GenerationWindowTest, ClassicNamesFillTheirPage) {
    choose("单选框_经典起名");
    button("按钮_起名")->click();
    ASSERT_TRUE(waitFor([&] { return !h.find<QPlainTextEdit>("编辑框_经典名字")->toPlainText().isEmpty(); }));
    EXPECT_EQ(h.window().currentPage(), PageClassic);
    QString text = h.find<QPlainTextEdit>("编辑框_经典名字")->toPlainText();
    EXPECT_TRUE(text.startsWith(u("李")));
    EXPECT_EQ(text.count(u("李")) >= 2900, true);  // of 2,910: a few hold an unfortunate character

    // 欧阳 names stand in columns a row wide, never wrapped: 14 names and 14 tabs a line.
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("欧阳"));
    h.window().showPage(PageModeSelection);
    button("按钮_起名")->click();
    auto* box = h.find<QPlainTextEdit>("编辑框_经典名字");
    ASSERT_TRUE(waitFor([&] { return box->toPlainText().startsWith(u("欧阳")) && !h.window().generation().jobRunning(); }));
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    const QString firstLine = box->toPlainText().section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(firstLine.count(u("欧阳")), 14);
    EXPECT_EQ(firstLine.count(QLatin1Char('\t')), 14);
    EXPECT_GE(box->tabStopDistance(), box->fontMetrics().horizontalAdvance(u("欧阳欧阳")));
}

TEST_F(GenerationWindowTest, EmptySurnameIsRefused) {
    h.find<QLineEdit>("编辑框_姓氏")->clear();
    choose("单选框_高分起名");
    bool seen = testing::withModalBox([&] { button("按钮_起名")->click(); }, [](QMessageBox& box) {
        EXPECT_EQ(box.text(), u("请输入姓氏!"));
        EXPECT_EQ(box.windowTitle(), u("提示"));
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(h.window().currentPage(), PageModeSelection);
}

TEST_F(GenerationWindowTest, GenerationCharacterDialogSetsAndCancels) {
    auto dialogAction = [&](const std::function<void(GenerationCharDialog&)>& act) {
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<GenerationCharDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        QTest::mouseClick(h.find<QLabel>("标签_设置辈份"), Qt::LeftButton);
    };
    dialogAction([](GenerationCharDialog& d) {
        d.单选框_设置第二个字->setChecked(true);
        d.编辑框_第二个字->setText(u("德"));
        d.按钮_辈份确定->click();
    });
    EXPECT_TRUE(h.window().generationChar().enabled);
    EXPECT_EQ(h.window().generationChar().character(), gbk("德"));
    EXPECT_TRUE(h.find<QLabel>("标签_设置辈份")->styleSheet().contains("255, 0, 0"));

    dialogAction([](GenerationCharDialog& d) {
        EXPECT_TRUE(d.单选框_设置第二个字->isChecked());
        EXPECT_EQ(d.编辑框_第二个字->text(), u("志"));  // the boxes always start with 志 and 强
        d.按钮_辈份取消->click();
    });
    EXPECT_FALSE(h.window().generationChar().enabled);
    EXPECT_TRUE(h.find<QLabel>("标签_设置辈份")->styleSheet().contains("96, 96, 96"));
}

TEST_F(GenerationWindowTest, FinishedJobsLeaveNoWindowBehind) {
    h.find<QLineEdit>("编辑框_组合的字")->setText(u("明亮轩"));
    for (int run = 0; run < 3; ++run) {
        button("按钮_组合起名")->click();
        ASSERT_TRUE(waitFor([&] { return list("超级列表框_组合列表")->rowCount() > 0 && !h.window().generation().jobRunning() &&
                                         h.window().generation().currentWindow() == nullptr; }));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(h.window().findChildren<QtGenerationWindow*>().isEmpty());
}

TEST(GenerationWindowWithoutDatabase, StartSaysTheDatabaseDidNotLoad) {
    MainWindowHarness h(false);
    ASSERT_TRUE(h.start());
    ASSERT_TRUE(waitFor([&] { return h.window().loadStatus().state() == LoadStatus::State::Failed; }));
    h.find<QLineEdit>("编辑框_姓氏")->setText(u("李"));
    h.find<QRadioButton>("单选框_高分起名")->click();
    h.find<QPushButton>("按钮_起名")->click();
    EXPECT_TRUE(nextModalBox([](QMessageBox& box) {
        EXPECT_EQ(box.text(), u("数据库未能加载，无法起名。"));
        EXPECT_EQ(box.windowTitle(), u("提示"));
    }));
    EXPECT_TRUE(waitFor([&] { return h.window().toolbarButtons[0]->isEnabled() && !h.window().generation().jobRunning(); }));
    EXPECT_EQ(nameListModelOf(h.find<QTableView>("超级列表框_高分起名"))->rowCount(), 0);
    h.close();
}

}  // namespace
}  // namespace qinghe
