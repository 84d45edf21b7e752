// qinghe: the desktop program. It takes no arguments.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

#include "app/qinghe_main.hpp"
#include "app/single_instance_guard.hpp"
#include "app/translations.hpp"
#include "app/unix_signals.hpp"
#include "gui/app_icons.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qinghe"));
    QApplication::setOrganizationName(QStringLiteral("qinghe"));
    QApplication::setDesktopFileName(QStringLiteral("qinghe"));
    QApplication::setWindowIcon(qinghe::appIcon(qinghe::AppIcon::Application));
    qinghe::installQtChineseTranslation(app);

    // Every text of the program is GBK: without the C library's converter nothing would read.
    if (const std::string& problem = qinghe::gbkConverterProblem(); !problem.empty()) {
        QMessageBox::critical(nullptr, QStringLiteral("青禾取名软件"), QString::fromStdString(problem));
        return 1;
    }

    // The process-wide objects, closed and empty; they live until the program ends. The
    // database is declared before the window, so it outlives the loader the window runs.
    qinghe::NameDatabase database;
    qinghe::SingleInstanceGuard guard;

    // The skins are palettes and style sheets over one style that follows them everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    qinghe::QingHeMain window(database, QApplication::applicationDirPath());
    // A logout or kill ends the program as 退出程序 does, settings and saved names written; a
    // signal that comes during the start-up is handled as soon as the window runs.
    qinghe::UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &qinghe::UnixSignalWatcher::endRequested, &window, &QWidget::close);
    if (!window.startUp(guard)) return 0;  // another copy runs
    return app.exec();
}
