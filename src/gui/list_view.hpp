// The common settings of every list of the windows: whole rows selected one at a time, no
// editing, a fixed row height without a row header (which keeps lists of 100,001 rows fast), and
// the column widths of the list (widened where a header needs more room). Call it after the
// view has its model.
#pragma once

#include <QStringList>
#include <vector>

class QTableView;

namespace qinghe {

// samples: for each column a text its cells may hold at their widest ("100000" for a number of a
// list of 100,000 names): the column is made wide enough for it in the font shown. The last column
// takes the room left when the list grows.
void setUpListView(QTableView* view, const std::vector<int>& columnWidths, const QStringList& samples = {});

}  // namespace qinghe
