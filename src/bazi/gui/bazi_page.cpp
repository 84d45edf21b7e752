#include "bazi/gui/bazi_page.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bazi/bazi_reading.hpp"
#include "gui/named_widget.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"

namespace qinghe {

BaziPage::BaziPage(BirthInputs birth, QWidget* parent) : QWidget(parent), birth_(birth) {
    分组框15 = group(QString(), this, "分组框15");
    单选框1 = named(new QRadioButton(QStringLiteral("使用起名日期:"), 分组框15), "单选框1");
    单选框1->setChecked(true);
    透明标签_起名日期 = label(QString(), 分组框15, "透明标签_起名日期");
    透明标签_起名日期->setMinimumWidth(
        透明标签_起名日期->fontMetrics().horizontalAdvance(QStringLiteral("2013年12月31日23时")) + 4);
    单选框_自定义日期 = named(new QRadioButton(QStringLiteral("自定义日期:"), 分组框15), "单选框_自定义日期");
    auto* dateChoice = new QButtonGroup(分组框15);
    dateChoice->addButton(单选框1);
    dateChoice->addButton(单选框_自定义日期);
    透明标签34 = label(QStringLiteral("出生日期:"), 分组框15, "透明标签34");
    组合框_八字年份 = dateList(分组框15, "组合框_八字年份", 4);
    组合框_八字月份 = dateList(分组框15, "组合框_八字月份");
    组合框_八字日子 = dateList(分组框15, "组合框_八字日子");
    组合框_八字时间 = dateList(分组框15, "组合框_八字时间");
    透明标签33 = label(QStringLiteral("年"), 分组框15, "透明标签33");
    透明标签32 = label(QStringLiteral("月"), 分组框15, "透明标签32");
    透明标签31 = label(QStringLiteral("日"), 分组框15, "透明标签31");
    透明标签13 = label(QStringLiteral("时"), 分组框15, "透明标签13");
    按钮_八字查询 = button(QStringLiteral("查询"), 分组框15, "按钮_八字查询");
    // Two lines: the naming date, then the page's own date; 查询 beside both.
    auto* custom = new QHBoxLayout;
    custom->setSpacing(4);
    custom->addWidget(透明标签34);
    for (QWidget* w : std::initializer_list<QWidget*>{组合框_八字年份, 透明标签33, 组合框_八字月份, 透明标签32,
                                                      组合框_八字日子, 透明标签31, 组合框_八字时间, 透明标签13})
        custom->addWidget(w);
    custom->addStretch(1);
    auto* choice = new QGridLayout(分组框15);
    choice->setHorizontalSpacing(8);
    choice->addWidget(单选框1, 0, 0);
    choice->addWidget(透明标签_起名日期, 0, 1);
    choice->addWidget(单选框_自定义日期, 1, 0);
    choice->addLayout(custom, 1, 1);
    choice->addWidget(按钮_八字查询, 0, 2, 2, 1, Qt::AlignVCenter);
    choice->setColumnStretch(1, 1);

    分组框14 = group(QString(), this, "分组框14");
    编辑框_八字信息 = named(new QPlainTextEdit(分组框14), "编辑框_八字信息");
    编辑框_八字信息->setReadOnly(true);
    八字五行标签 = label(QString(), 分组框14, "八字五行标签");
    缺五行标签 = label(QString(), 分组框14, "缺五行标签");
    八字五行标签->hide();  // working state of the reading, kept out of sight
    缺五行标签->hide();
    auto* reading = new QVBoxLayout(分组框14);
    reading->addWidget(编辑框_八字信息);

    connect(按钮_八字查询, &QPushButton::clicked, this, &BaziPage::queryReading);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(分组框15);
    layout->addWidget(分组框14, 1);
}

void BaziPage::prepare() {
    透明标签_起名日期->setText(birth_.year->currentText() + QStringLiteral("年") + birth_.month->currentText() +
                               QStringLiteral("月") + birth_.day->currentText() + QStringLiteral("日") +
                               birth_.hour->currentText() + QStringLiteral("时"));
    fillDateLists(组合框_八字年份, 组合框_八字月份, 组合框_八字日子, 组合框_八字时间);
}

void BaziPage::queryReading() {
    const bool custom = 单选框_自定义日期->isChecked();
    QComboBox* year = custom ? 组合框_八字年份 : birth_.year;
    QComboBox* month = custom ? 组合框_八字月份 : birth_.month;
    QComboBox* day = custom ? 组合框_八字日子 : birth_.day;
    QComboBox* hour = custom ? 组合框_八字时间 : birth_.hour;
    const BaziReading reading = baziReading(toGbk(year->currentText()), toGbk(month->currentText()),
                                            toGbk(day->currentText()), toGbk(hour->currentText()));
    if (!reading.ok()) {
        // A date that does not exist (the 30th of the second month, say): say so and keep the
        // reading that is shown.
        QMessageBox::information(this, QStringLiteral("提示"), toQString(reading.failure));
        return;
    }
    QString text = toQString(reading.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    编辑框_八字信息->setPlainText(text);
    八字五行标签->setText(toQString(reading.eightElements));
    缺五行标签->setText(toQString(reading.missingElements));
}

}  // namespace qinghe
