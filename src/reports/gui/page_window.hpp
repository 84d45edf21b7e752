// The windows that show pages (both named QingHeConten, as the program has always named them):
// the name detail window with its six tabs, and the character detail window of the dictionary
// with one pane. They share the toolbar 工具条1, the rule 分组框4 under it and the status bar
// 状态条1. The toolbar holds, at its positions counted from 0 with the separators:
//   0 上一页, 2 下一页   the neighbouring visible tab (the name detail window)
//   4 复制全文          the text of the shown page to the clipboard
//   6 另存为PDF         the shown page as a PDF file (a file dialog proposes 姓名_李明轩.pdf)
//   8 打印              the shown page through the print dialog
//   10 关闭             closes the window
#pragma once

#include <QMainWindow>
#include <array>
#include <string>

class QFrame;
class QPrinter;
class QStatusBar;
class QTextBrowser;
class QToolBar;

namespace qinghe {

class PageWindow : public QMainWindow {
    Q_OBJECT
public:
    // The toolbar's command at a position of 工具条1; the separators do nothing.
    void runToolbarCommand(int position);

    // The pane whose page the toolbar acts on: the pane of the current tab, or the only one.
    QTextBrowser* currentPane() const;

    // The PDF file name the file dialog proposes: the window's subject and ".pdf".
    QString pdfFileName() const;
    // Writes the shown page to a PDF file. False, after a message box, when it cannot be written.
    bool savePdf(const QString& file);
    // Prints the shown page on a printer set up already.
    void print(QPrinter& printer);

    QToolBar* 工具条1;
    QFrame* 分组框4;
    QStatusBar* 状态条1;
    // The six buttons at positions 0, 2, 4, 6, 8 and 10.
    std::array<QAction*, 6> toolbarButtons{};

protected:
    // owner: the window this one belongs to (it goes with it, but is not modal to it). content:
    // a tab control whose tabs are panes, or one pane; it fills the window under the rule.
    PageWindow(QWidget* owner, QWidget* content);
    QWidget* content() const { return content_; }
    // The start of the proposed PDF name, such as 姓名_李明轩.
    void setPdfSubject(const QString& subject) { pdfSubject_ = subject; }
    // Enables 上一页 and 下一页 when there is a visible tab before or after the current one.
    void updateTabButtons();

private:
    // The visible tab before (step -1) or after (step 1) the current one; -1 when none.
    int neighbourTab(int step) const;
    void askPrint();
    void askPdf();

    QWidget* content_;
    QString pdfSubject_;
};

// A page file (page_files.hpp) in a folder.
QString pageFile(const QString& folder, const std::string& fileName);

// Loads a page file into a pane, also when the pane shows that file already: the page files are
// rewritten under the same names, and a pane shows what the file holds now.
void loadPage(QTextBrowser* pane, const QString& file);

// Writes a page (GBK) into a file of the folder the program writes to. A file that cannot be
// written is said in a message box over parent ("无法写入文件：" and the path), and the result is
// false: the caller then shows nothing, rather than an earlier page of another name.
bool writePage(QWidget* parent, const QString& file, const std::string& page);

}  // namespace qinghe
