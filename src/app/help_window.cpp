#include "app/help_window.hpp"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/app_icons.hpp"

namespace qinghe {

HelpWindow::HelpWindow(const QString& manual, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("QingHeHelp"));
    setWindowTitle(QStringLiteral("青禾取名软件 使用帮助"));
    setWindowIcon(appIcon(AppIcon::Application));
    resize(860, 640);
    网页浏览框_帮助 = new QTextBrowser(this);
    网页浏览框_帮助->setObjectName(QStringLiteral("网页浏览框_帮助"));
    网页浏览框_帮助->setOpenExternalLinks(true);
    if (QFileInfo::exists(manual)) {
        网页浏览框_帮助->setSource(QUrl::fromLocalFile(manual));
    } else {
        网页浏览框_帮助->setHtml(QStringLiteral("<p>找不到使用手册：%1</p>").arg(manual.toHtmlEscaped()));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(网页浏览框_帮助);
}

}  // namespace qinghe
