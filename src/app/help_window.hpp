// The user manual in a window of the program itself, so that help opens on any desktop, with or
// without a web browser. Its pictures and the links within it work; links to the web go to the
// desktop's browser.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace qinghe {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // manual: the HTML file of the manual (Help/用户手册.html beside the program).
    explicit HelpWindow(const QString& manual, QWidget* parent = nullptr);

    QTextBrowser* 网页浏览框_帮助;
};

}  // namespace qinghe
