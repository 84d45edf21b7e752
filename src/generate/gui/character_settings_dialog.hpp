// 用字设置 (QingHeCharacterSettings): the dialog of the parents' wishes about the characters of
// a name, opened from 操作菜单 and from the button 用字设置 of each generation page. Its settings
// are the program's until they are changed again, and are kept in the settings file.
#pragma once

#include <QDialog>

#include "generate/character_settings.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qinghe {

class CharacterSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the settings; they change only through 确定.
    CharacterSettingsDialog(CharacterSettings& settings, QWidget* parent);

    QLineEdit* 编辑框_不用的字;
    QCheckBox* 选择框_避开寓意不好的字;
    QLineEdit* 编辑框_长辈名讳;
    QCheckBox* 选择框_同音也避开;
    QCheckBox* 选择框_不用生僻字;
    QLineEdit* 编辑框_必须包含的字;
    QCheckBox* 选择框_同分时按用字排序;
    QCheckBox* 选择框_音律不佳的不列出;
    QLabel* 透明标签_用字说明;
    QPushButton* 按钮_用字默认;
    QPushButton* 按钮_用字确定;
    QPushButton* 按钮_用字取消;

private:
    void showSettings(const CharacterSettings& settings);
    void confirm();

    CharacterSettings& settings_;
};

}  // namespace qinghe
