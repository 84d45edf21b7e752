// The page 姓名评分: a surname, a given name and a birth moment, and the list of scored names.
// 评分 scores the name typed, leaves its report in the report file and lists it once; a double
// click on a row opens the name detail window of that name.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qinghe {

class NameDatabase;

class ScoringPage : public QWidget {
    Q_OBJECT
public:
    // programFolder: the folder that holds data/, where the report file is written.
    ScoringPage(NameDatabase& db, QString programFolder, QWidget* parent = nullptr);

    // Takes the surname of the first page and resets the date lists to 2013-1-1 0:00.
    void prepare(const QString& surname);

    // 按钮_评分. A surname or given name that is empty or only spaces is asked for ("请输入姓氏",
    // "请输入名字") and nothing else happens. Otherwise the name's report is written and, unless
    // the list holds the name already, a row is appended.
    void scoreName();

    QLineEdit* 编辑框_评分姓氏;
    QLineEdit* 编辑框_评分名字;
    QComboBox* 组合框_评分年份;
    QComboBox* 组合框_评分月份;
    QComboBox* 组合框_评分日子;
    QComboBox* 组合框_评分时间;
    QComboBox* 组合框_评分分钟;
    QPushButton* 按钮_评分;
    QTableView* 超级列表框_评分列表;

private:
    void openRow(int row);

    NameDatabase& db_;
    QString programFolder_;
};

}  // namespace qinghe
