#include "app/mode_selection_page.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/page_widgets.hpp"

namespace qinghe {

ModeSelectionPage::ModeSelectionPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("模式选择"));

    分组框_宝宝信息 = group(QStringLiteral("宝宝信息："), this, "分组框_宝宝信息");
    编辑框_姓氏 = named(new QLineEdit(分组框_宝宝信息), "编辑框_姓氏");
    limitTextBox(编辑框_姓氏, kSurnameLength);
    编辑框_姓氏->setMinimumWidth(编辑框_姓氏->fontMetrics().horizontalAdvance(QStringLiteral("欧阳欧阳")) + 12);
    编辑框_姓氏->setMaximumWidth(编辑框_姓氏->minimumWidth() * 2);
    组合框_性别 = named(new QComboBox(分组框_宝宝信息), "组合框_性别");
    组合框_性别->addItems({QStringLiteral("男"), QStringLiteral("女")});
    组合框_名字个数 = named(new QComboBox(分组框_宝宝信息), "组合框_名字个数");
    组合框_名字个数->addItems({QStringLiteral("一字"), QStringLiteral("二字")});
    标签_设置辈份 = label(QStringLiteral("▽"), 分组框_宝宝信息, "标签_设置辈份");
    标签_设置辈份->setToolTip(QStringLiteral("设置辈份字"));
    标签_设置辈份->setCursor(Qt::PointingHandCursor);
    标签_设置辈份->installEventFilter(this);
    组合框_年份 = dateList(分组框_宝宝信息, "组合框_年份", 4);
    组合框_月份 = dateList(分组框_宝宝信息, "组合框_月份");
    组合框_日子 = dateList(分组框_宝宝信息, "组合框_日子");
    组合框_时间 = dateList(分组框_宝宝信息, "组合框_时间");
    组合框_分钟 = dateList(分组框_宝宝信息, "组合框_分钟");

    auto* who = new QHBoxLayout;
    who->addWidget(label(QStringLiteral("姓氏:"), 分组框_宝宝信息));
    who->addWidget(编辑框_姓氏);
    who->addSpacing(12);
    who->addWidget(label(QStringLiteral("性别:"), 分组框_宝宝信息));
    who->addWidget(组合框_性别);
    who->addSpacing(12);
    who->addWidget(label(QStringLiteral("名字个数:"), 分组框_宝宝信息));
    who->addWidget(组合框_名字个数);
    who->addWidget(标签_设置辈份);
    who->addStretch(1);
    auto* when = new QHBoxLayout;
    when->setSpacing(4);
    when->addWidget(label(QStringLiteral("出生日期(公历):"), 分组框_宝宝信息));
    const std::pair<QComboBox*, QString> dateParts[] = {
        {组合框_年份, QStringLiteral("年")}, {组合框_月份, QStringLiteral("月")},
        {组合框_日子, QStringLiteral("日")}, {组合框_时间, QStringLiteral("时")},
        {组合框_分钟, QStringLiteral("分")}};
    for (const auto& [list, unit] : dateParts) {
        when->addWidget(list);
        when->addWidget(label(unit, 分组框_宝宝信息));
        when->addSpacing(4);
    }
    when->addStretch(1);
    auto* info = new QVBoxLayout(分组框_宝宝信息);
    info->addLayout(who);
    info->addLayout(when);

    auto* modes = new QWidget(this);
    modes->setObjectName(QStringLiteral("起名模式"));
    单选框_经典起名 = named(new QRadioButton(QStringLiteral("经典起名"), modes), "单选框_经典起名");
    单选框_高分起名 = named(new QRadioButton(QStringLiteral("高分起名"), modes), "单选框_高分起名");
    单选框_超吉起名 = named(new QRadioButton(QStringLiteral("超吉起名"), modes), "单选框_超吉起名");
    单选框_诗词起名 = named(new QRadioButton(QStringLiteral("诗词起名"), modes), "单选框_诗词起名");
    单选框_组合起名 = named(new QRadioButton(QStringLiteral("组合起名"), modes), "单选框_组合起名");
    单选框_起小名 = named(new QRadioButton(QStringLiteral("起小名"), modes), "单选框_起小名");
    单选框_起英文名 = named(new QRadioButton(QStringLiteral("起英文名"), modes), "单选框_起英文名");
    单选框_经典起名->setChecked(true);
    auto* modeGroup = new QButtonGroup(modes);
    QRadioButton* modeButtons[] = {单选框_经典起名, 单选框_高分起名, 单选框_超吉起名, 单选框_诗词起名,
                                   单选框_组合起名, 单选框_起小名, 单选框_起英文名};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    for (int i = 0; i < 7; ++i) {
        modeGroup->addButton(modeButtons[i]);
        grid->addWidget(modeButtons[i], i / 4, i % 4);
    }
    按钮_起名 = button(QStringLiteral("开始起名"), modes, "按钮_起名");
    按钮_起名->setMinimumHeight(按钮_起名->sizeHint().height() * 2);
    按钮_起名->setMinimumWidth(按钮_起名->fontMetrics().horizontalAdvance(按钮_起名->text()) * 2);
    QFont big = 按钮_起名->font();
    big.setBold(true);
    按钮_起名->setFont(big);
    auto* left = new QVBoxLayout;
    left->addWidget(label(QStringLiteral("请选择起名模式:"), modes));
    left->addLayout(grid);
    auto* modesLayout = new QHBoxLayout(modes);
    modesLayout->setContentsMargins(8, 4, 8, 4);
    modesLayout->addLayout(left, 1);
    modesLayout->addWidget(按钮_起名, 0, Qt::AlignVCenter);

    // The introduction scrolls when a large font makes it longer than the free area.
    auto* introduction = new QScrollArea(this);
    introduction->setObjectName(QStringLiteral("介绍滚动区"));
    introduction->setWidgetResizable(true);
    introduction->setFrameShape(QFrame::StyledPanel);
    introduction->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    透明标签11 = label(QString(), introduction, "透明标签11");
    透明标签11->setWordWrap(true);
    透明标签11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    透明标签11->setMargin(8);
    透明标签11->setAutoFillBackground(false);
    introduction->setWidget(透明标签11);
    introduction->viewport()->setAutoFillBackground(false);
    透明标签11->setTextFormat(Qt::RichText);
    透明标签11->setText(QStringLiteral(
        "<p style='line-height:130%'>青禾取名软件依据传统姓名学为宝宝起名：按《康熙字典》的笔画算出"
        "天格、人格、地格、外格、总格五格数理，结合三才配置与八十一数理的吉凶，给每个名字打出0到100分，"
        "并可查看宝宝的生辰八字、五行与生肖宜用的偏旁。</p>"
        "<p style='line-height:130%'>七种模式各有所长：经典起名从精选的好听名字里随机挑选；高分起名在"
        "二十秒内列出上万个90分以上的名字；超吉起名只留下数理全吉的名字，还能按五行筛选；诗词起名从《诗经》《楚辞》、唐诗和宋词"
        "里取字；组合起名只用您挑选的字；起小名生成叠字、小某、某儿、阿某四种乳名；起英文名按中文名的"
        "读音推荐英文名，双击可以听发音。</p>"
        "<p style='line-height:130%'>此外还有新华字典查字、起名记录，以及孕育、育儿、起名与传统文化"
        "方面的文章库。</p>"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(分组框_宝宝信息);
    layout->addWidget(modes);
    layout->addWidget(introduction, 1);
}

BirthInputs ModeSelectionPage::birthInputs() const {
    return {编辑框_姓氏, 组合框_性别, 组合框_名字个数, 组合框_年份, 组合框_月份, 组合框_日子, 组合框_时间, 组合框_分钟};
}

GenerationMode ModeSelectionPage::selectedMode() const {
    const std::pair<QRadioButton*, GenerationMode> modes[] = {
        {单选框_经典起名, GenerationMode::Classic},     {单选框_高分起名, GenerationMode::HighScore},
        {单选框_超吉起名, GenerationMode::SuperAuspicious}, {单选框_诗词起名, GenerationMode::Poetry},
        {单选框_组合起名, GenerationMode::Combination}, {单选框_起小名, GenerationMode::Nickname},
        {单选框_起英文名, GenerationMode::English}};
    for (const auto& [button, mode] : modes)
        if (button->isChecked()) return mode;
    return GenerationMode::Classic;
}

bool ModeSelectionPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == 标签_设置辈份 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit generationCharRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qinghe
