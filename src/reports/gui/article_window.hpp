// QingHeRead, the article reader: the titles of a category on the left, the article's page on
// the right, a search box above the titles, and a toolbar to go home, back and forward through
// the articles read, export, print and close.
//
// The page of the article is written to temp.html in the program's data folder (or the user's,
// when that one cannot be written) and the browser pane loads that file. A file that cannot be
// written is reported and nothing is loaded, so the pane never shows an older page as if it
// were the article chosen.
#pragma once

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "reports/article_history.hpp"
#include "reports/article_queries.hpp"

class QAction;
class QFrame;
class QLineEdit;
class QStatusBar;
class QTableView;
class QTextBrowser;
class QToolBar;

namespace qinghe {

class NameDatabase;
class TextListModel;

class ArticleWindow : public QMainWindow {
    Q_OBJECT

public:
    // programFolder holds data/, where the page file goes.
    ArticleWindow(NameDatabase& database, QString programFolder, QWidget* parent = nullptr);

    // The handler of the article menu items: lists the category's articles, shows the first
    // one (or a page that says the category has none) and takes the category as caption. The
    // table word is 育儿百科 or 算命风水; other words open nothing.
    void openCategory(const std::string& tableWord, const std::string& category);
    void openCategory(const ArticleCategory& category);

    // Shows the article of the list's current row; called whenever the user picks a title.
    void showSelectedArticle();

    // The toolbar's commands.
    void goHome();     // the first article of the category opened last
    void goBack();     // the article read before the one shown
    void goForward();  // the article read after it, after going back
    void exportArticle();  // asks for a file name, then exportTo
    void printArticle();   // through the print dialog

    // Writes the article shown: a PDF when the name ends in .pdf, otherwise its page as an HTML
    // file (GBK). A file that cannot be written is reported; returns whether it was written.
    bool exportTo(const QString& path);

    // Enter in the search box: lists the articles of both tables holding every word of the
    // text, each with its category; an article opened from that list has the words marked. An
    // empty text lists the category again.
    void search(const QString& text);

    // The file the browser pane loads.
    QString pageFile() const;

    QToolBar* 工具条1;
    QAction* 工具条1_首页;
    QAction* 工具条1_后退;
    QAction* 工具条1_前进;
    QAction* 工具条1_导出;
    QAction* 工具条1_打印;
    QAction* 工具条1_退出;
    QFrame* 分组框4;
    QLineEdit* 编辑框_文章搜索;
    QTableView* 超级列表框_文章阅读;
    QTextBrowser* 网页浏览框1;
    QStatusBar* 状态条1;

private:
    void buildToolbar();
    // Fills the list with the category's titles and takes it as the caption.
    void listCategory(const ArticleCategory& category);
    void fillList(std::vector<ArticleEntry> entries, std::vector<std::string> marks, bool hits);
    // Typing in the search box hides the titles of the category that do not hold the text.
    void filterTitles(const QString& text);
    // Makes the row of the article the current one without reading it again; false when the
    // article is not listed.
    bool selectListed(const ArticleRef& ref);
    void walkTo(const std::optional<ReadArticle>& target);
    std::optional<Article> read(const ArticleRef& ref);
    bool showPage(const std::string& page);
    void updateButtons();

    NameDatabase& database_;
    QString programFolder_;
    TextListModel* model_;
    std::optional<ArticleCategory> category_;
    std::vector<ArticleEntry> listed_;       // the rows of the list
    std::vector<std::string> listedMarks_;   // the search words that listed them, if any
    bool listingHits_ = false;
    ArticleHistory history_;
    std::string page_;  // the page shown (GBK), for the export
};

}  // namespace qinghe
