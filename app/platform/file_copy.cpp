/*
 * Copies a file on a QtConcurrent thread and reports back through a QPromise. copy() starts
 * copyInThread(), forwards its progress values to the caller and awaits the single string the
 * worker leaves, where an empty one means success.
 */
#include "file_copy.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QSaveFile>
#include <QtConcurrentRun>

#include <memory>

namespace {
// Bytes read at a time, so memory use does not grow with the file.
constexpr qint64 kChunk = 256 * 1024;

// The worker: the error text, empty on success.
void copyInThread(QPromise<QString> &promise,
                  const QString &source,
                  const QString &target,
                  qint64 maxBytes)
{
    // Every path out of the worker adds exactly one result first, because copy() awaits that
    // value.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        promise.addResult(QStringLiteral("Dosya açılamadı: ") + in.errorString());
        return;
    }
    const qint64 size = in.size();
    if (size > maxBytes) {
        promise.addResult(
            QStringLiteral("Dosya çok büyük (en fazla %1)").arg(FileCopy::limitText(maxBytes)));
        return;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        promise.addResult(QStringLiteral("Dosya yazılamadı: ") + out.errorString());
        return;
    }
    promise.setProgressRange(0, 1000);
    QByteArray buffer;
    qint64 copied = 0;
    while (!in.atEnd()) {
        buffer = in.read(kChunk);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
            promise.addResult(QStringLiteral("Dosya okunamadı: ") + in.errorString());
            return; // the temporary file is dropped with `out`
        }
        copied += buffer.size();
        // A file that grows while it is read is held to the same limit.
        if (copied > maxBytes) {
            promise.addResult(
                QStringLiteral("Dosya çok büyük (en fazla %1)").arg(FileCopy::limitText(maxBytes)));
            return;
        }
        if (out.write(buffer) != buffer.size()) {
            promise.addResult(QStringLiteral("Dosya yazılamadı: ") + out.errorString());
            return;
        }
        // An empty source would divide by zero, and a growing one would pass 1000, hence the check
        // and the cap. For a 1 MiB file the first chunk gives 262144 * 1000 / 1048576 = 250, which
        // copy() reports as 0.25.
        if (size > 0)
            promise.setProgressValue(int(std::min<qint64>(1000, copied * 1000 / size)));
    }
    // Only commit() replaces the target; each earlier return destroys `out` uncommitted.
    if (!out.commit()) {
        promise.addResult(QStringLiteral("Dosya yazılamadı: ") + out.errorString());
        return;
    }
    promise.addResult(QString());
}
} // namespace

QString FileCopy::limitText(qint64 maxBytes)
{
    // Whole-number division: 52428800 gives "50 MB", and a limit under 1 MiB would read "0 MB".
    return QStringLiteral("%1 MB").arg(maxBytes / (1024 * 1024));
}

QCoro::Task<std::optional<QString>> FileCopy::copy(QString source,
                                                   QString target,
                                                   qint64 maxBytes,
                                                   std::function<void(double)> progress)
{
    QFuture<QString> future = QtConcurrent::run(&copyInThread, source, target, maxBytes);
    std::unique_ptr<QFutureWatcher<QString>> watcher;
    // The watcher lives in the caller's thread, which is where its signals arrive. It is connected
    // before setFuture() so that early progress is not missed.
    if (progress) {
        watcher = std::make_unique<QFutureWatcher<QString>>();
        QObject::connect(watcher.get(),
                         &QFutureWatcherBase::progressValueChanged,
                         watcher.get(),
                         [progress](int value) { progress(value / 1000.0); });
        watcher->setFuture(future);
    }
    const QString error = co_await future;
    if (!error.isEmpty())
        co_return error;
    // An empty file sets no progress value, so the end is reported here; a failed copy does not
    // reach this.
    if (progress)
        progress(1.0);
    co_return std::nullopt;
}
