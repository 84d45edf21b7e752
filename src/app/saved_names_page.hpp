// The page 起名记录: the names whose report the user opened, kept across runs in the settings
// file. A right click offers 删除记录; a double click opens the name's report again.
#pragma once

#include <QWidget>
#include <string>

#include "generate/name_list_row.hpp"

class QAction;
class QMenu;
class QTableView;

namespace qinghe {

class NameListModel;

class SavedNamesPage : public QWidget {
    Q_OBJECT
public:
    explicit SavedNamesPage(QWidget* parent = nullptr);

    // Adds a name whose report was opened; a name already in the list is not added again.
    void addSavedName(const NameListRow& source, const std::string& surname, const std::string& given);
    // Deletes the selected record.
    void deleteSavedName();
    // The stored form of the list (the value of the key 名字记录), and back.
    std::string toText() const;
    void restore(const std::string& stored);

    QTableView* 超级列表框_记录列表;
    QMenu* 记录列表菜单;
    QAction* 删除记录;

signals:
    // A record was double-clicked: its report should open (GBK texts).
    void reportRequested(const std::string& surname, const std::string& given);
    // A record was added or deleted.
    void changed();

private:
    NameListModel* model_;
};

}  // namespace qinghe
