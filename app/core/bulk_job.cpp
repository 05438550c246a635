/*
 * Writes a list of files one after another on a worker thread and reports back on the object's own
 * thread. start() hands the worker a shared cancel flag; the worker writes each item and posts
 * onItem, then posts onEnd as its last call. The results, counts and m_running change only in
 * start() and those posted calls, so they need no lock while start() is called on the object's
 * thread; the flag is atomic because both threads use it.
 */
#include "bulk_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrentRun>

#include <exception>

namespace {
// One item into its file; the error text, empty when the file is whole and in place.
BulkJob::Result writeJobItem(const BulkJob::Item &item, const BulkJob::Cancelled &cancelled)
{
    BulkJob::Result result{item.target, {}};
    if (item.target.isEmpty() || !item.write) {
        result.error = QStringLiteral("Dosya adı yok");
        return result;
    }
    // QSaveFile does not create missing folders, so open() would fail without this.
    QDir().mkpath(QFileInfo(item.target).absolutePath());
    QSaveFile file(item.target);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("Dosya açılamadı: ") + file.errorString();
        return result;
    }
    // An exception becomes this item's error; if it escaped, the worker would end before posting
    // onEnd and m_running would stay true.
    try {
        result.error = item.write(file, cancelled);
    } catch (const std::exception &e) {
        result.error = QString::fromUtf8(e.what());
    } catch (...) {
        result.error = QStringLiteral("Beklenmeyen hata");
    }
    // A writer may stop early on cancel and still return no error; without this check its partial
    // output would be committed.
    if (result.error.isEmpty() && cancelled())
        result.error = QStringLiteral("İptal edildi");
    if (!result.error.isEmpty()) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        result.error = QStringLiteral("Dosya yazılamadı: ") + file.errorString();
    return result;
}
} // namespace

BulkJob::BulkJob(QObject *parent)
    : QObject(parent)
{}

BulkJob::~BulkJob()
{
    if (m_shared)
        m_shared->cancelled = true;
    m_future.waitForFinished();
}

bool BulkJob::start(QList<Item> items)
{
    if (m_running)
        return false;
    m_results.clear();
    m_done = 0;
    m_total = int(items.size());
    m_running = true;
    // A new flag for each job, so an earlier cancel() does not stop this one.
    m_shared = std::make_shared<Shared>();
    const std::shared_ptr<Shared> shared = m_shared;
    // The job is the context of every call back: one destroyed drops them,
    // and its destructor waits for the worker.
    BulkJob *self = this;
    m_future = QtConcurrent::run([shared, self, items = std::move(items)] {
        const Cancelled cancelled = [shared] { return shared->cancelled.load(); };
        for (const Item &item : items) {
            if (cancelled())
                break;
            const Result result = writeJobItem(item, cancelled);
            // An item committed just before the cancel is still reported, since its file is in
            // place.
            if (cancelled() && !result.written())
                break; // the item cut short is not a failure to report
            QMetaObject::invokeMethod(
                self, [self, result] { self->onItem(result); }, Qt::QueuedConnection);
        }
        const bool wasCancelled = cancelled();
        QMetaObject::invokeMethod(
            self, [self, wasCancelled] { self->onEnd(wasCancelled); }, Qt::QueuedConnection);
    });
    Q_EMIT progressed(0, m_total);
    return true;
}

void BulkJob::cancel()
{
    if (m_shared)
        m_shared->cancelled = true;
}

QStringList BulkJob::writtenFiles() const
{
    QStringList out;
    for (const Result &r : m_results) {
        if (r.written())
            out.append(r.target);
    }
    return out;
}

bool BulkJob::wait(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // onItem and onEnd arrive as queued calls, so events have to be processed here; plain blocking
    // would keep m_running true until the timeout.
    while (m_running && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !m_running;
}

void BulkJob::onItem(const Result &result)
{
    if (!m_running)
        return;
    m_results.append(result);
    ++m_done;
    Q_EMIT itemFinished(result);
    Q_EMIT progressed(m_done, m_total);
}

void BulkJob::onEnd(bool cancelled)
{
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT finished(cancelled);
}
