// The name detail window (QingHeConten, "姓名详细解释"): six tabs, each a pane that shows a page
// file of the program's data folder. Tab 0 shows the name report, tabs 1 to 4 the pages of the
// name's characters, tab 5 the page of its surname. A tab's pane loads its file again each time
// the tab is chosen; tab 0 keeps the report it loaded when the name was shown.
#pragma once

#include <QStringList>
#include <array>
#include <string>

#include "reports/gui/page_window.hpp"

class QTabWidget;

namespace qinghe {

class NameDatabase;

class NameDetailWindow : public PageWindow {
    Q_OBJECT
public:
    explicit NameDetailWindow(QWidget* owner);

    // Shows a name whose page files have been written into pageFolder: the report in tab 0, one
    // tab per character (at most four) titled with it, and the tab 姓氏起源. The caption is the
    // name, "姓名详细解释" and, when given, where the name comes from ("出自《关雎》").
    void showName(const QString& pageFolder, const QString& name, const QStringList& characters,
                  const QString& source);

    QTabWidget* 高级选择夹1;
    QTextBrowser* 网页浏览框1;
    QTextBrowser* 网页浏览框2;
    QTextBrowser* 网页浏览框3;
    QTextBrowser* 网页浏览框4;
    QTextBrowser* 网页浏览框5;
    QTextBrowser* 网页浏览框6;

private:
    void tabChosen(int index);

    QString pageFolder_;
    std::array<QTextBrowser*, 6> panes_{};
};

// Opens the pages of a name (GBK surname and given name): writes its report, the page of each of
// its first four characters and the page of its surname into the data folder of programFolder,
// then shows them in the name detail window of owner, which is reused while it is open. source,
// when not empty, follows the caption (a poem's title: "出自《关雎》"). Returns false, having said
// why in a message box, when a page could not be read or written; no window is opened then.
bool openNameDetails(QWidget* owner, NameDatabase& db, const QString& programFolder, const std::string& surname,
                     const std::string& given, const QString& source = {});

}  // namespace qinghe
