// The article reader QingHeRead, opened through the main window's article menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "fixture_database.hpp"
#include "gui/qt_text.hpp"
#include "main_window_harness.hpp"
#include "reports/article_queries.hpp"
#include "reports/gui/article_window.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

using testing::MainWindowHarness;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

ArticleWindow* openFromMenu(MainWindowHarness& h, const QString& item) {
    QAction* action = h.window().menuBar()->findChild<QAction*>(item);
    if (!action) return nullptr;
    action->trigger();
    return h.window().findChild<ArticleWindow*>(u("QingHeRead"));
}

QStringList listedTitles(ArticleWindow* w) {
    QStringList titles;
    auto* model = w->超级列表框_文章阅读->model();
    for (int row = 0; row < model->rowCount(); ++row) titles << model->index(row, 0).data().toString();
    return titles;
}

void clickRow(ArticleWindow* w, int row) {
    w->超级列表框_文章阅读->setCurrentIndex(w->超级列表框_文章阅读->model()->index(row, 0));
}

// Typing Chinese, as an input method hands it over.
void type(QLineEdit* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

QString shownTitle(ArticleWindow* w) { return w->网页浏览框1->documentTitle(); }

// The real database: every category of the menus holds our articles.
class ArticleReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
    }
    MainWindowHarness h{true, QINGHE_BUILT_DATABASE};
};

TEST_F(ArticleReader, EveryMenuItemOpensItsOwnCategoryInTheOneWindow) {
    QPointer<ArticleWindow> first;
    for (const ArticleCategory& category : articleCategories()) {
        const QString caption = toQString(category.text);
        ArticleWindow* w = openFromMenu(h, caption);
        ASSERT_NE(w, nullptr) << caption.toStdString();
        if (!first) first = w;
        EXPECT_EQ(w, first.data()) << "a second window for " << caption.toStdString();
        EXPECT_EQ(w->windowTitle(), caption);
        QStringList expected;
        for (const ArticleEntry& e : listArticles(h.database(), category)) expected << toQString(e.title);
        EXPECT_FALSE(expected.isEmpty()) << caption.toStdString();
        EXPECT_EQ(listedTitles(w), expected) << caption.toStdString();
        EXPECT_EQ(w->超级列表框_文章阅读->currentIndex().row(), 0);
        EXPECT_EQ(shownTitle(w), expected.value(0)) << caption.toStdString();
    }
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(876, 534));
    // The list keeps its width and both panes fill the height; the page takes the rest.
    first->resize(1100, 700);
    QApplication::processEvents();
    const QRect list = first->超级列表框_文章阅读->geometry();
    const QRect page = first->网页浏览框1->geometry();
    EXPECT_EQ(first->超级列表框_文章阅读->parentWidget()->width(), 232);
    EXPECT_EQ(page.left() - first->超级列表框_文章阅读->parentWidget()->x(), 236);
    EXPECT_GT(list.height(), 534 - 120);
    EXPECT_GT(page.width(), 1100 - 250);
    // 退出 closes and discards it; the next choice opens a new one.
    first->工具条1_退出->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(openFromMenu(h, u("胎教")), nullptr);
}

TEST_F(ArticleReader, BackAndForwardWalkTheArticlesRead) {
    ArticleWindow* w = openFromMenu(h, u("备孕百科"));
    ASSERT_NE(w, nullptr);
    const QStringList titles = listedTitles(w);
    ASSERT_GE(titles.size(), 3);
    clickRow(w, 1);
    clickRow(w, 2);
    EXPECT_EQ(shownTitle(w), titles[2]);
    EXPECT_TRUE(w->工具条1_后退->isEnabled());
    EXPECT_FALSE(w->工具条1_前进->isEnabled());

    w->工具条1_后退->trigger();
    EXPECT_EQ(shownTitle(w), titles[1]);
    EXPECT_EQ(w->超级列表框_文章阅读->currentIndex().row(), 1);
    w->工具条1_后退->trigger();
    EXPECT_EQ(shownTitle(w), titles[0]);
    EXPECT_FALSE(w->工具条1_后退->isEnabled());
    w->工具条1_前进->trigger();
    w->工具条1_前进->trigger();
    EXPECT_EQ(shownTitle(w), titles[2]);
    EXPECT_FALSE(w->工具条1_前进->isEnabled());

    // Back from another category brings the first category back into the list.
    openFromMenu(h, u("起名知识"));
    EXPECT_EQ(w->windowTitle(), u("起名知识"));
    w->工具条1_后退->trigger();
    EXPECT_EQ(w->windowTitle(), u("备孕百科"));
    EXPECT_EQ(shownTitle(w), titles[2]);
    EXPECT_EQ(w->超级列表框_文章阅读->currentIndex().row(), 2);
    // 首页: the category's first article.
    w->工具条1_首页->trigger();
    EXPECT_EQ(shownTitle(w), titles[0]);
}

TEST_F(ArticleReader, SearchFindsAWordOfTheBodyAndMarksIt) {
    ArticleWindow* w = openFromMenu(h, u("备孕百科"));
    ASSERT_NE(w, nullptr);
    // Typing filters the titles of the category.
    type(w->编辑框_文章搜索, u("叶酸"));
    int visible = 0;
    for (int row = 0; row < listedTitles(w).size(); ++row) {
        if (w->超级列表框_文章阅读->isRowHidden(row)) continue;
        ++visible;
        EXPECT_TRUE(listedTitles(w)[row].contains(u("叶酸")));
    }
    EXPECT_EQ(visible, 1);

    // Enter searches both tables; 纱布 stands in bodies only.
    w->编辑框_文章搜索->clear();
    type(w->编辑框_文章搜索, u("纱布"));
    QTest::keyClick(w->编辑框_文章搜索, Qt::Key_Return);
    EXPECT_EQ(w->windowTitle(), u("搜索：纱布"));
    const QStringList hits = listedTitles(w);
    const int row = static_cast<int>(hits.indexOf(u("新生儿脐带残端的清洁与观察")));
    ASSERT_GE(row, 0) << hits.join(u(" ")).toStdString();
    EXPECT_FALSE(w->超级列表框_文章阅读->isColumnHidden(1));
    EXPECT_EQ(w->超级列表框_文章阅读->model()->index(row, 1).data().toString(), u("护理保健"));
    EXPECT_TRUE(w->状态条1->currentMessage().contains(QString::number(hits.size())));
    clickRow(w, row);
    EXPECT_EQ(shownTitle(w), hits[row]);
    EXPECT_TRUE(w->网页浏览框1->toHtml().contains(u("background-color:#ffe45c;\">纱布</span>")))
        << w->网页浏览框1->toHtml().toStdString();
}

// The small fixture: a few articles, most categories empty.
class ArticleReaderOnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        ASSERT_TRUE(h.waitForDatabase());
    }
    testing::TempFolder source;
    MainWindowHarness h{true, testing::writeFixtureDatabase(source.path() / "namedata.db",
                                                            testing::defaultFixtureCharacters(),
                                                            testing::kFixtureArticlesSql)};
};

TEST_F(ArticleReaderOnFixture, ACategoryWithoutArticlesSaysSo) {
    ArticleWindow* w = openFromMenu(h, u("胎教"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->超级列表框_文章阅读->model()->rowCount(), 0);
    EXPECT_TRUE(w->网页浏览框1->toPlainText().contains(u("本类暂无文章")));
    EXPECT_EQ(shownTitle(w), u("胎教"));
}

TEST_F(ArticleReaderOnFixture, ArticlesWithOneTitleShowTheirOwnText) {
    ArticleWindow* w = openFromMenu(h, u("备孕百科"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(listedTitles(w), QStringList({u("同名文章"), u("同名文章")}));
    EXPECT_TRUE(w->网页浏览框1->toPlainText().contains(u("第一篇")));
    clickRow(w, 1);
    EXPECT_TRUE(w->网页浏览框1->toPlainText().contains(u("第二篇")));
    // The page file holds the page in GBK.
    QFile page(w->pageFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_NE(page.readAll().toStdString().find(gbk("<p>第二篇</p>")), std::string::npos);
}

TEST_F(ArticleReaderOnFixture, ExportsTheArticleAsHtmlOrPdf) {
    ArticleWindow* w = openFromMenu(h, u("护理保健"));
    ASSERT_NE(w, nullptr);
    QFile shown(w->pageFile());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    const QByteArray page = shown.readAll();
    const std::pair<const char*, QByteArray> cases[] = {{"脐带.html", page}, {"脐带.PDF", "%PDF"}};
    for (const auto& [name, start] : cases) {
        const QString path = h.window().programFolder() + u("/") + u(name);
        ASSERT_TRUE(w->exportTo(path)) << name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(start)) << name;
    }
}

TEST_F(ArticleReaderOnFixture, AFileThatCannotBeWrittenIsReportedAndNotShown) {
    const QString pageFile = h.window().programFolder() + u("/data/temp.html");
    ASSERT_TRUE(QDir().mkpath(pageFile));  // a folder where the page file should go
    QString message;
    EXPECT_TRUE(testing::withModalBox([&] { openFromMenu(h, u("护理保健")); },
                                      [&](QMessageBox& box) { message = box.text(); }));
    EXPECT_EQ(message, u("无法写入文件：") + pageFile);
    ArticleWindow* w = h.window().findChild<ArticleWindow*>(u("QingHeRead"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->网页浏览框1->toPlainText().isEmpty());
    EXPECT_FALSE(w->工具条1_导出->isEnabled());
}

}  // namespace
}  // namespace qinghe
