// The page 诗词起名: three inner tabs to choose a poet and a poem (选取诗词), tick the poem's
// characters (诗词取名) and list the names made of them (生成名字). The page holds the controls
// and the grid of check boxes; the PoetryController fills them from the database.
#pragma once

#include <QWidget>
#include <vector>

#include "generate/poem_grid.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextBrowser;

namespace qinghe {

class PoetryPage : public QWidget {
    Q_OBJECT
public:
    explicit PoetryPage(QWidget* parent = nullptr);

    // The grid PoemCharGrid: replaces every box by the boxes of a poem (an empty grid removes
    // them all), 15 a row; the grid scrolls when the poem is longer than the group shows.
    void setGrid(const PoemGrid& grid);
    // The boxes as they are ticked now.
    PoemGrid grid() const;
    // 全选, 反选, 全清.
    void applyToGrid(GridAction action);
    const std::vector<QCheckBox*>& gridBoxes() const { return poemCharGrid_; }

    QTabWidget* 高级选择夹2;
    QLineEdit* 编辑框_诗人筛选;  // typing part of a name keeps the poets whose names hold it
    QLineEdit* 编辑框_诗词筛选;  // likewise for the titles and the texts of the poet's poems
    QTableView* 超级列表框_诗人列表;
    QTableView* 超级列表框_诗词残;
    QTextBrowser* 网页浏览框1;
    QLabel* 透明标签15;
    QLabel* 透明标签28;
    QLabel* 透明标签30;
    QPushButton* 按钮2;
    QGroupBox* 分组框_诗词字符;
    QWidget* 诗词字符网格;  // inside 分组框_诗词字符: the poem's check boxes are placed here
    QCheckBox* 选择框1;      // the template of those boxes, never shown
    QPushButton* 按钮3;
    QPushButton* 按钮6;
    QPushButton* 按钮4;
    QPushButton* 按钮_诗词起名;
    QPushButton* 按钮_诗词用字;  // 用字设置
    QGroupBox* 分组框5;
    QTableView* 超级列表框_诗名列表;

private:
    std::vector<QCheckBox*> poemCharGrid_;
};

}  // namespace qinghe
