// NameListProxy: what a scored name list shows of its NameListModel. A click on a column header
// sorts by that column (numbers as numbers, the 五格 column number by number, names in the order
// of their GBK codes, which is pinyin order for the common characters; a second click reverses),
// and a filter text keeps the rows whose name matches it: its Chinese characters must stand in
// the name as typed, its letters stand for the pinyin initials of the characters at those places
// ("明" and "mx" both find 李明轩).
#pragma once

#include <QSortFilterProxyModel>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

class NameListModel;

// The pinyin initial of a GBK character, 0 when unknown. The program sets it once it can read
// the character table; until then letters in a filter match nothing.
using PinyinInitialOf = std::function<char(std::string_view character)>;
void setNameListInitials(PinyinInitialOf initialOf);

class NameListProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    NameListProxy(NameListModel* names, QObject* parent = nullptr);

    NameListModel* names() const { return names_; }
    // Keeps the rows whose name matches the text; an empty text keeps every row.
    void setFilterText(const QString& text);
    bool filtering() const { return !tokens_.empty(); }

    // A first click on a header sorts ascending.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    NameListModel* names_;
    // The filter: a Chinese character (GBK) or one lower-case letter each.
    std::vector<std::string> tokens_;
};

// True when the name (GBK) holds the tokens at consecutive places.
bool nameMatches(std::string_view name, const std::vector<std::string>& tokens, const PinyinInitialOf& initialOf);

// Compares two GBK texts with their runs of digits as numbers ("8,16" before "8,9" is false).
int compareNaturally(std::string_view a, std::string_view b);

}  // namespace qinghe
