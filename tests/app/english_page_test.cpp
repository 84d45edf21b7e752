// The page 起英文名 in the real window, on the built database: what 生成 refuses, the proposals
// it lists for the name and style, and a double-click that says a name through the dictionary
// service of the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "dictionary_server.hpp"
#include "generate/english_names.hpp"
#include "generate/gui/english_controller.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/name_pronouncer.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"
#include "main_window_harness.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;
using testing::waitFor;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class EnglishPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
        // As a parent comes to the page: 开始起名 in the English mode.
        h.find<QLineEdit>("编辑框_姓氏")->setText(u("张"));
        h.find<QRadioButton>("单选框_起英文名")->click();
        h.find<QPushButton>("按钮_起名")->click();
    }
    void TearDown() override { h.close(); }

    TextListModel& list() { return *static_cast<TextListModel*>(view()->model()); }
    QTableView* view() { return h.find<QTableView>("超级列表框_英文列表"); }
    // 生成, then the rows once the job is over.
    const std::vector<std::vector<std::string>>& generate() {
        h.find<QPushButton>("按钮_英文起名")->click();
        EXPECT_TRUE(waitFor([&] { return !h.window().generation().jobRunning() && !list().rows().empty(); }));
        return list().rows();
    }
    // What the core proposes for the page's inputs now.
    std::vector<std::string> proposed() {
        std::vector<std::string> names;
        for (const EnglishNameRow& row : proposeEnglishNames(h.database(), h.window().generation().english().inputs()))
            names.push_back(row.name);
        return names;
    }

    MainWindowHarness h{true, QINGHE_BUILT_DATABASE};
};

TEST_F(EnglishPageTest, EmptySurnameOrNameIsRefused) {
    EXPECT_EQ(h.window().currentPage(), PageEnglish);
    EXPECT_EQ(h.find<QLineEdit>("编辑框_英文姓氏")->text(), u("张"));
    const struct {
        const char* surname;
        const char* name;
        const char* message;
    } cases[] = {{"", "杰", "请输入姓氏"}, {"张", "", "请输入名字"}, {"张", "  ", "请输入名字"}, {"张", "　", "请输入名字"}};
    for (const auto& c : cases) {
        h.find<QLineEdit>("编辑框_英文姓氏")->setText(u(c.surname));
        h.find<QLineEdit>("编辑框_英文名字")->setText(u(c.name));
        bool seen = testing::withModalBox([&] { h.find<QPushButton>("按钮_英文起名")->click(); }, [&](QMessageBox& box) {
            EXPECT_EQ(box.text(), u(c.message));
            EXPECT_EQ(box.windowTitle(), u("提示"));
            EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        });
        EXPECT_TRUE(seen) << c.message;
        EXPECT_FALSE(h.window().generation().jobRunning());
        EXPECT_TRUE(list().rows().empty());
    }
}

TEST_F(EnglishPageTest, ListsTheNamesOfTheFirstSoundAndStyleNumberedFromOne) {
    h.find<QLineEdit>("编辑框_英文名字")->setText(u("杰明"));
    for (const char* style : {"单选框_男性化", "单选框_女性化", "单选框_中性化"}) {
        h.find<QRadioButton>(style)->click();
        const auto& rows = generate();
        std::vector<std::string> names;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][0], std::to_string(i + 1));
            names.push_back(rows[i][1]);
        }
        EXPECT_EQ(names, proposed()) << style;
        EXPECT_GE(names.size(), 5u) << style;  // every sound has names of each style
    }
    // 开始起名 again empties the list and asks nothing.
    h.window().showPage(PageModeSelection);
    h.find<QPushButton>("按钮_起名")->click();
    EXPECT_TRUE(list().rows().empty());
}

TEST_F(EnglishPageTest, DoubleClickSaysTheNameThroughTheConfiguredDictionary) {
    testing::DictionaryServer server("<p>no audio here</p>");
    h.writeSettings(gbk("[设置]\r\n发音网址=" + server.address().toStdString() + "\r\n"));
    h.find<QLineEdit>("编辑框_英文名字")->setText(u("明"));
    const auto& rows = generate();
    ASSERT_FALSE(rows.empty());

    NamePronouncer& pronouncer = h.window().generation().english().pronouncer();
    std::vector<NamePronouncer::Voice> voices;
    bool finished = false;
    QObject::connect(&pronouncer, &NamePronouncer::voiceStarted, [&](NamePronouncer::Voice v) { voices.push_back(v); });
    QObject::connect(&pronouncer, &NamePronouncer::finished, [&] { finished = true; });
    // A click selects the row, the double-click on any of its columns says its name.
    const QPoint at = view()->visualRect(list().index(1, 2)).center();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(waitFor([&] { return finished; }));
    EXPECT_EQ(server.requests, QStringList{"/s?wd=" + toQString(rows[1][1])});
    EXPECT_EQ(voices, std::vector<NamePronouncer::Voice>{NamePronouncer::Voice::Local});
}

}  // namespace
}  // namespace qinghe
