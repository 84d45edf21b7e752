// The page 生辰八字: the eight characters of the birth moment, either of the moment on the first
// page (the naming date) or of a date chosen on this page.
#pragma once

#include <QWidget>

#include "gui/birth_inputs.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qinghe {

class BaziPage : public QWidget {
    Q_OBJECT
public:
    // birth: the first page's inputs, whose date is the naming date.
    explicit BaziPage(BirthInputs birth, QWidget* parent = nullptr);

    // Shows the naming date in its label and resets the page's own date lists.
    void prepare();
    // Works out the reading for the chosen date and shows it; a date that does not exist shows
    // the calendar's message and keeps the previous reading.
    void queryReading();

    QGroupBox* 分组框15;
    QRadioButton* 单选框1;
    QLabel* 透明标签_起名日期;
    QRadioButton* 单选框_自定义日期;
    QLabel* 透明标签34;
    QComboBox* 组合框_八字年份;
    QComboBox* 组合框_八字月份;
    QComboBox* 组合框_八字日子;
    QComboBox* 组合框_八字时间;
    QLabel* 透明标签33;
    QLabel* 透明标签32;
    QLabel* 透明标签31;
    QLabel* 透明标签13;
    QPushButton* 按钮_八字查询;
    QGroupBox* 分组框14;
    QPlainTextEdit* 编辑框_八字信息;
    QLabel* 八字五行标签;  // working state of the reading, never shown
    QLabel* 缺五行标签;

private:
    BirthInputs birth_;
};

}  // namespace qinghe
