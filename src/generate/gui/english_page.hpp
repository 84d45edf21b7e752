// The page 起英文名: the Chinese name, the gender style and the length range of the English
// names, and the list of proposals.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qinghe {

class EnglishPage : public QWidget {
    Q_OBJECT
public:
    explicit EnglishPage(QWidget* parent = nullptr);

    QGroupBox* 分组框9;
    QLabel* 透明标签18;
    QLineEdit* 编辑框_英文姓氏;
    QLabel* 透明标签19;
    QLineEdit* 编辑框_英文名字;
    QLabel* 透明标签17;
    QRadioButton* 单选框_男性化;
    QRadioButton* 单选框_女性化;
    QRadioButton* 单选框_中性化;
    QLabel* 透明标签16;
    QComboBox* 组合框_日子1;
    QLabel* 透明标签20;
    QComboBox* 组合框_时间1;
    QPushButton* 按钮_英文起名;
    QGroupBox* 分组框13;
    QTableView* 超级列表框_英文列表;
};

}  // namespace qinghe
