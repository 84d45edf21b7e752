// A logout, `kill` or Ctrl+C (SIGTERM, SIGHUP, SIGINT) ends the program as 退出程序 does: the
// running job stops, the database closes and the settings and saved names are written. The signal
// handler only writes a byte to a pipe; the window's event loop reads it and closes the window.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace qinghe {

class UnixSignalWatcher : public QObject {
    Q_OBJECT
public:
    // Installs the handlers of SIGTERM, SIGHUP and SIGINT for the whole process.
    explicit UnixSignalWatcher(QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    // On the user-interface thread, once per signal received.
    void endRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qinghe
