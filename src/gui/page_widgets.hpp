// The building blocks that the pages of every window share: labels, buttons, group boxes, date
// lists and the scored name lists, each carrying its name as objectName.
#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace qinghe {

// The caption of the groups around the scored name lists.
QString nameListHint();

QLabel* label(const QString& text, QWidget* parent, const char* name = nullptr);
QPushButton* button(const QString& caption, QWidget* parent, const char* name);
// A group box; one without a title is marked so that the skins leave no room for a caption.
QGroupBox* group(const QString& title, QWidget* parent, const char* name = nullptr);
// A group holding just one list, as every result list of the window is shown. A scored name list
// gets a filter box above it ("筛选框_" and the list's name) and the count of its names in the
// group's title ("共 10000 个", and how many the filter keeps).
QGroupBox* listGroup(const QString& title, QTableView* list, QWidget* parent, const char* name = nullptr);
// A scored name list (NameListModel, shown through a NameListProxy) with the list settings of the
// program; a click on a column header sorts by it.
QTableView* makeNameList(const char* name, QWidget* parent);
// Shows a name list in the order of its rows again, as a new list comes.
void showInListOrder(QTableView* list);

// A date list as wide as its longest entry (four digits for years, two otherwise) in whatever
// font the desktop uses.
QComboBox* dateList(QWidget* parent, const char* name, int digits = 2);
// Fills a date list with the numbers from..to and selects one of them by its position.
void fillNumberList(QComboBox* list, int from, int to, int selected);

// The date lists of the program: the years 1970 to 2030 with 2013 selected, months, days, hours
// and minutes from their first entry. A null list is skipped.
void fillDateLists(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                   QComboBox* minute = nullptr);

}  // namespace qinghe
