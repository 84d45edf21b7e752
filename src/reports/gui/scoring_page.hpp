// The page 姓名评分: a surname, a given name and a birth moment, and the list of scored names.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qinghe {

class ScoringPage : public QWidget {
    Q_OBJECT
public:
    explicit ScoringPage(QWidget* parent = nullptr);

    // Takes the surname of the first page and resets the date lists to 2013-1-1 0:00.
    void prepare(const QString& surname);

    QLineEdit* 编辑框_评分姓氏;
    QLineEdit* 编辑框_评分名字;
    QComboBox* 组合框_评分年份;
    QComboBox* 组合框_评分月份;
    QComboBox* 组合框_评分日子;
    QComboBox* 组合框_评分时间;
    QComboBox* 组合框_评分分钟;
    QPushButton* 按钮_评分;
    QTableView* 超级列表框_评分列表;
};

}  // namespace qinghe
