// The first page of the main window, 模式选择: the baby's inputs (surname, sex, length of the
// given name, moment of birth), the seven generation modes and 开始起名.
#pragma once

#include <QWidget>

#include "generate/generation_window.hpp"
#include "gui/birth_inputs.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qinghe {

class ModeSelectionPage : public QWidget {
    Q_OBJECT
public:
    explicit ModeSelectionPage(QWidget* parent = nullptr);

    BirthInputs birthInputs() const;
    // The mode whose radio button is checked.
    GenerationMode selectedMode() const;

    QGroupBox* 分组框_宝宝信息;
    QLineEdit* 编辑框_姓氏;
    QComboBox* 组合框_性别;
    QComboBox* 组合框_名字个数;
    QLabel* 标签_设置辈份;
    QComboBox* 组合框_年份;
    QComboBox* 组合框_月份;
    QComboBox* 组合框_日子;
    QComboBox* 组合框_时间;
    QComboBox* 组合框_分钟;
    QRadioButton* 单选框_经典起名;
    QRadioButton* 单选框_高分起名;
    QRadioButton* 单选框_超吉起名;
    QRadioButton* 单选框_诗词起名;
    QRadioButton* 单选框_组合起名;
    QRadioButton* 单选框_起小名;
    QRadioButton* 单选框_起英文名;
    QPushButton* 按钮_起名;
    QLabel* 透明标签11;

signals:
    // The marker 标签_设置辈份 was clicked: the generation-character dialog should open.
    void generationCharRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qinghe
