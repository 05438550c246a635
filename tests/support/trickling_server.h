#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

// A service on 127.0.0.1 whose replies never end: each request gets the
// status line and headers at once (without a length), then `chunk` every
// `interval` until the client goes away.
class TricklingServer : public QTcpServer
{
public:
    TricklingServer(QByteArray chunk, std::chrono::milliseconds interval)
        : m_chunk(std::move(chunk))
        , m_interval(interval)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/nuvela/api/%2").arg(serverPort()).arg(path);
    }

private:
    // Answers once a connection's headers are in (its body is not waited for).
    void answer(QTcpSocket *socket)
    {
        const QByteArray head = socket->property("head").toByteArray() + socket->readAll();
        socket->setProperty("head", head);
        if (socket->property("answered").toBool() || !head.contains("\r\n\r\n"))
            return;
        socket->setProperty("answered", true);
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write(m_chunk);
        });
        timer->start(m_interval);
    }

    QByteArray m_chunk;
    std::chrono::milliseconds m_interval;
};
