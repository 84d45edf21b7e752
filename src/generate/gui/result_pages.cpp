#include "generate/gui/result_pages.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/page_widgets.hpp"

namespace qinghe {

QString characterSettingsCaption() { return QStringLiteral("用字设置"); }

HighScorePage::HighScorePage(QWidget* parent) : QWidget(parent) {
    超级列表框_高分起名 = makeNameList("超级列表框_高分起名", this);
    按钮_高分暂停 = button(QStringLiteral("暂停"), this, "按钮_高分暂停");
    按钮_再生成一次 = button(QStringLiteral("不满意?再生成一次"), this, "按钮_再生成一次");
    按钮_高分导出 = button(QStringLiteral("导出列表"), this, "按钮_高分导出");
    按钮_高分用字 = button(characterSettingsCaption(), this, "按钮_高分用字");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(按钮_高分用字);
    buttons->addStretch(1);
    buttons->addWidget(按钮_高分暂停);
    buttons->addWidget(按钮_再生成一次);
    buttons->addWidget(按钮_高分导出);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(listGroup(nameListHint(), 超级列表框_高分起名, this), 1);
    layout->addLayout(buttons);
}

CombinationPage::CombinationPage(QWidget* parent) : QWidget(parent) {
    QGroupBox* input = group(QStringLiteral("请在此处输入要组合的字"), this, "分组框_组合的字");
    编辑框_组合的字 = named(new QLineEdit(input), "编辑框_组合的字");
    limitTextBox(编辑框_组合的字, kCombinationLength);
    编辑框_组合的字->setPlaceholderText(QStringLiteral("例如：明亮思远（最多 100 个字）"));
    按钮_组合起名 = button(QStringLiteral("生成"), input, "按钮_组合起名");
    按钮_组合用字 = button(characterSettingsCaption(), input, "按钮_组合用字");
    auto* inputLayout = new QHBoxLayout(input);
    inputLayout->addWidget(编辑框_组合的字, 1);
    inputLayout->addWidget(按钮_组合起名);
    inputLayout->addWidget(按钮_组合用字);
    超级列表框_组合列表 = makeNameList("超级列表框_组合列表", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(input);
    layout->addWidget(listGroup(nameListHint(), 超级列表框_组合列表, this), 1);
}

NicknamePage::NicknamePage(QWidget* parent) : QWidget(parent) {
    QGroupBox* style = group(QString(), this, "分组框_小名样式");
    单选框_AA型 = named(new QRadioButton(QStringLiteral("AA型"), style), "单选框_AA型");
    单选框_小A型 = named(new QRadioButton(QStringLiteral("小A型"), style), "单选框_小A型");
    单选框_A儿型 = named(new QRadioButton(QStringLiteral("A儿型"), style), "单选框_A儿型");
    单选框_阿A型 = named(new QRadioButton(QStringLiteral("阿A型"), style), "单选框_阿A型");
    单选框_AA型->setChecked(true);
    按钮_起小名 = button(QStringLiteral("点击生成"), style, "按钮_起小名");
    按钮_小名用字 = button(characterSettingsCaption(), style, "按钮_小名用字");
    auto* patterns = new QButtonGroup(style);
    auto* styleLayout = new QHBoxLayout(style);
    styleLayout->addWidget(label(QStringLiteral("小名样式:"), style));
    for (QRadioButton* b : {单选框_AA型, 单选框_小A型, 单选框_A儿型, 单选框_阿A型}) {
        patterns->addButton(b);
        styleLayout->addWidget(b);
    }
    styleLayout->addStretch(1);
    styleLayout->addWidget(按钮_起小名);
    styleLayout->addWidget(按钮_小名用字);
    超级列表框_小名列表 = makeNameList("超级列表框_小名列表", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(style);
    layout->addWidget(listGroup(nameListHint(), 超级列表框_小名列表, this), 1);
}

ClassicPage::ClassicPage(QWidget* parent) : QWidget(parent) {
    编辑框_经典名字 = named(new QPlainTextEdit(this), "编辑框_经典名字");
    编辑框_经典名字->setReadOnly(true);
    编辑框_经典名字->setLineWrapMode(QPlainTextEdit::NoWrap);
    按钮_经典生成 = button(QStringLiteral("不满意?再生成一次"), this, "按钮_经典生成");
    按钮_经典导出 = button(QStringLiteral("导出"), this, "按钮_经典导出");
    按钮_经典用字 = button(characterSettingsCaption(), this, "按钮_经典用字");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(按钮_经典用字);
    buttons->addStretch(1);
    buttons->addWidget(按钮_经典生成);
    buttons->addWidget(按钮_经典导出);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(编辑框_经典名字, 1);
    layout->addLayout(buttons);
}

void ClassicPage::showNames(const QString& text) {
    names_ = text;
    // Each name ends at a tab stop one blank wider than the longest name there can be (a
    // two-character surname and a two-character given name).
    const QFontMetrics metrics = 编辑框_经典名字->fontMetrics();
    编辑框_经典名字->setTabStopDistance(metrics.horizontalAdvance(QStringLiteral("欧阳欧阳  ")));
    QString shown = text;
    shown.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\t"));
    编辑框_经典名字->setPlainText(shown);
}

SuperAuspiciousPage::SuperAuspiciousPage(QWidget* parent) : QWidget(parent) {
    QGroupBox* filters = group(QStringLiteral("请设置五行筛选条件"), this, "分组框_五行筛选");
    选择框_第二个字五行限定 = named(new QCheckBox(QStringLiteral("第二个字五行限定"), filters), "选择框_第二个字五行限定");
    选择框_第三个字五行限定 = named(new QCheckBox(QStringLiteral("第三个字五行限定"), filters), "选择框_第三个字五行限定");
    选择框_所有字必带五行 = named(new QCheckBox(QStringLiteral("所有字必须带五行(含姓)"), filters), "选择框_所有字必带五行");
    选择框_所有字不能带五行 = named(new QCheckBox(QStringLiteral("所有字不能带五行(含姓)"), filters), "选择框_所有字不能带五行");
    elementMasters = {选择框_第二个字五行限定, 选择框_第三个字五行限定, 选择框_所有字必带五行, 选择框_所有字不能带五行};
    const QString elementNames[5] = {QStringLiteral("金"), QStringLiteral("木"), QStringLiteral("水"),
                                     QStringLiteral("火"), QStringLiteral("土")};
    auto* grid = new QGridLayout(filters);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int m = 0; m < 4; ++m) {
        QCheckBox* master = elementMasters[static_cast<size_t>(m)];
        grid->addWidget(master, m, 0);
        for (int e = 0; e < 5; ++e) {
            auto* box = new QCheckBox(elementNames[e], filters);
            box->setObjectName(QStringLiteral("选择框_") + elementNames[e] + QString::number(m));
            elementBoxes[static_cast<size_t>(m)][static_cast<size_t>(e)] = box;
            grid->addWidget(box, m, e + 1);
        }
        connect(master, &QCheckBox::clicked, this, [this, master] { applyElementInterlock(master); });
    }
    // By default every usable character may stand at either place: all characters must have one
    // of the five elements.
    选择框_所有字必带五行->setChecked(true);
    for (QCheckBox* box : elementBoxes[2]) box->setChecked(true);
    for (auto& row : elementBoxes)
        for (QCheckBox* box : row) box->setEnabled(false);

    QGroupBox* principle = group(QStringLiteral("超“吉”筛选原理"), this, "分组框_超吉原理");
    auto* explanation = label(QStringLiteral(
        "超吉起名只留下数理最好的名字：人格、地格、总格、外格与三才配置都要取得最好的吉凶，名字从上千万种"
        "组合中筛出。左边可以限定第二个字或第三个字的五行，或者要求所有字必须带、不能带某些五行。"
        "由于姓是固定的，天格也是固定的，所以天格为凶时无法得到100分！"),
        principle, "透明标签_超吉原理");
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* principleLayout = new QVBoxLayout(principle);
    principleLayout->addWidget(explanation);

    按钮_超吉生成 = button(QStringLiteral("生成"), this, "按钮_超吉生成");
    按钮_超吉暂停 = button(QStringLiteral("暂停"), this, "按钮_超吉暂停");
    按钮_超吉导出 = button(QStringLiteral("导出"), this, "按钮_超吉导出");
    按钮_超吉用字 = button(characterSettingsCaption(), this, "按钮_超吉用字");
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(10);
    buttons->addWidget(按钮_超吉生成);
    buttons->addWidget(按钮_超吉暂停);
    buttons->addWidget(按钮_超吉导出);
    buttons->addWidget(按钮_超吉用字);
    buttons->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(filters);
    top->addWidget(principle, 1);
    top->addLayout(buttons);
    超级列表框_超吉起名 = makeNameList("超级列表框_超吉起名", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(listGroup(nameListHint(), 超级列表框_超吉起名, this), 1);
}

void SuperAuspiciousPage::applyElementInterlock(QCheckBox* master) {
    int m = -1;
    for (int i = 0; i < 4; ++i)
        if (elementMasters[static_cast<size_t>(i)] == master) m = i;
    if (m < 0) return;
    // Masters 0 and 1 (second, third character) form one pair, 2 and 3 (all characters) the
    // other. Setting a box from here does not run its own click handler.
    QCheckBox* partner = elementMasters[static_cast<size_t>(m ^ 1)];
    const int otherPair = m < 2 ? 2 : 0;
    QCheckBox* others[2] = {elementMasters[static_cast<size_t>(otherPair)],
                            elementMasters[static_cast<size_t>(otherPair + 1)]};
    auto& elements = elementBoxes[static_cast<size_t>(m)];
    if (master->isChecked()) {
        for (QCheckBox* other : others) {
            other->setEnabled(false);
            other->setChecked(false);
        }
        for (QCheckBox* box : elements) box->setEnabled(true);
    } else {
        if (!partner->isChecked())
            for (QCheckBox* other : others) other->setEnabled(true);
        for (QCheckBox* box : elements) box->setEnabled(false);  // their ticks stay
    }
}

}  // namespace qinghe
