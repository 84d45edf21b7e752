// Where the program writes its files (report pages, exports): the data folder beside the program,
// or the user's own data folder ($XDG_DATA_HOME/qinghe) when the program's folder cannot be
// written, as after an installation.
#pragma once

#include <QString>

namespace qinghe {

// Creates the user's folder when it is the one chosen.
QString writableDataFolder(const QString& programFolder);

}  // namespace qinghe
