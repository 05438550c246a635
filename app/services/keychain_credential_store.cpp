/*
 * Stores, reads and deletes secrets in the system keychain. Each operation creates a job of its
 * own, starts it and awaits its end, then reduces the error code to a bool or an optional.
 */
#include "keychain_credential_store.h"

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

namespace {
const QString kService = QStringLiteral("nuvela");

template<typename J>
J *makeJob(const QString &key)
{
    auto *job = new J(kService);
    job->setAutoDelete(true);
    // Without a usable keychain the job fails rather than storing the secret in plain text.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for its end; the job deletes itself afterwards.
QCoro::Task<QKeychain::Error> runJob(QKeychain::Job *job)
{
    // The wait is set up before start(), so a job that ends at once is not missed.
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    QKeychain::Job *done = co_await std::move(finished);
    co_return done->error();
}
} // namespace

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    auto *job = makeJob<QKeychain::ReadPasswordJob>(key);
    QString secret;
    // The text is copied while the job is certainly alive, since it deletes itself after
    // finishing. This connection is made before the one in runJob, so `secret` is filled before
    // the coroutine goes on.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [&secret, job] { secret = job->textData(); });
    const QKeychain::Error error = co_await runJob(job);
    // A missing entry and a keychain failure both give no value; the caller cannot tell them
    // apart.
    if (error != QKeychain::NoError)
        co_return std::nullopt;
    co_return secret;
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString secret)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    co_return co_await runJob(job) == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key)
{
    auto *job = makeJob<QKeychain::DeletePasswordJob>(key);
    const QKeychain::Error error = co_await runJob(job);
    // An entry that was not there counts as removed, so removing twice succeeds both times.
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}
