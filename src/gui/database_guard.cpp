#include "gui/database_guard.hpp"

#include <QMessageBox>

#include "store/name_database.hpp"

namespace qinghe {

bool readGuarded(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const DatabaseError& e) {
        QMessageBox::warning(parent, QStringLiteral("提示"),
                             QStringLiteral("读取数据库出错：") + QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace qinghe
