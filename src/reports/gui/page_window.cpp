#include "reports/gui/page_window.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/replace_file.hpp"
#include "gui/app_icons.hpp"
#include "gui/message_box.hpp"
#include "gui/named_widget.hpp"
#include "gui/qt_text.hpp"

namespace qinghe {
namespace {

void cannotWrite(QWidget* parent, const QString& file) {
    tell(parent, QMessageBox::Warning, QStringLiteral("无法写入文件：") + file);
}

}  // namespace

PageWindow::PageWindow(QWidget* owner, QWidget* content) : QMainWindow(owner), content_(content) {
    setObjectName(QStringLiteral("QingHeConten"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(876, 534);

    工具条1 = named(new QToolBar(this), "工具条1");
    工具条1->setMovable(false);
    工具条1->setFloatable(false);
    工具条1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    工具条1->setIconSize(QSize(20, 20));
    const std::pair<const char*, const char*> buttons[] = {
        {"上一页", "page_previous"}, {"下一页", "page_next"}, {"复制全文", "page_copy"},
        {"另存为PDF", "page_pdf"},   {"打印", "page_print"},  {"关闭", "page_close"}};
    for (size_t i = 0; i < toolbarButtons.size(); ++i) {
        if (i > 0) 工具条1->addSeparator();
        const int position = static_cast<int>(i) * 2;
        const QIcon icon = svgIcon(QStringLiteral("page/%1.svg").arg(QLatin1String(buttons[i].second)));
        toolbarButtons[i] = 工具条1->addAction(icon, QString::fromUtf8(buttons[i].first), this,
                                               [this, position] { runToolbarCommand(position); });
    }
    addToolBar(Qt::TopToolBarArea, 工具条1);
    if (auto* tabs = qobject_cast<QTabWidget*>(content_))
        connect(tabs, &QTabWidget::currentChanged, this, &PageWindow::updateTabButtons);
    updateTabButtons();

    // The rule under the toolbar, then the pages, filling the window as it is resized.
    auto* central = new QWidget(this);
    分组框4 = named(new QFrame(central), "分组框4");
    分组框4->setFrameShape(QFrame::HLine);
    分组框4->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(分组框4);
    content_->setParent(central);
    layout->addWidget(content_, 1);
    setCentralWidget(central);
    状态条1 = named(new QStatusBar(this), "状态条1");
    setStatusBar(状态条1);
}

QTextBrowser* PageWindow::currentPane() const {
    if (auto* tabs = qobject_cast<QTabWidget*>(content_)) return qobject_cast<QTextBrowser*>(tabs->currentWidget());
    return qobject_cast<QTextBrowser*>(content_);
}

void PageWindow::runToolbarCommand(int position) {
    switch (position) {
    case 0:
    case 2:
        if (int tab = neighbourTab(position == 0 ? -1 : 1); tab >= 0)
            static_cast<QTabWidget*>(content_)->setCurrentIndex(tab);
        break;
    case 4:
        QApplication::clipboard()->setText(currentPane()->toPlainText());
        break;
    case 6:
        askPdf();
        break;
    case 8:
        askPrint();
        break;
    case 10:
        close();
        break;
    default:
        break;  // the separators
    }
}

int PageWindow::neighbourTab(int step) const {
    auto* tabs = qobject_cast<QTabWidget*>(content_);
    if (!tabs) return -1;
    for (int i = tabs->currentIndex() + step; i >= 0 && i < tabs->count(); i += step)
        if (tabs->isTabVisible(i)) return i;
    return -1;
}

void PageWindow::updateTabButtons() {
    toolbarButtons[0]->setEnabled(neighbourTab(-1) >= 0);
    toolbarButtons[1]->setEnabled(neighbourTab(1) >= 0);
}

QString PageWindow::pdfFileName() const { return pdfSubject_ + QStringLiteral(".pdf"); }

void PageWindow::askPdf() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("另存为PDF"),
                                                      folder + QLatin1Char('/') + pdfFileName(),
                                                      QStringLiteral("PDF 文件 (*.pdf)"));
    if (!file.isEmpty()) savePdf(file);
}

bool PageWindow::savePdf(const QString& file) {
    // The printer does not say when it cannot open its file: try the file first, and look at
    // what was written afterwards.
    QFile probe(file);
    bool ok = probe.open(QIODevice::WriteOnly);
    probe.close();
    if (ok) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setDocName(windowTitle());
        print(printer);
        ok = QFileInfo(file).size() > 0;
    }
    if (!ok) cannotWrite(this, file);
    return ok;
}

void PageWindow::askPrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印"));
    if (dialog.exec() == QDialog::Accepted) print(printer);
}

void PageWindow::print(QPrinter& printer) { currentPane()->print(&printer); }

QString pageFile(const QString& folder, const std::string& fileName) {
    return folder + QLatin1Char('/') + QString::fromStdString(fileName);
}

void loadPage(QTextBrowser* pane, const QString& file) {
    const QUrl url = QUrl::fromLocalFile(file);
    if (pane->source() == url)
        pane->reload();
    else
        pane->setSource(url);
}

bool writePage(QWidget* parent, const QString& file, const std::string& page) {
    if (replaceFile(toPath(file), page)) return true;
    cannotWrite(parent, file);
    return false;
}

}  // namespace qinghe
