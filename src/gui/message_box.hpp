// The program's short messages: a modal box titled "提示" with one button, over the window that
// asked. Boxes that tests or callers must find by name build their own.
#pragma once

#include <QMessageBox>

namespace qinghe {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text);

}  // namespace qinghe
