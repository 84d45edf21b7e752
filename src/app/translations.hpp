// Qt's own texts (the buttons of message boxes, context menus, dialogs) in Chinese, from the
// translation that Qt ships (qtbase_zh_CN.qm).
#pragma once

class QCoreApplication;

namespace qinghe {

// Loads and installs the translation; false when it is not installed (the texts stay English).
bool installQtChineseTranslation(QCoreApplication& app);

}  // namespace qinghe
