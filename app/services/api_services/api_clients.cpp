/*
 * Pools network managers so that each running call has one to itself, and tracks the reads that
 * cancelReads() may abort. A Client takes an idle manager or creates one, and its destructor puts
 * it back. shutdown() closes the pool, aborts what still runs and deletes the managers; reopen()
 * clears the closed flag. The state is plain globals without a lock, so these functions belong on
 * one thread.
 */
#include "api_clients.h"

#include "api_base.h"

#include <QCoreApplication>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>
#include <vector>

namespace {
using ManagerList = std::vector<QPointer<QNetworkAccessManager>>;

bool g_clientsClosed = false;
quint64 g_readGeneration = 0;

QList<QPointer<QNetworkReply>> &readsInFlight()
{
    static QList<QPointer<QNetworkReply>> replies;
    return replies;
}

ManagerList &allClients()
{
    static ManagerList all;
    return all;
}

ManagerList &idleClients()
{
    static ManagerList idle;
    return idle;
}

// A QPointer turns null once its manager is deleted, for example with its parent.
void forgetGone(ManagerList &list)
{
    std::erase_if(list, [](const QPointer<QNetworkAccessManager> &m) { return !m; });
}

void abortRunning(const QList<QPointer<QNetworkReply>> &replies)
{
    for (const QPointer<QNetworkReply> &reply : replies) {
        if (reply && reply->isRunning())
            reply->abort();
    }
}
} // namespace

ApiDetail::Client::Client()
{
    ManagerList &idle = idleClients();
    forgetGone(idle);
    if (!idle.empty()) {
        m_manager = idle.back();
        idle.pop_back();
        return;
    }
    // Cookies are neither stored nor sent (see the request) and redirects
    // are not followed.
    m_manager = new QNetworkAccessManager(QCoreApplication::instance());
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    forgetGone(allClients());
    allClients().push_back(m_manager);
}

ApiDetail::Client::~Client()
{
    // A call that ends while shutdown() aborts its reply must not put back a manager that is about
    // to be deleted.
    if (m_manager && !g_clientsClosed)
        idleClients().push_back(m_manager);
}

bool ApiDetail::clientsClosed()
{
    return g_clientsClosed;
}

quint64 ApiDetail::readGeneration()
{
    return g_readGeneration;
}

void ApiDetail::readStarted(QNetworkReply *reply)
{
    readsInFlight().append(reply);
}

void ApiDetail::readDone(QNetworkReply *reply)
{
    readsInFlight().removeIf([reply](const QPointer<QNetworkReply> &r) { return !r || r == reply; });
}

void ApiBase::cancelReads()
{
    // Raised before the abort, so a call that resumes from it already sees the new generation.
    ++g_readGeneration;
    // The list is emptied first: abort() can run code that calls readDone(), which would change
    // the list while it is walked.
    abortRunning(std::exchange(readsInFlight(), {}));
}

void ApiBase::shutdown()
{
    g_clientsClosed = true;
    ++g_readGeneration;
    readsInFlight().clear();
    idleClients().clear();
    // A call waiting on an aborted reply resumes with a failure; one that
    // resumes later finds its reply gone with its client.
    const ManagerList clients = std::exchange(allClients(), {});
    // Collected before any abort; a reply deleted meanwhile leaves a null entry that
    // abortRunning() skips.
    QList<QPointer<QNetworkReply>> running;
    for (const QPointer<QNetworkAccessManager> &client : clients) {
        if (client) {
            for (QNetworkReply *reply : client->findChildren<QNetworkReply *>())
                running.append(reply);
        }
    }
    abortRunning(running);
    for (const QPointer<QNetworkAccessManager> &client : clients)
        delete client.data();
}

void ApiBase::reopen()
{
    g_clientsClosed = false;
}
