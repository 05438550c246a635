#pragma once

// The HTTP clients of ApiBase's calls and the reads in flight.

#include <QPointer>
#include <QtGlobal>

class QNetworkAccessManager;
class QNetworkReply;

namespace ApiDetail {

// Each call has an HTTP client of its own for as long as it runs, so calls
// never wait in a per-host queue behind each other. A client whose call
// ended serves the next call (it keeps its connection); there are as many
// clients as calls ever ran at once. ApiBase::shutdown() ends them all.
class Client
{
public:
    Client();
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;
    QNetworkAccessManager *operator->() const { return m_manager; }
    QNetworkAccessManager *get() const { return m_manager; }

private:
    QPointer<QNetworkAccessManager> m_manager;
};

// After ApiBase::shutdown() and until reopen(): no call is sent.
bool clientsClosed();

// Moves on at each ApiBase::cancelReads(); a read started before gives up.
quint64 readGeneration();
// A read on the wire, aborted by cancelReads(); `done` forgets it again.
void readStarted(QNetworkReply *reply);
void readDone(QNetworkReply *reply);

} // namespace ApiDetail
