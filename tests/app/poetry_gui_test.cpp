// The poetry page in the real window, on the built database: poet, poem, preview, grid and the
// names, each poem read by its row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolTip>
#include <filesystem>

#include "generate/gui/generation_controller.hpp"
#include "generate/gui/poetry_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"
#include "main_window_harness.hpp"
#include "reports/gui/name_detail_window.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;
using testing::waitFor;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class PoetryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
        h.find<QLineEdit>("编辑框_姓氏")->setText(u("李"));
        h.find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);  // 二字
        h.find<QRadioButton>("单选框_诗词起名")->click();
        h.find<QPushButton>("按钮_起名")->click();
    }
    void TearDown() override { h.close(); }

    PoetryPage& page() { return *h.window().poetryPage; }
    TextListModel* poets() { return qobject_cast<TextListModel*>(page().超级列表框_诗人列表->model()); }
    TextListModel* poems() { return qobject_cast<TextListModel*>(page().超级列表框_诗词残->model()); }
    std::string cell(TextListModel* list, int row) { return gbkToUtf8(list->rows().at(static_cast<size_t>(row))[1]); }
    // Selects the row of the list whose second column is text; false when there is none.
    bool select(QTableView* view, const char* text) {
        auto* list = qobject_cast<TextListModel*>(view->model());
        for (int r = 0; r < list->rowCount(); ++r) {
            if (cell(list, r) == text) {
                view->selectRow(r);
                return true;
            }
        }
        return false;
    }
    void choosePoem(const char* poet, const char* title) {
        page().编辑框_诗人筛选->setText(u(poet));
        ASSERT_TRUE(select(page().超级列表框_诗人列表, poet)) << poet;
        ASSERT_TRUE(select(page().超级列表框_诗词残, title)) << title;
    }
    QString preview() { return page().网页浏览框1->toPlainText(); }

    MainWindowHarness h{true, QINGHE_BUILT_DATABASE};
};

TEST_F(PoetryWindowTest, TheBookOfSongsLeadsWithGuanJu) {
    EXPECT_EQ(h.window().currentPage(), PagePoetry);
    EXPECT_EQ(page().高级选择夹2->currentIndex(), 0);
    EXPECT_GE(poets()->rowCount(), 5000);
    EXPECT_EQ(cell(poets(), 0), "诗经");
    EXPECT_EQ(cell(poems(), 0), "国风·周南·关雎");
    EXPECT_TRUE(preview().startsWith(u("诗经:国风·周南·关雎\n\n关关雎鸠，在河之洲。\n窈窕淑女，君子好逑。\n"))) << preview().toStdString();

    // The filters: poets whose names hold 李; poems whose title or text holds a word.
    page().编辑框_诗人筛选->setText(u("李"));
    for (int r = 0; r < poets()->rowCount(); ++r) EXPECT_NE(cell(poets(), r).find("李"), std::string::npos);
    EXPECT_GT(poets()->rowCount(), 50);
    ASSERT_TRUE(select(page().超级列表框_诗人列表, "李白"));
    page().编辑框_诗词筛选->setText(u("疑是地上霜"));
    ASSERT_EQ(poems()->rowCount(), 1);
    EXPECT_EQ(cell(poems(), 0), "静夜思");
    EXPECT_TRUE(preview().contains(u("疑是地上霜")));
    // A page with a character outside GB2312 is read in its own charset.
    page().编辑框_诗人筛选->setText(u("诗经"));
    page().编辑框_诗词筛选->setText(u("駉"));
    ASSERT_TRUE(select(page().超级列表框_诗词残, "鲁颂·駉之什·駉"));
    EXPECT_TRUE(preview().contains(u("駉駉牡马"))) << preview().toStdString();
}

TEST_F(PoetryWindowTest, PoemsThatShareATitleShowEachItsOwnText) {
    const std::pair<const char*, const char*> poems[] = {{"李白", "君不见黄河之水天上来"}, {"李贺", "琉璃钟"}};
    for (const auto& [poet, opening] : poems) {
        choosePoem(poet, "将进酒");
        EXPECT_TRUE(preview().startsWith(u(poet) + u(":将进酒"))) << poet;
        EXPECT_TRUE(preview().contains(u(opening))) << poet;
        page().按钮2->click();
        ASSERT_FALSE(page().gridBoxes().empty());
        EXPECT_EQ(page().gridBoxes()[0]->text(), u(opening).left(1)) << poet;
    }
}

TEST_F(PoetryWindowTest, TickedCharactersOfDuFusPoemGiveNamesBestFirst) {
    choosePoem("杜甫", "春夜喜雨");
    page().按钮2->click();
    EXPECT_EQ(page().高级选择夹2->currentIndex(), 1);
    const auto& boxes = page().gridBoxes();
    ASSERT_EQ(boxes.size(), 40u);  // eight lines of five, without their commas and full stops
    EXPECT_EQ(boxes[0]->text(), u("好"));
    EXPECT_EQ(boxes[14]->y(), boxes[0]->y());  // fifteen a row
    EXPECT_EQ(boxes[15]->x(), boxes[0]->x());
    EXPECT_EQ(boxes[15]->y(), boxes[0]->y() + boxes[0]->height());
    page().按钮3->click();
    EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isChecked(); }));
    page().按钮4->click();
    for (int i : {0, 1, 2, 3}) boxes[static_cast<size_t>(i)]->setChecked(true);  // 好 雨 知 时

    page().按钮_诗词起名->click();
    ASSERT_TRUE(waitFor([&] { return !h.window().generation().jobRunning() && h.window().generation().currentWindow() == nullptr; }));
    EXPECT_EQ(page().高级选择夹2->currentIndex(), 2);
    NameListModel* names = nameListModelOf(page().超级列表框_诗名列表);
    ASSERT_EQ(names->rowCount(), 16);  // 好 雨 知 时, each with each
    for (int r = 0; r < names->rowCount(); ++r) {
        const NameListRow& row = names->row(static_cast<size_t>(r));
        EXPECT_EQ(row.columns[ColNumber], std::to_string(r + 1));
        if (r) {
            EXPECT_GE(std::stoi(names->row(static_cast<size_t>(r - 1)).columns[ColScore]), std::stoi(row.columns[ColScore]));
        }
    }

    // The verse a name comes from, as the list shows it over the name.
    std::optional<PoemNameSource> source = h.window().generation().poetry().nameSource(gbk("时雨"));
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(gbkToUtf8(source->title), "春夜喜雨");
    EXPECT_EQ(gbkToUtf8(source->verse), "好雨知时节，当春乃发生。");
    QTableView* list = page().超级列表框_诗名列表;
    list->show();
    const QRect cellRect = list->visualRect(list->model()->index(0, ColName));
    QHelpEvent tip(QEvent::ToolTip, cellRect.center(), list->viewport()->mapToGlobal(cellRect.center()));
    QApplication::sendEvent(list->viewport(), &tip);
    EXPECT_TRUE(QToolTip::text().startsWith(u("《春夜喜雨》："))) << QToolTip::text().toStdString();

    // The report of a name from the poem says where it comes from.
    emit list->doubleClicked(list->model()->index(0, ColName));
    auto* details = h.window().findChild<NameDetailWindow*>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->windowTitle().endsWith(u("出自《春夜喜雨》"))) << details->windowTitle().toStdString();
    details->close();
}

TEST_F(PoetryWindowTest, ALongPoemsGridScrolls) {
    choosePoem("楚辞", "离骚");
    page().按钮2->click();
    QApplication::processEvents();
    auto* scroll = h.find<QScrollArea>("诗词字符滚动区");
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(page().gridBoxes().size(), 2000u);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->ensureWidgetVisible(page().gridBoxes().back());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->maximum());
}

TEST_F(PoetryWindowTest, UsingNoPoemAsksForOneAndEmptiesTheGrid) {
    choosePoem("杜甫", "春夜喜雨");
    page().按钮2->click();
    ASSERT_FALSE(page().gridBoxes().empty());
    page().编辑框_诗词筛选->setText(u("无此诗句龘"));
    EXPECT_EQ(poems()->rowCount(), 0);
    EXPECT_TRUE(preview().isEmpty());
    bool seen = testing::withModalBox([&] { page().按钮2->click(); }, [](QMessageBox& box) {
        EXPECT_EQ(box.text(), u("请选择一首诗词"));
        EXPECT_EQ(box.windowTitle(), u("提示"));
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(page().gridBoxes().empty());
}

TEST_F(PoetryWindowTest, APreviewThatCannotBeWrittenIsSaidAndNotShown) {
    const QString file = h.window().generation().poetry().previewFile();
    ASSERT_TRUE(file.startsWith(h.window().programFolder()));
    std::filesystem::remove(toPath(file));
    std::filesystem::create_directories(toPath(file) / "blocked");  // a folder where the page would go
    bool seen = testing::withModalBox([&] { page().超级列表框_诗词残->selectRow(1); }, [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), u("无法写入文件：") + file);
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(preview().isEmpty());
}

}  // namespace
}  // namespace qinghe
