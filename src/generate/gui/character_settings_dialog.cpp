#include "generate/gui/character_settings_dialog.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/unfortunate_characters.hpp"
#include "gui/named_widget.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"

namespace qinghe {

CharacterSettingsDialog::CharacterSettingsDialog(CharacterSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("QingHeCharacterSettings"));
    setWindowTitle(QStringLiteral("用字设置"));
    setModal(true);

    QGroupBox* avoid = group(QStringLiteral("不用哪些字"), this, "分组框_不用的字");
    编辑框_不用的字 = named(new QLineEdit(avoid), "编辑框_不用的字");
    编辑框_不用的字->setPlaceholderText(QStringLiteral("直接输入不想用的字，如：伟 强 丽"));
    选择框_避开寓意不好的字 = named(
        new QCheckBox(QStringLiteral("避开寓意不好的字（死亡、疾病、灾祸、粗俗谐音等 %1 个字）")
                          .arg(unfortunateCharacters().size()),
                      avoid),
        "选择框_避开寓意不好的字");
    编辑框_长辈名讳 = named(new QLineEdit(avoid), "编辑框_长辈名讳");
    编辑框_长辈名讳->setPlaceholderText(QStringLiteral("父母、祖父母的名字，如：建国 秀英"));
    选择框_同音也避开 = named(new QCheckBox(QStringLiteral("同音也避开（不论声调）"), avoid), "选择框_同音也避开");
    选择框_不用生僻字 = named(new QCheckBox(QStringLiteral("不用生僻字（只用通用规范汉字表一、二级字）"), avoid),
                            "选择框_不用生僻字");
    auto* avoidLayout = new QFormLayout(avoid);
    avoidLayout->addRow(QStringLiteral("不用的字："), 编辑框_不用的字);
    avoidLayout->addRow(QString(), 选择框_避开寓意不好的字);
    avoidLayout->addRow(QStringLiteral("长辈名讳："), 编辑框_长辈名讳);
    avoidLayout->addRow(QString(), 选择框_同音也避开);
    avoidLayout->addRow(QString(), 选择框_不用生僻字);

    QGroupBox* names = group(QStringLiteral("名字"), this, "分组框_名字要求");
    编辑框_必须包含的字 = named(new QLineEdit(names), "编辑框_必须包含的字");
    编辑框_必须包含的字->setMaxLength(1);
    编辑框_必须包含的字->setFixedWidth(编辑框_必须包含的字->fontMetrics().horizontalAdvance(QStringLiteral("字字")) + 16);
    选择框_同分时按用字排序 = named(new QCheckBox(QStringLiteral("同分时按用字排序（常用、好听的名字排在前面）"), names),
                                 "选择框_同分时按用字排序");
    选择框_音律不佳的不列出 =
        named(new QCheckBox(QStringLiteral("音律不佳的不列出（同调、拗口、重音、与姓同音）"), names), "选择框_音律不佳的不列出");
    auto* mustRow = new QHBoxLayout;
    mustRow->addWidget(编辑框_必须包含的字);
    mustRow->addWidget(label(QStringLiteral("（留空则不限；固定在第二或第三个字请用“设置辈份”）"), names));
    mustRow->addStretch(1);
    auto* namesLayout = new QFormLayout(names);
    namesLayout->addRow(QStringLiteral("名字必须包含："), mustRow);
    namesLayout->addRow(QString(), 选择框_同分时按用字排序);
    namesLayout->addRow(QString(), 选择框_音律不佳的不列出);

    透明标签_用字说明 = label(QStringLiteral("这些设置用于高分、超吉、经典和小名起名所用的字，以及辈份字的搭配字。"
                                              "组合起名和诗词起名里您自己输入或勾选的字，只避开“不用的字”和“长辈名讳”。"),
                              this, "透明标签_用字说明");
    透明标签_用字说明->setWordWrap(true);

    按钮_用字默认 = button(QStringLiteral("恢复默认"), this, "按钮_用字默认");
    按钮_用字确定 = button(QStringLiteral("确定"), this, "按钮_用字确定");
    按钮_用字取消 = button(QStringLiteral("取消"), this, "按钮_用字取消");
    按钮_用字确定->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(按钮_用字默认);
    buttons->addStretch(1);
    buttons->addWidget(按钮_用字确定);
    buttons->addWidget(按钮_用字取消);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(avoid);
    layout->addWidget(names);
    layout->addWidget(透明标签_用字说明);
    layout->addLayout(buttons);
    resize(520, sizeHint().height());

    showSettings(settings_);
    connect(按钮_用字默认, &QPushButton::clicked, this, [this] { showSettings(CharacterSettings{}); });
    connect(按钮_用字确定, &QPushButton::clicked, this, &CharacterSettingsDialog::confirm);
    connect(按钮_用字取消, &QPushButton::clicked, this, &QDialog::reject);
}

void CharacterSettingsDialog::showSettings(const CharacterSettings& s) {
    编辑框_不用的字->setText(toQString(s.excluded));
    选择框_避开寓意不好的字->setChecked(s.avoidUnfortunate);
    编辑框_长辈名讳->setText(toQString(s.elderNames));
    选择框_同音也避开->setChecked(s.avoidElderSound);
    选择框_不用生僻字->setChecked(s.commonOnly);
    编辑框_必须包含的字->setText(toQString(s.mustContain));
    选择框_同分时按用字排序->setChecked(s.orderByLikeness);
    选择框_音律不佳的不列出->setChecked(s.dropPoorSound);
}

void CharacterSettingsDialog::confirm() {
    CharacterSettings s;
    s.excluded = toGbk(编辑框_不用的字->text().trimmed());
    s.avoidUnfortunate = 选择框_避开寓意不好的字->isChecked();
    s.elderNames = toGbk(编辑框_长辈名讳->text().trimmed());
    s.avoidElderSound = 选择框_同音也避开->isChecked();
    s.commonOnly = 选择框_不用生僻字->isChecked();
    s.mustContain = toGbk(编辑框_必须包含的字->text().trimmed());
    s.orderByLikeness = 选择框_同分时按用字排序->isChecked();
    s.dropPoorSound = 选择框_音律不佳的不列出->isChecked();
    settings_ = s;
    accept();
}

}  // namespace qinghe
