#include "generate/gui/english_page.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/list_view.hpp"
#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/page_widgets.hpp"
#include "gui/text_list_model.hpp"

namespace qinghe {

EnglishPage::EnglishPage(QWidget* parent) : QWidget(parent) {
    分组框9 = group(QString(), this, "分组框9");
    透明标签18 = label(QStringLiteral("姓氏:"), 分组框9, "透明标签18");
    编辑框_英文姓氏 = named(new QLineEdit(分组框9), "编辑框_英文姓氏");
    limitTextBox(编辑框_英文姓氏, kSurnameLength);
    透明标签19 = label(QStringLiteral("名字:"), 分组框9, "透明标签19");
    编辑框_英文名字 = named(new QLineEdit(分组框9), "编辑框_英文名字");
    limitTextBox(编辑框_英文名字, kGivenNameLength);
    const int nameWidth = 编辑框_英文姓氏->fontMetrics().horizontalAdvance(QStringLiteral("欧阳欧")) + 12;
    编辑框_英文姓氏->setFixedWidth(nameWidth);
    编辑框_英文名字->setFixedWidth(nameWidth);
    透明标签17 = label(QStringLiteral("性别设置:"), 分组框9, "透明标签17");
    单选框_男性化 = named(new QRadioButton(QStringLiteral("男性化"), 分组框9), "单选框_男性化");
    单选框_女性化 = named(new QRadioButton(QStringLiteral("女性化"), 分组框9), "单选框_女性化");
    单选框_中性化 = named(new QRadioButton(QStringLiteral("中性化"), 分组框9), "单选框_中性化");
    单选框_男性化->setChecked(true);
    auto* styles = new QButtonGroup(分组框9);
    for (QRadioButton* b : {单选框_男性化, 单选框_女性化, 单选框_中性化}) styles->addButton(b);
    透明标签16 = label(QStringLiteral("名字长度:"), 分组框9, "透明标签16");
    组合框_日子1 = named(new QComboBox(分组框9), "组合框_日子1");
    透明标签20 = label(QStringLiteral("-"), 分组框9, "透明标签20");
    组合框_时间1 = named(new QComboBox(分组框9), "组合框_时间1");
    // The letters of the English names proposed, from the first list to the second; 3 also takes
    // shorter names and 6 longer ones, so 3 to 6, as the page opens, takes them all.
    for (QComboBox* list : {组合框_日子1, 组合框_时间1}) {
        list->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
        list->setToolTip(QStringLiteral("英文名字的字母个数：3 含更短的名字，6 含更长的名字"));
    }
    组合框_时间1->setCurrentIndex(3);
    按钮_英文起名 = button(QStringLiteral("生成"), 分组框9, "按钮_英文起名");
    auto* inputs = new QHBoxLayout(分组框9);
    inputs->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{透明标签18, 编辑框_英文姓氏, 透明标签19, 编辑框_英文名字})
        inputs->addWidget(w);
    inputs->addSpacing(10);
    for (QWidget* w : std::initializer_list<QWidget*>{透明标签17, 单选框_男性化, 单选框_女性化, 单选框_中性化})
        inputs->addWidget(w);
    inputs->addSpacing(10);
    for (QWidget* w : std::initializer_list<QWidget*>{透明标签16, 组合框_日子1, 透明标签20, 组合框_时间1})
        inputs->addWidget(w);
    inputs->addStretch(1);
    inputs->addWidget(按钮_英文起名);

    auto* english = new TextListModel({QStringLiteral("编号"), QStringLiteral("英文名"),
                                       QStringLiteral("中文读音"), QStringLiteral("相关含义")},
                                      {60, 100, 200, 280}, this);
    超级列表框_英文列表 = named(new QTableView(this), "超级列表框_英文列表");
    超级列表框_英文列表->setModel(english);
    setUpListView(超级列表框_英文列表, english->columnWidths());
    分组框13 = listGroup(QStringLiteral("姓名列表(双击英文名字可以自动朗读)"), 超级列表框_英文列表, this,
                         "分组框13");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(分组框9);
    layout->addWidget(分组框13, 1);
}

}  // namespace qinghe
