#include "generate/gui/poetry_controller.hpp"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>

#include "common/replace_file.hpp"
#include "generate/gui/generation_host.hpp"
#include "generate/gui/poetry_page.hpp"
#include "gui/data_folder.hpp"
#include "gui/database_guard.hpp"
#include "gui/message_box.hpp"
#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"

namespace qinghe {
namespace {

int selectedRow(const QTableView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// The tooltip of a listed name: the verse of the poem it comes from.
class VerseTipDelegate : public QStyledItemDelegate {
public:
    VerseTipDelegate(const PoetryController& poetry, const std::string& surname, QObject* parent)
        : QStyledItemDelegate(parent), poetry_(poetry), surname_(surname) {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            // The name as the list shows it, whichever way the list is sorted or filtered.
            const std::string name = toGbk(index.siblingAtColumn(ColName).data().toString());
            if (!surname_.empty() && name.size() > surname_.size() && name.compare(0, surname_.size(), surname_) == 0) {
                std::optional<PoemNameSource> source = poetry_.nameSource(name.substr(surname_.size()));
                if (source && !source->verse.empty()) {
                    QToolTip::showText(event->globalPos(),
                                       QStringLiteral("《%1》：%2").arg(toQString(source->title), toQString(source->verse)),
                                       view);
                    return true;
                }
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    const PoetryController& poetry_;
    const std::string& surname_;
};

}  // namespace

PoetryController::PoetryController(GenerationHost& host, PoetryPage& page, QObject* parent)
    : QObject(parent),
      host_(host),
      page_(page),
      poets_(qobject_cast<TextListModel*>(page.超级列表框_诗人列表->model())),
      poems_(qobject_cast<TextListModel*>(page.超级列表框_诗词残->model())) {
    connect(page.超级列表框_诗人列表->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PoetryController::loadPoems);
    connect(page.超级列表框_诗词残->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PoetryController::previewPoem);
    connect(page.编辑框_诗人筛选, &QLineEdit::textChanged, this, &PoetryController::loadPoets);
    connect(page.编辑框_诗词筛选, &QLineEdit::textChanged, this, &PoetryController::loadPoems);
    connect(page.按钮2, &QPushButton::clicked, this, &PoetryController::buildCharGrid);
    connect(page.按钮3, &QPushButton::clicked, this, [this] { page_.applyToGrid(GridAction::CheckAll); });
    connect(page.按钮6, &QPushButton::clicked, this, [this] { page_.applyToGrid(GridAction::Invert); });
    connect(page.按钮4, &QPushButton::clicked, this, [this] { page_.applyToGrid(GridAction::ClearAll); });
    page.超级列表框_诗名列表->setItemDelegate(new VerseTipDelegate(*this, listSurname_, this));
}

void PoetryController::loadPoets() {
    // A failed read has shown its message and leaves the list empty.
    std::vector<std::string> poets;
    readGuarded(host_.hostWindow(), [&] { poets = readPoets(host_.database(), toGbk(page_.编辑框_诗人筛选->text())); });
    std::vector<std::vector<std::string>> rows;
    rows.reserve(poets.size());
    for (size_t i = 0; i < poets.size(); ++i) rows.push_back({std::to_string(i + 1), std::move(poets[i])});
    poets_->resetRows(std::move(rows));
    // A reset selects nothing and says nothing: the poem list follows the new first row, or
    // empties itself when there is none.
    if (poets_->rowCount() > 0)
        page_.超级列表框_诗人列表->selectRow(0);
    else
        loadPoems();
}

void PoetryController::loadPoems() {
    const int row = selectedRow(page_.超级列表框_诗人列表);
    std::vector<PoemTitle> poems;
    if (row >= 0) {
        const std::string poet = poets_->rows()[static_cast<size_t>(row)][1];
        readGuarded(host_.hostWindow(),
                    [&] { poems = readPoems(host_.database(), poet, toGbk(page_.编辑框_诗词筛选->text())); });
    }
    poemIds_.clear();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(poems.size());
    for (size_t i = 0; i < poems.size(); ++i) {
        poemIds_.push_back(poems[i].id);
        rows.push_back({std::to_string(i + 1), std::move(poems[i].title)});
    }
    poems_->resetRows(std::move(rows));
    if (poems_->rowCount() > 0)
        page_.超级列表框_诗词残->selectRow(0);
    else
        previewPoem();
}

int PoetryController::selectedPoemId() const {
    const int row = selectedRow(page_.超级列表框_诗词残);
    return row >= 0 && static_cast<size_t>(row) < poemIds_.size() ? poemIds_[static_cast<size_t>(row)] : 0;
}

QString PoetryController::previewFile() const {
    return writableDataFolder(host_.programFolder()) + QStringLiteral("/temp.html");
}

void PoetryController::previewPoem() {
    std::optional<Poem> poem;
    if (const int id = selectedPoemId())
        readGuarded(host_.hostWindow(), [&] { poem = readPoem(host_.database(), id); });
    if (poem)
        showPreview(*poem);
    else
        page_.网页浏览框1->clear();
}

void PoetryController::showPreview(const Poem& poem) {
    QTextBrowser* browser = page_.网页浏览框1;
    const QString path = previewFile();
    if (!replaceFile(toPath(path), poemPreviewPage(poem))) {
        browser->clear();  // never the page of another poem
        tell(host_.hostWindow(), QMessageBox::Warning, QStringLiteral("无法写入文件：") + path);
        return;
    }
    // The browser reads the file again only when told to: the path is the same for every poem.
    const QUrl url = QUrl::fromLocalFile(path);
    if (browser->source() == url)
        browser->reload();
    else
        browser->setSource(url);
}

void PoetryController::buildCharGrid() {
    page_.setGrid({});
    gridPoem_.reset();
    const int id = selectedPoemId();
    if (id == 0) {
        tell(host_.hostWindow(), QMessageBox::NoIcon, QStringLiteral("请选择一首诗词"));
        return;
    }
    if (!readGuarded(host_.hostWindow(), [&] { gridPoem_ = readPoem(host_.database(), id); }) || !gridPoem_) return;
    page_.setGrid(makePoemGrid(gridPoem_->content, gridPoem_->marks));
    page_.高级选择夹2->setCurrentIndex(1);
}

void PoetryController::generationStarted() {
    listPoem_ = gridPoem_;
    listSurname_ = toGbk(host_.birthInputs().surname->text());
}

std::optional<PoemNameSource> PoetryController::nameSource(const std::string& givenName) const {
    if (!listPoem_) return std::nullopt;
    return poemNameSource(*listPoem_, givenName);
}

}  // namespace qinghe
