#include "gui/name_list_proxy.hpp"

#include <cstdlib>

#include "analysis/text_helpers.hpp"
#include "gui/name_list_model.hpp"
#include "gui/qt_text.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

PinyinInitialOf& initials() {
    static PinyinInitialOf initialOf;
    return initialOf;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The 姓名 column without the line break that the saved names and the scoring list keep
// between surname and given name.
std::string nameOf(const NameListRow& row) {
    std::string name = row.columns[ColName];
    for (size_t at; (at = name.find("\r\n")) != std::string::npos;) name.erase(at, 2);
    return name;
}

bool isNumberColumn(int column) {
    return column == ColNumber || column == ColSimplifiedStrokes || column == ColKangxiStrokes || column == ColScore;
}

}  // namespace

void setNameListInitials(PinyinInitialOf initialOf) { initials() = std::move(initialOf); }

bool nameMatches(std::string_view name, const std::vector<std::string>& tokens, const PinyinInitialOf& initialOf) {
    std::vector<std::string_view> characters;
    forEachCharacter(name, [&](std::string_view c) { characters.push_back(c); });
    if (tokens.empty()) return true;
    for (size_t start = 0; start + tokens.size() <= characters.size(); ++start) {
        bool all = true;
        for (size_t k = 0; k < tokens.size() && all; ++k) {
            const std::string& token = tokens[k];
            const std::string_view c = characters[start + k];
            all = token.size() == 1 ? initialOf && initialOf(c) == token[0] : c == token;
        }
        if (all) return true;
    }
    return false;
}

int compareNaturally(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei])) ++ei;
            while (ej < b.size() && isDigit(b[ej])) ++ej;
            const long x = std::strtol(std::string(a.substr(i, ei - i)).c_str(), nullptr, 10);
            const long y = std::strtol(std::string(b.substr(j, ej - j)).c_str(), nullptr, 10);
            if (x != y) return x < y ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    return j < b.size() ? -1 : 0;
}

NameListProxy::NameListProxy(NameListModel* names, QObject* parent) : QSortFilterProxyModel(parent), names_(names) {
    setSourceModel(names);
}

void NameListProxy::setFilterText(const QString& text) {
    std::vector<std::string> tokens;
    for (const QChar c : text) {
        if (c.isLetter() && c.unicode() < 0x80) tokens.push_back(std::string(1, static_cast<char>(c.toLower().unicode())));
        else if (const std::string character = toGbk(QString(c)); isChineseCharacter(character))
            tokens.push_back(character);
    }
    if (tokens == tokens_) return;
    tokens_ = std::move(tokens);
    invalidateFilter();
}

QVariant NameListProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::InitialSortOrderRole) return Qt::AscendingOrder;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool NameListProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (tokens_.empty()) return true;
    const NameListRow& row = names_->row(static_cast<size_t>(sourceRow));
    return !row.columns[ColName].empty() && nameMatches(nameOf(row), tokens_, initials());
}

bool NameListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    const NameListRow& a = names_->row(static_cast<size_t>(left.row()));
    const NameListRow& b = names_->row(static_cast<size_t>(right.row()));
    if (column == ColName) return nameOf(a) < nameOf(b);
    const std::string& x = a.columns[static_cast<size_t>(column)];
    const std::string& y = b.columns[static_cast<size_t>(column)];
    if (isNumberColumn(column)) return std::atol(x.c_str()) < std::atol(y.c_str());
    return compareNaturally(x, y) < 0;
}

}  // namespace qinghe
