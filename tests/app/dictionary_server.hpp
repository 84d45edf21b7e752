// A dictionary service for the tests of English pronunciation: a web server on 127.0.0.1 that
// notes the target of every request (/s?wd=Oliver) and answers each with the same page, in which
// "{server}" stands for its own address; or, silent, never answers at all.
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace qinghe::testing {

class DictionaryServer {
public:
    explicit DictionaryServer(QByteArray page, bool silent = false) : page_(std::move(page)), silent_(silent) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // The targets asked for, in order.
    QStringList requests;

private:
    void read(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        requests << QString::fromUtf8(request.split(' ').value(1));
        request.clear();
        if (silent_) return;
        const QByteArray body = QByteArray(page_).replace("{server}", address().toUtf8());
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray page_;
    bool silent_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

}  // namespace qinghe::testing
