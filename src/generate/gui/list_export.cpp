#include "generate/gui/list_export.hpp"

#include <QDesktopServices>
#include <QMessageBox>
#include <QStatusBar>
#include <QUrl>

#include "generate/name_list_export.hpp"  // writeExportFile
#include "gui/message_box.hpp"
#include "gui/qt_text.hpp"

namespace qinghe {

bool exportAndOpen(QWidget* parent, QStatusBar* status, const QString& path, const std::string& gbkText,
                   size_t names) {
    if (!writeExportFile(toPath(path), gbkText)) {
        tell(parent, QMessageBox::Warning, QString::fromUtf8("无法写入文件：") + path);
        return false;
    }
    status->showMessage(QString::fromUtf8("已导出 %1 个名字到 %2").arg(names).arg(path), 15000);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        QMessageBox box(QMessageBox::Information, QString::fromUtf8("提示"),
                        QString::fromUtf8("名单已导出，但没有找到可以打开文本文件的程序。文件在：\n") + path,
                        QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("exportNotOpened"));
        box.exec();
    }
    return true;
}

}  // namespace qinghe
