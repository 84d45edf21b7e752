#include "gui/page_widgets.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/name_list_model.hpp"
#include "gui/named_widget.hpp"

namespace qinghe {
namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2030;
constexpr int kDefaultYearIndex = 2013 - kFirstYear;  // 43

}  // namespace

QString nameListHint() { return QStringLiteral("姓名列表(双击姓名可查看详细解释)"); }

QLabel* label(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromUtf8(name));
    return l;
}

QPushButton* button(const QString& caption, QWidget* parent, const char* name) {
    return named(new QPushButton(caption, parent), name);
}

QGroupBox* group(const QString& title, QWidget* parent, const char* name) {
    auto* g = new QGroupBox(title, parent);
    if (name) g->setObjectName(QString::fromUtf8(name));
    if (title.isEmpty()) g->setProperty("untitled", true);
    return g;
}

QGroupBox* listGroup(const QString& title, QTableView* list, QWidget* parent, const char* name) {
    QGroupBox* g = group(title, parent, name);
    auto* layout = new QVBoxLayout(g);
    layout->setContentsMargins(6, 6, 6, 6);
    list->setParent(g);
    layout->addWidget(list);
    return g;
}

QTableView* makeNameList(const char* name, QWidget* parent) {
    auto* view = named(new QTableView(parent), name);
    view->setModel(new NameListModel(view));
    NameListModel::configureView(view);
    return view;
}

QComboBox* dateList(QWidget* parent, const char* name, int digits) {
    auto* list = named(new QComboBox(parent), name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(digits);
    list->setMaxVisibleItems(16);
    return list;
}

void fillNumberList(QComboBox* list, int from, int to, int selected) {
    QStringList items;
    items.reserve(to - from + 1);
    for (int n = from; n <= to; ++n) items << QString::number(n);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

void fillDateLists(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour, QComboBox* minute) {
    if (year) fillNumberList(year, kFirstYear, kLastYear, kDefaultYearIndex);
    if (month) fillNumberList(month, 1, 12, 0);
    if (day) fillNumberList(day, 1, 31, 0);
    if (hour) fillNumberList(hour, 0, 23, 0);
    if (minute) fillNumberList(minute, 0, 59, 0);
}

}  // namespace qinghe
