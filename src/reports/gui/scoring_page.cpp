#include "reports/gui/scoring_page.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "analysis/text_helpers.hpp"
#include "gui/data_folder.hpp"
#include "gui/database_guard.hpp"
#include "gui/message_box.hpp"
#include "gui/name_list_model.hpp"
#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"
#include "reports/gui/name_detail_window.hpp"
#include "reports/gui/page_window.hpp"
#include "reports/name_report.hpp"
#include "reports/page_files.hpp"

namespace qinghe {
namespace {

// The 姓名 column of this list, as of the saved names: the surname, CR LF and the given name, so
// that a double click splits the name without knowing how long the surname is.
const std::string kLineBreak = "\r\n";

}  // namespace

ScoringPage::ScoringPage(NameDatabase& db, QString programFolder, QWidget* parent)
    : QWidget(parent), db_(db), programFolder_(std::move(programFolder)) {
    QGroupBox* input = group(QString(), this, "分组框_评分输入");
    编辑框_评分姓氏 = named(new QLineEdit(input), "编辑框_评分姓氏");
    编辑框_评分名字 = named(new QLineEdit(input), "编辑框_评分名字");
    limitTextBox(编辑框_评分姓氏, kSurnameLength);
    limitTextBox(编辑框_评分名字, kGivenNameLength);
    const int nameWidth = 编辑框_评分姓氏->fontMetrics().horizontalAdvance(QStringLiteral("欧阳欧阳")) + 12;
    编辑框_评分姓氏->setFixedWidth(nameWidth);
    编辑框_评分名字->setFixedWidth(nameWidth);
    组合框_评分年份 = dateList(input, "组合框_评分年份", 4);
    组合框_评分月份 = dateList(input, "组合框_评分月份");
    组合框_评分日子 = dateList(input, "组合框_评分日子");
    组合框_评分时间 = dateList(input, "组合框_评分时间");
    组合框_评分分钟 = dateList(input, "组合框_评分分钟");
    按钮_评分 = button(QStringLiteral("评分"), input, "按钮_评分");
    // Two lines: the name, then the birth moment; 评分 beside both.
    auto* who = new QHBoxLayout;
    who->setSpacing(4);
    who->addWidget(编辑框_评分姓氏);
    who->addSpacing(10);
    who->addWidget(label(QStringLiteral("名字:"), input));
    who->addWidget(编辑框_评分名字);
    who->addStretch(1);
    auto* when = new QHBoxLayout;
    when->setSpacing(4);
    const std::pair<QComboBox*, QString> dateParts[] = {
        {组合框_评分年份, QStringLiteral("年")}, {组合框_评分月份, QStringLiteral("月")},
        {组合框_评分日子, QStringLiteral("日")}, {组合框_评分时间, QStringLiteral("时")},
        {组合框_评分分钟, QStringLiteral("分")}};
    for (const auto& [list, unit] : dateParts) {
        when->addWidget(list);
        when->addWidget(label(unit, input));
        when->addSpacing(4);
    }
    when->addStretch(1);
    按钮_评分->setMinimumHeight(按钮_评分->sizeHint().height() * 3 / 2);
    auto* rows = new QGridLayout(input);
    rows->setHorizontalSpacing(8);
    rows->addWidget(label(QStringLiteral("姓氏:"), input), 0, 0);
    rows->addLayout(who, 0, 1);
    rows->addWidget(label(QStringLiteral("出生日期:"), input), 1, 0);
    rows->addLayout(when, 1, 1);
    rows->addWidget(按钮_评分, 0, 2, 2, 1, Qt::AlignVCenter);
    rows->setColumnStretch(1, 1);
    超级列表框_评分列表 = makeNameList("超级列表框_评分列表", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(input);
    layout->addWidget(listGroup(nameListHint(), 超级列表框_评分列表, this), 1);

    connect(按钮_评分, &QPushButton::clicked, this, &ScoringPage::scoreName);
    connect(超级列表框_评分列表, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const int row = nameListRowOf(超级列表框_评分列表, index); row >= 0) openRow(row);
    });
}

void ScoringPage::prepare(const QString& surname) {
    编辑框_评分姓氏->setText(surname);
    fillDateLists(组合框_评分年份, 组合框_评分月份, 组合框_评分日子, 组合框_评分时间, 组合框_评分分钟);
}

void ScoringPage::scoreName() {
    auto prompt = [this](const QString& text) { tell(this, QMessageBox::NoIcon, text); };
    const std::string surname = toGbk(编辑框_评分姓氏->text());
    const std::string given = toGbk(编辑框_评分名字->text());
    // A part of only spaces has no character to score, like an empty one.
    if (splitCharacters(surname).empty()) return prompt(QStringLiteral("请输入姓氏"));
    if (splitCharacters(given).empty()) return prompt(QStringLiteral("请输入名字"));
    if (!isSurnameText(surname)) return prompt(QStringLiteral("姓氏请输入一到两个汉字。"));

    NameReport report;
    if (!readGuarded(this, [&] { report = buildNameReport(db_, surname, given); })) return;
    // The report file is not shown here: one that cannot be written is said, and the name is
    // listed all the same.
    writePage(this, pageFile(writableDataFolder(programFolder_), reportPageFile()), report.page);

    NameListModel* model = nameListModelOf(超级列表框_评分列表);
    const std::string name = surname + kLineBreak + given;
    for (const NameListRow& row : model->rows())
        if (row.columns[ColName] == name) return;
    model->appendRow(makeNameListRow(model->rowCount() + 1, name, report.score));
}

void ScoringPage::openRow(int row) {
    const std::string& name = nameListModelOf(超级列表框_评分列表)->row(static_cast<size_t>(row)).columns[ColName];
    const size_t lineBreak = name.find(kLineBreak);
    if (lineBreak == std::string::npos) return;
    openNameDetails(window(), db_, programFolder_, name.substr(0, lineBreak), name.substr(lineBreak + kLineBreak.size()));
}

}  // namespace qinghe
