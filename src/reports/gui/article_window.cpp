#include "reports/gui/article_window.hpp"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/app_icons.hpp"
#include "gui/data_folder.hpp"
#include "gui/database_guard.hpp"
#include "gui/list_view.hpp"
#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"
#include "reports/article_page.hpp"
#include "reports/gui/page_window.hpp"
#include "reports/page_files.hpp"

namespace qinghe {
namespace {

constexpr int kListWidth = 232;
constexpr int kListToPage = 236;  // from the list's left edge to the browser pane's

}  // namespace

ArticleWindow::ArticleWindow(NameDatabase& database, QString programFolder, QWidget* parent)
    : QMainWindow(parent), database_(database), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("QingHeRead"));
    setWindowTitle(QStringLiteral("文章阅读窗口"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(876, 534);
    buildToolbar();

    auto* central = new QWidget(this);
    分组框4 = named(new QFrame(central), "分组框4");
    分组框4->setFrameShape(QFrame::HLine);
    分组框4->setFrameShadow(QFrame::Sunken);
    编辑框_文章搜索 = named(new QLineEdit(central), "编辑框_文章搜索");
    limitTextBox(编辑框_文章搜索, 50);
    编辑框_文章搜索->setPlaceholderText(QStringLiteral("输入文字筛选标题，回车搜索全文"));
    编辑框_文章搜索->setClearButtonEnabled(true);
    超级列表框_文章阅读 = named(new QTableView(central), "超级列表框_文章阅读");
    model_ = new TextListModel({QStringLiteral("文章标题[点击阅读]"), QStringLiteral("分类")}, {150, 70},
                               超级列表框_文章阅读);
    超级列表框_文章阅读->setModel(model_);
    setUpListView(超级列表框_文章阅读, model_->columnWidths());
    超级列表框_文章阅读->setAlternatingRowColors(false);
    超级列表框_文章阅读->horizontalHeader()->setStretchLastSection(true);
    超级列表框_文章阅读->setColumnHidden(1, true);
    网页浏览框1 = named(new QTextBrowser(central), "网页浏览框1");
    网页浏览框1->setOpenExternalLinks(true);

    // The list keeps its width and the page takes the rest; both fill the height, and the rule
    // under the toolbar spans the window.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(编辑框_文章搜索);
    left->addWidget(超级列表框_文章阅读, 1);
    auto* leftPane = new QWidget(central);
    leftPane->setFixedWidth(kListWidth);
    leftPane->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(kListToPage - kListWidth);
    panes->addWidget(leftPane);
    panes->addWidget(网页浏览框1, 1);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(分组框4);
    layout->addLayout(panes, 1);
    setCentralWidget(central);

    状态条1 = named(new QStatusBar(this), "状态条1");
    setStatusBar(状态条1);

    connect(超级列表框_文章阅读->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showSelectedArticle(); });
    connect(编辑框_文章搜索, &QLineEdit::textEdited, this, &ArticleWindow::filterTitles);
    connect(编辑框_文章搜索, &QLineEdit::returnPressed, this, [this] { search(编辑框_文章搜索->text()); });
    updateButtons();
}

void ArticleWindow::buildToolbar() {
    工具条1 = named(new QToolBar(this), "工具条1");
    工具条1->setMovable(false);
    工具条1->setFloatable(false);
    工具条1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    工具条1->setIconSize(QSize(24, 24));
    工具条1->toggleViewAction()->setVisible(false);
    struct Button {
        QAction** action;
        const char* caption;
        const char* image;
        void (ArticleWindow::*command)();
    };
    const Button buttons[] = {
        {&工具条1_首页, "首页", "articles/home.svg", &ArticleWindow::goHome},
        {&工具条1_后退, "后退", "articles/back.svg", &ArticleWindow::goBack},
        {&工具条1_前进, "前进", "articles/forward.svg", &ArticleWindow::goForward},
        {&工具条1_导出, "导出", "articles/export.svg", &ArticleWindow::exportArticle},
        {&工具条1_打印, "打印", "articles/print.svg", &ArticleWindow::printArticle},
        {&工具条1_退出, "退出", "articles/exit.svg", nullptr},
    };
    for (const Button& b : buttons) {
        if (b.action != &工具条1_首页) 工具条1->addSeparator();
        const QString caption = QString::fromUtf8(b.caption);
        QAction* action = 工具条1->addAction(svgIcon(QString::fromLatin1(b.image)), caption);
        action->setObjectName(QStringLiteral("工具条1_") + caption);
        if (b.command) connect(action, &QAction::triggered, this, b.command);
        *b.action = action;
    }
    connect(工具条1_退出, &QAction::triggered, this, &QWidget::close);
    addToolBar(Qt::TopToolBarArea, 工具条1);
}

QString ArticleWindow::pageFile() const { return qinghe::pageFile(writableDataFolder(programFolder_), reportPageFile()); }

// ---- the list ----

void ArticleWindow::openCategory(const std::string& tableWord, const std::string& category) {
    if (const auto table = articleTableNamed(tableWord)) openCategory(ArticleCategory{*table, category});
}

void ArticleWindow::openCategory(const ArticleCategory& category) {
    编辑框_文章搜索->clear();
    listCategory(category);
    if (listed_.empty()) {
        showPage(emptyCategoryPage(category.text));
    } else {
        {
            const QSignalBlocker quiet(超级列表框_文章阅读->selectionModel());
            超级列表框_文章阅读->selectRow(0);
        }
        showSelectedArticle();
    }
    updateButtons();
    show();
    raise();
    activateWindow();
}

void ArticleWindow::listCategory(const ArticleCategory& category) {
    category_ = category;
    setWindowTitle(toQString(category.text));
    std::vector<ArticleEntry> entries;
    readGuarded(this, [&] { entries = listArticles(database_, category); });
    fillList(std::move(entries), {}, false);
}

void ArticleWindow::fillList(std::vector<ArticleEntry> entries, std::vector<std::string> marks, bool hits) {
    const QSignalBlocker quiet(超级列表框_文章阅读->selectionModel());
    model_->clear();
    for (const ArticleEntry& e : entries) model_->appendRow({e.title, e.category});
    for (int row = 0; row < model_->rowCount(); ++row) 超级列表框_文章阅读->setRowHidden(row, false);
    超级列表框_文章阅读->setColumnHidden(1, !hits);
    listed_ = std::move(entries);
    listedMarks_ = std::move(marks);
    listingHits_ = hits;
}

void ArticleWindow::filterTitles(const QString& text) {
    if (!category_) return;
    if (listingHits_) {
        listCategory(*category_);
        if (const auto shown = history_.current()) selectListed(shown->ref);
    }
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QString title = toQString(listed_[static_cast<size_t>(row)].title);
        超级列表框_文章阅读->setRowHidden(row, !title.contains(text.trimmed(), Qt::CaseInsensitive));
    }
}

void ArticleWindow::search(const QString& text) {
    const std::vector<std::string> words = searchWords(toGbk(text));
    if (words.empty()) {
        if (category_) listCategory(*category_);
        if (const auto shown = history_.current()) selectListed(shown->ref);
        状态条1->clearMessage();
        return;
    }
    std::vector<ArticleEntry> hits;
    if (!readGuarded(this, [&] { hits = searchArticles(database_, words); })) return;
    const size_t count = hits.size();
    fillList(std::move(hits), words, true);
    setWindowTitle(QStringLiteral("搜索：") + text.trimmed());
    状态条1->showMessage(count == 0 ? QStringLiteral("没有找到含有“%1”的文章").arg(text.trimmed())
                                    : QStringLiteral("找到 %1 篇文章，点击标题阅读").arg(count));
}

bool ArticleWindow::selectListed(const ArticleRef& ref) {
    for (size_t row = 0; row < listed_.size(); ++row) {
        if (listed_[row].ref != ref) continue;
        const QSignalBlocker quiet(超级列表框_文章阅读->selectionModel());
        超级列表框_文章阅读->selectRow(static_cast<int>(row));
        return true;
    }
    return false;
}

// ---- reading ----

std::optional<Article> ArticleWindow::read(const ArticleRef& ref) {
    std::optional<Article> article;
    readGuarded(this, [&] { article = readArticle(database_, ref); });
    return article;
}

void ArticleWindow::showSelectedArticle() {
    const int row = 超级列表框_文章阅读->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(listed_.size())) return;
    const ReadArticle target{listed_[static_cast<size_t>(row)].ref, listedMarks_};
    const std::optional<Article> article = read(target.ref);
    if (article && showPage(articlePage(article->title, article->body, target.marks))) history_.visit(target);
    updateButtons();
}

void ArticleWindow::walkTo(const std::optional<ReadArticle>& target) {
    if (!target) return;
    const std::optional<Article> article = read(target->ref);
    if (!article) return;
    // An article of another category brings its category back into the list.
    if (!selectListed(target->ref)) {
        编辑框_文章搜索->clear();
        listCategory({target->ref.table, article->category});
        selectListed(target->ref);
    }
    showPage(articlePage(article->title, article->body, target->marks));
    updateButtons();
}

void ArticleWindow::goBack() { walkTo(history_.back()); }

void ArticleWindow::goForward() { walkTo(history_.forward()); }

void ArticleWindow::goHome() {
    if (category_) openCategory(*category_);
}

bool ArticleWindow::showPage(const std::string& page) {
    const QString file = pageFile();
    if (!writePage(this, file, page)) {
        page_.clear();
        网页浏览框1->clear();
        return false;
    }
    page_ = page;
    // The pane decodes the file by the character set its meta line names.
    loadPage(网页浏览框1, file);
    return true;
}

void ArticleWindow::updateButtons() {
    工具条1_首页->setEnabled(category_.has_value());
    工具条1_后退->setEnabled(history_.canGoBack());
    工具条1_前进->setEnabled(history_.canGoForward());
    工具条1_导出->setEnabled(!page_.empty());
    工具条1_打印->setEnabled(!page_.empty());
}

// ---- export and print ----

void ArticleWindow::exportArticle() {
    if (page_.empty()) return;
    const QString html = QStringLiteral("网页文件 (*.html)");
    const QString pdf = QStringLiteral("PDF 文件 (*.pdf)");
    QString chosenType = html;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出文章"),
                                                folder + QLatin1Char('/') + 网页浏览框1->documentTitle() +
                                                    QStringLiteral(".html"),
                                                html + QStringLiteral(";;") + pdf, &chosenType);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += chosenType == pdf ? QStringLiteral(".pdf") : QStringLiteral(".html");
    exportTo(path);
}

bool ArticleWindow::exportTo(const QString& path) {
    if (page_.empty()) return false;
    std::string content = page_;
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // Laid out into memory first, so that the file is replaced whole or not at all.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setTitle(网页浏览框1->documentTitle());
            网页浏览框1->document()->print(&writer);
        }
        buffer.close();
        content.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return writePage(this, path, content);
}

void ArticleWindow::printArticle() {
    if (page_.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) 网页浏览框1->print(&printer);
}

}  // namespace qinghe
