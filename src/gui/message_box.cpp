#include "gui/message_box.hpp"

namespace qinghe {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("提示"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace qinghe
