#include "generate/gui/poetry_page.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "generate/gui/result_pages.hpp"
#include "gui/list_view.hpp"
#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"

namespace qinghe {

PoetryPage::PoetryPage(QWidget* parent) : QWidget(parent) {
    高级选择夹2 = named(new QTabWidget(this), "高级选择夹2");

    // 选取诗词: poet, poem, preview.
    auto* choose = new QWidget;
    编辑框_诗人筛选 = named(new QLineEdit(choose), "编辑框_诗人筛选");
    limitTextBox(编辑框_诗人筛选, 20);
    编辑框_诗人筛选->setPlaceholderText(QStringLiteral("筛选诗人，如：李"));
    编辑框_诗人筛选->setClearButtonEnabled(true);
    编辑框_诗词筛选 = named(new QLineEdit(choose), "编辑框_诗词筛选");
    limitTextBox(编辑框_诗词筛选, 50);
    编辑框_诗词筛选->setPlaceholderText(QStringLiteral("筛选诗题或诗句，如：明月"));
    编辑框_诗词筛选->setClearButtonEnabled(true);
    auto* poets = new TextListModel({QStringLiteral("编号"), QStringLiteral("诗人")}, {50, 80}, choose);
    超级列表框_诗人列表 = named(new QTableView(choose), "超级列表框_诗人列表");
    超级列表框_诗人列表->setModel(poets);
    setUpListView(超级列表框_诗人列表, poets->columnWidths());
    auto* poems = new TextListModel({QStringLiteral("编号"), QStringLiteral("诗词标题")}, {50, 160}, choose);
    超级列表框_诗词残 = named(new QTableView(choose), "超级列表框_诗词残");
    超级列表框_诗词残->setModel(poems);
    setUpListView(超级列表框_诗词残, poems->columnWidths());
    网页浏览框1 = named(new QTextBrowser(choose), "网页浏览框1");
    网页浏览框1->setContextMenuPolicy(Qt::NoContextMenu);
    透明标签15 = label(QStringLiteral("① 选择诗人"), choose, "透明标签15");
    透明标签28 = label(QStringLiteral("② 选择诗词"), choose, "透明标签28");
    透明标签30 = label(QStringLiteral("③ 使用本诗词,点击按钮"), choose, "透明标签30");
    按钮2 = button(QStringLiteral("使用此诗词"), choose, "按钮2");
    auto* chooseLayout = new QGridLayout(choose);
    chooseLayout->setContentsMargins(6, 6, 6, 6);
    chooseLayout->addWidget(编辑框_诗人筛选, 0, 0);
    chooseLayout->addWidget(编辑框_诗词筛选, 0, 1);
    chooseLayout->addWidget(超级列表框_诗人列表, 1, 0);
    chooseLayout->addWidget(超级列表框_诗词残, 1, 1);
    chooseLayout->addWidget(网页浏览框1, 0, 2, 2, 2);
    chooseLayout->addWidget(透明标签15, 2, 0);
    chooseLayout->addWidget(透明标签28, 2, 1);
    chooseLayout->addWidget(透明标签30, 2, 2);
    chooseLayout->addWidget(按钮2, 2, 3, Qt::AlignRight);
    chooseLayout->setColumnStretch(0, 168);
    chooseLayout->setColumnStretch(1, 221);
    chooseLayout->setColumnStretch(2, 230);
    chooseLayout->setColumnStretch(3, 72);
    chooseLayout->setRowStretch(1, 1);

    // 诗词取名: the poem's characters as check boxes.
    auto* pick = new QWidget;
    分组框_诗词字符 = group(QString(), pick, "分组框_诗词字符");
    auto* scroll = new QScrollArea(分组框_诗词字符);
    scroll->setObjectName(QStringLiteral("诗词字符滚动区"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    诗词字符网格 = new QWidget;
    诗词字符网格->setObjectName(QStringLiteral("诗词字符网格"));
    scroll->setWidget(诗词字符网格);
    选择框1 = named(new QCheckBox(QStringLiteral("国"), 诗词字符网格), "选择框1");
    选择框1->hide();  // only the template of the boxes made from a poem
    按钮3 = button(QStringLiteral("全选"), 分组框_诗词字符, "按钮3");
    按钮6 = button(QStringLiteral("反选"), 分组框_诗词字符, "按钮6");
    按钮4 = button(QStringLiteral("全清"), 分组框_诗词字符, "按钮4");
    按钮_诗词起名 = button(QStringLiteral("生成"), 分组框_诗词字符, "按钮_诗词起名");
    按钮_诗词用字 = button(characterSettingsCaption(), 分组框_诗词字符, "按钮_诗词用字");
    auto* pickButtons = new QVBoxLayout;
    pickButtons->addSpacing(24);
    pickButtons->addWidget(按钮3);
    pickButtons->addWidget(按钮6);
    pickButtons->addWidget(按钮4);
    pickButtons->addStretch(1);
    pickButtons->addWidget(按钮_诗词起名);
    // 用字设置 under the grid, so that the buttons' column stays narrow and the grid wide.
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(scroll, 1);
    gridColumn->addWidget(按钮_诗词用字, 0, Qt::AlignLeft);
    auto* groupLayout = new QHBoxLayout(分组框_诗词字符);
    groupLayout->addLayout(gridColumn, 1);
    groupLayout->addLayout(pickButtons);
    auto* pickLayout = new QVBoxLayout(pick);
    pickLayout->setContentsMargins(6, 6, 6, 6);
    pickLayout->addWidget(分组框_诗词字符);

    // 生成名字: the names.
    auto* names = new QWidget;
    超级列表框_诗名列表 = makeNameList("超级列表框_诗名列表", names);
    分组框5 = listGroup(nameListHint(), 超级列表框_诗名列表, names, "分组框5");
    auto* namesLayout = new QVBoxLayout(names);
    namesLayout->setContentsMargins(6, 6, 6, 6);
    namesLayout->addWidget(分组框5);

    高级选择夹2->addTab(choose, QStringLiteral("选取诗词"));
    高级选择夹2->addTab(pick, QStringLiteral("诗词取名"));
    高级选择夹2->addTab(names, QStringLiteral("生成名字"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(高级选择夹2);
}

void PoetryPage::setGrid(const PoemGrid& grid) {
    for (QCheckBox* box : poemCharGrid_) delete box;
    poemCharGrid_.clear();
    // The steps of the grid are 40 by 20 pixels, or what a box of the desktop's font needs.
    const QSize box = 选择框1->sizeHint();
    const GridSteps steps{std::max(40, box.width() + 4), std::max(20, box.height())};
    const GridPoint origin{4, 2};
    诗词字符网格->setUpdatesEnabled(false);
    poemCharGrid_.reserve(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        auto* check = new QCheckBox(toQString(grid[i].character), 诗词字符网格);
        check->setChecked(grid[i].checked);
        const GridPoint at = poemGridPoint(i, origin, steps);
        check->setGeometry(at.left, at.top, steps.across, steps.down);
        check->show();
        poemCharGrid_.push_back(check);
    }
    const size_t rows = (grid.size() + kPoemGridColumns - 1) / kPoemGridColumns;
    诗词字符网格->setMinimumSize(origin.left * 2 + static_cast<int>(kPoemGridColumns) * steps.across,
                                 origin.top * 2 + static_cast<int>(rows) * steps.down);
    诗词字符网格->setUpdatesEnabled(true);
}

PoemGrid PoetryPage::grid() const {
    PoemGrid grid;
    grid.reserve(poemCharGrid_.size());
    for (const QCheckBox* box : poemCharGrid_) grid.push_back({toGbk(box->text()), box->isChecked()});
    return grid;
}

void PoetryPage::applyToGrid(GridAction action) {
    PoemGrid boxes = grid();
    applyGridAction(boxes, action);
    for (size_t i = 0; i < boxes.size(); ++i) poemCharGrid_[i]->setChecked(boxes[i].checked);
}

}  // namespace qinghe
