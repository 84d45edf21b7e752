#include "app/saved_names_page.hpp"

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "app/saved_names.hpp"
#include "gui/name_list_model.hpp"
#include "gui/page_widgets.hpp"

namespace qinghe {

SavedNamesPage::SavedNamesPage(QWidget* parent) : QWidget(parent) {
    超级列表框_记录列表 = makeNameList("超级列表框_记录列表", this);
    model_ = nameListModelOf(超级列表框_记录列表);
    超级列表框_记录列表->setContextMenuPolicy(Qt::CustomContextMenu);

    记录列表菜单 = new QMenu(this);
    记录列表菜单->setObjectName(QStringLiteral("记录列表菜单"));
    删除记录 = 记录列表菜单->addAction(QStringLiteral("删除记录"));
    删除记录->setObjectName(QStringLiteral("删除记录"));
    connect(删除记录, &QAction::triggered, this, &SavedNamesPage::deleteSavedName);
    // The menu comes up wherever the list is right-clicked, over a row or not.
    connect(超级列表框_记录列表, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        记录列表菜单->popup(超级列表框_记录列表->viewport()->mapToGlobal(at));
    });
    connect(超级列表框_记录列表, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int position = nameListRowOf(超级列表框_记录列表, index);
        if (position < 0) return;
        const SavedName name = splitSavedName(model_->row(static_cast<size_t>(position)).columns[ColName]);
        emit reportRequested(name.surname, name.given);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(listGroup(QStringLiteral("姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)"),
                                超级列表框_记录列表, this),
                      1);
}

void SavedNamesPage::addSavedName(const NameListRow& source, const std::string& surname,
                                  const std::string& given) {
    std::vector<NameListRow> records = model_->rows();
    if (!qinghe::addSavedName(records, source, surname, given)) return;
    model_->appendRow(std::move(records.back()));
    emit changed();
}

void SavedNamesPage::deleteSavedName() {
    const QModelIndexList selected = 超级列表框_记录列表->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    std::vector<NameListRow> records = model_->rows();
    if (!qinghe::deleteSavedName(records, static_cast<size_t>(nameListRowOf(超级列表框_记录列表, selected.first()))))
        return;
    model_->resetRows(std::move(records));
    emit changed();
}

std::string SavedNamesPage::toText() const { return savedNamesToText(model_->rows()); }

void SavedNamesPage::restore(const std::string& stored) { model_->resetRows(restoreSavedNames(stored)); }

}  // namespace qinghe
