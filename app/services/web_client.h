#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>

class QNetworkAccessManager;
class QNetworkRequest;

// One reply of an outside web service (AI providers, portal, blog, directory).
struct WebReply
{
    enum class Failure { None, Timeout, Connection, Tls, Other, TooLarge };

    // HTTP status; 0 when no reply arrived.
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Failure failure = Failure::None;
    QString errorText;

    bool hasReply() const { return status > 0; }
    // First value of a header (case-insensitive), empty when absent.
    QByteArray header(QByteArrayView name) const;
    // Every value of a header; values the network layer joined with line
    // feeds (Set-Cookie) come back one by one.
    QList<QByteArray> headerValues(QByteArrayView name) const;
    // The body decoded by the declared charset; UTF-8 when none is declared
    // or the declared one is unknown.
    QString text() const;
};

// The outside services' own HTTPS requests: no retry, one time-out on the
// whole request, certificates verified normally.
class WebClient
{
public:
    static QNetworkAccessManager &manager();

    static QCoro::Task<WebReply> send(QNetworkRequest request,
                                      QByteArray verb,
                                      QByteArray body,
                                      std::chrono::milliseconds timeout,
                                      qint64 maxBytes = -1);
    static QCoro::Task<WebReply> get(QNetworkRequest request, std::chrono::milliseconds timeout);
    // A GET whose body may not pass `maxBytes`: a longer one is cut off and
    // reported as Failure::TooLarge.
    static QCoro::Task<WebReply>
    get(QNetworkRequest request, std::chrono::milliseconds timeout, qint64 maxBytes);
};
