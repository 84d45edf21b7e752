#include "gui/data_folder.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qinghe {

QString writableDataFolder(const QString& programFolder) {
    const QString folder = programFolder + QStringLiteral("/data");
    const QFileInfo info(folder);
    if (info.isDir() && info.isWritable()) return folder;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/qinghe");
    QDir().mkpath(user);
    return user;
}

}  // namespace qinghe
