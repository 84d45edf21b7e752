#include "gui/page_widgets.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/name_list_model.hpp"
#include "gui/name_list_proxy.hpp"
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

namespace {

// The filter box of a name list and the count in its group's title. The title follows the list
// at most ten times a second: a job fills thousands of rows a second.
void addNameListTools(QGroupBox* g, QVBoxLayout* layout, QTableView* list, NameListProxy* proxy) {
    auto* filter = new QLineEdit(g);
    filter->setObjectName(QStringLiteral("筛选框_") + list->objectName());
    filter->setPlaceholderText(QStringLiteral("筛选：输入汉字或拼音首字母，如“明”或“mx”"));
    filter->setClearButtonEnabled(true);
    layout->addWidget(filter);
    QObject::connect(filter, &QLineEdit::textChanged, proxy, &NameListProxy::setFilterText);

    const QString base = g->title();
    auto* timer = new QTimer(g);
    timer->setSingleShot(true);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, g, [g, base, proxy] {
        const size_t names = proxy->names()->filledRows();
        QString title = base + QStringLiteral("　共 %1 个").arg(names);
        if (proxy->filtering()) title += QStringLiteral("，筛出 %1 个").arg(proxy->rowCount());
        g->setTitle(title);
    });
    auto later = [timer] {
        if (!timer->isActive()) timer->start();
    };
    QAbstractItemModel* models[] = {proxy, proxy->names()};
    for (QAbstractItemModel* model : models) {
        QObject::connect(model, &QAbstractItemModel::modelReset, timer, later);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, timer, later);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, timer, later);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, timer, later);
    }
    QObject::connect(proxy->names(), &QAbstractItemModel::dataChanged, timer, later);
    timer->start();
}

}  // namespace

QGroupBox* listGroup(const QString& title, QTableView* list, QWidget* parent, const char* name) {
    QGroupBox* g = group(title, parent, name);
    auto* layout = new QVBoxLayout(g);
    layout->setContentsMargins(6, 6, 6, 6);
    list->setParent(g);
    if (auto* proxy = qobject_cast<NameListProxy*>(list->model())) addNameListTools(g, layout, list, proxy);
    layout->addWidget(list);
    return g;
}

QTableView* makeNameList(const char* name, QWidget* parent) {
    auto* view = named(new QTableView(parent), name);
    view->setModel(new NameListProxy(new NameListModel(view), view));
    NameListModel::configureView(view);
    QHeaderView* header = view->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    return view;
}

void showInListOrder(QTableView* list) { list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); }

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
