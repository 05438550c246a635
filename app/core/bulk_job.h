#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QIODevice;

// Long output work off the UI thread: one file per item (a PDF per student,
// a large report), with progress, cancel and the list of what was written.
// Each file is written to a temporary beside its target and renamed only when
// whole, so a cancel or a failure never leaves half a file; a failing item is
// reported and the job goes on with the next.
class BulkJob : public QObject
{
    Q_OBJECT
public:
    // Whether the job was cancelled; a long writer asks it now and then.
    using Cancelled = std::function<bool()>;
    struct Item
    {
        QString target; // the file to write
        // Writes the whole file into `out` (on a worker thread: no widgets);
        // the error text, empty on success.
        std::function<QString(QIODevice &out, const Cancelled &cancelled)> write;
    };
    struct Result
    {
        QString target;
        QString error; // empty: written
        bool written() const { return error.isEmpty(); }
    };

    explicit BulkJob(QObject *parent = nullptr);
    // Cancels and waits for the item being written.
    ~BulkJob() override;

    // Starts the items in order; false while a job runs.
    bool start(QList<Item> items);
    // Stops after (or inside) the item being written; that item is not kept.
    void cancel();
    bool running() const { return m_running; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    const QList<Result> &results() const { return m_results; }
    QStringList writtenFiles() const;
    // Waits until the job ends (tests and benches); false on timeout.
    bool wait(int timeoutMs = 30000);

Q_SIGNALS:
    void progressed(int done, int total);
    void itemFinished(const BulkJob::Result &result);
    // Every item handled, or cancelled; results() holds what was done.
    void finished(bool cancelled);

private:
    struct Shared
    {
        std::atomic_bool cancelled{false};
    };
    void onItem(const Result &result);
    void onEnd(bool cancelled);

    std::shared_ptr<Shared> m_shared;
    QFuture<void> m_future;
    QList<Result> m_results;
    int m_done = 0;
    int m_total = 0;
    bool m_running = false;
};
