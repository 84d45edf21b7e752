// The pages of the generation modes whose results are scored name lists: 高分模式, 组合起名,
// 起小名, 超吉模式, and the text page 经典模式. Each page owns its controls, named as the program
// has always named them; the generation controller drives them. Each has a button 用字设置
// (按钮_高分用字 and so on) that opens the dialog of the character settings.
#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qinghe {

// The caption of the pages' buttons that open 用字设置.
QString characterSettingsCaption();

class HighScorePage : public QWidget {
    Q_OBJECT
public:
    explicit HighScorePage(QWidget* parent = nullptr);
    QTableView* 超级列表框_高分起名;
    QPushButton* 按钮_高分暂停;
    QPushButton* 按钮_再生成一次;
    QPushButton* 按钮_高分导出;
    QPushButton* 按钮_高分用字;  // 用字设置
};

class CombinationPage : public QWidget {
    Q_OBJECT
public:
    explicit CombinationPage(QWidget* parent = nullptr);
    QLineEdit* 编辑框_组合的字;
    QPushButton* 按钮_组合起名;
    QPushButton* 按钮_组合用字;
    QTableView* 超级列表框_组合列表;
};

class NicknamePage : public QWidget {
    Q_OBJECT
public:
    explicit NicknamePage(QWidget* parent = nullptr);
    QRadioButton* 单选框_AA型;
    QRadioButton* 单选框_小A型;
    QRadioButton* 单选框_A儿型;
    QRadioButton* 单选框_阿A型;
    QPushButton* 按钮_起小名;
    QPushButton* 按钮_小名用字;
    QTableView* 超级列表框_小名列表;
};

class ClassicPage : public QWidget {
    Q_OBJECT
public:
    explicit ClassicPage(QWidget* parent = nullptr);

    // Shows the names of a classic run (the job's text: names followed by blanks, rows ended by
    // an empty line) in columns as wide as the longest name, so that 欧阳 names never wrap.
    void showNames(const QString& text);
    // The names as the job made them, for the export.
    const QString& namesText() const { return names_; }

    QPlainTextEdit* 编辑框_经典名字;
    QPushButton* 按钮_经典生成;
    QPushButton* 按钮_经典导出;
    QPushButton* 按钮_经典用字;

private:
    QString names_;
};

class SuperAuspiciousPage : public QWidget {
    Q_OBJECT
public:
    explicit SuperAuspiciousPage(QWidget* parent = nullptr);

    // The click handler of the four master boxes of the element filters: a pair of masters in
    // use locks the other pair, and a master's five element boxes are enabled only while it is
    // checked.
    void applyElementInterlock(QCheckBox* master);

    QCheckBox* 选择框_第二个字五行限定;
    QCheckBox* 选择框_第三个字五行限定;
    QCheckBox* 选择框_所有字必带五行;
    QCheckBox* 选择框_所有字不能带五行;
    QTableView* 超级列表框_超吉起名;
    QPushButton* 按钮_超吉生成;
    QPushButton* 按钮_超吉暂停;
    QPushButton* 按钮_超吉导出;
    QPushButton* 按钮_超吉用字;
    // The four master boxes (second, third, all required, all forbidden) and their element boxes
    // 金 木 水 火 土 (named 选择框_金0 … 选择框_土3).
    std::array<QCheckBox*, 4> elementMasters{};
    std::array<std::array<QCheckBox*, 5>, 4> elementBoxes{};
};

}  // namespace qinghe
