// The generation controller's side of the result lists: a name chosen by a double click or by
// the menu of a row (收藏, 复制名字, 查看详细解释), a list cleared for a new job, and the exports.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <algorithm>
#include <optional>

#include "generate/gui/generation_controller.hpp"
#include "generate/gui/generation_host.hpp"
#include "generate/gui/list_export.hpp"
#include "generate/gui/poetry_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "generate/gui/result_pages.hpp"
#include "generate/name_list_export.hpp"
#include "gui/data_folder.hpp"
#include "gui/name_list_model.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"

namespace qinghe {

void GenerationController::clearList(ResultList list) {
    nameListModelOf(listView(list))->resetRows(0);
    showInListOrder(listView(list));
}

bool GenerationController::rowAt(ResultList list, const QModelIndex& index, NameListRow& row, std::string& surname,
                                 std::string& given) const {
    const int position = nameListRowOf(listView(list), index);
    if (position < 0) return false;
    row = nameListModelOf(listView(list))->row(static_cast<size_t>(position));
    const std::string& name = row.columns[ColName];
    // The name is cut after the surname the list was made with: the surname box may hold
    // another one by now, or nothing.
    auto made = listSurnames_.find(list);
    if (name.empty() || made == listSurnames_.end() || !name.starts_with(made->second)) return false;
    surname = made->second;
    given = name.substr(surname.size());
    return true;
}

void GenerationController::chooseName(ResultList list, const QModelIndex& index) {
    NameListRow row;
    std::string surname, given;
    if (!rowAt(list, index, row, surname, given)) return;
    QString source;
    if (list == ResultList::Poetry)
        if (std::optional<PoemNameSource> poem = poetry_->nameSource(given))
            source = QString::fromUtf8("出自《") + toQString(poem->title) + QString::fromUtf8("》");
    emit nameChosen(row, surname, given, source);
}

void GenerationController::saveName(ResultList list, const QModelIndex& index) {
    NameListRow row;
    std::string surname, given;
    if (rowAt(list, index, row, surname, given)) emit nameSaved(row, surname, given);
}

void GenerationController::copyName(ResultList list, const QModelIndex& index) {
    NameListRow row;
    std::string surname, given;
    if (rowAt(list, index, row, surname, given)) QGuiApplication::clipboard()->setText(toQString(surname + given));
}

void GenerationController::showResultMenu(ResultList list, const QPoint& at) {
    QTableView* view = listView(list);
    const QModelIndex index = view->indexAt(at);
    NameListRow row;
    std::string surname, given;
    if (!rowAt(list, index, row, surname, given)) return;  // no name under the pointer
    view->setCurrentIndex(index);
    menuList_ = list;
    menuIndex_ = index;
    resultMenu_->popup(view->viewport()->mapToGlobal(at));
}
QString GenerationController::exportFolder() const { return writableDataFolder(host_.programFolder()); }

void GenerationController::exportList(QTableView* list, const char* fileName) {
    const std::vector<NameListRow>& rows = nameListModelOf(list)->rows();
    const size_t names = static_cast<size_t>(std::count_if(
        rows.begin(), rows.end(), [](const NameListRow& row) { return !row.columns[ColNumber].empty(); }));
    exportAndOpen(host_.hostWindow(), host_.hostStatusBar(), exportFolder() + "/" + fileName,
                  nameListExportText(rows), names);
}

void GenerationController::exportHighScore() { exportList(pages_.highScore->超级列表框_高分起名, kHighScoreExportFile); }

void GenerationController::exportSuperAuspicious() {
    exportList(pages_.superAuspicious->超级列表框_超吉起名, kSuperExportFile);
}

void GenerationController::exportClassic() {
    // The file holds the names as the job laid them out (CR LF, every name followed by blanks),
    // not the tab-aligned text of the page.
    const QString& text = pages_.classic->namesText();
    const size_t names = static_cast<size_t>(text.count(QStringLiteral("  ")));
    exportAndOpen(host_.hostWindow(), host_.hostStatusBar(), exportFolder() + "/" + kClassicExportFile, toGbk(text),
                  names);
}

}  // namespace qinghe
