/*
 * Prepares a picture for upload in two steps: kucult decodes, scales and encodes on a worker
 * thread, then hazirla awaits the bytes and writes them to a temporary file. Empty bytes mean that
 * the original path is used.
 */
#include "foto_hazirlama.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QtConcurrentRun>

#include <algorithm>

namespace FotoHazirlama {

namespace {
// The shrunk JPEG; empty when the picture is narrow enough as it is, none
// when it cannot be read. Runs on a worker.
std::optional<QByteArray> kucult(const QString &yol, int azamiGenislik, int kalite)
{
    QImageReader reader(yol);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    if (size.width() <= azamiGenislik)
        return QByteArray();
    // Set before read(), so the image comes out already scaled. A 4000x3000 picture at width 1024
    // gets height 3000 * 1024 / 4000 = 768; qint64 keeps the product from overflowing, and max
    // keeps a very flat picture at least one pixel high.
    reader.setScaledSize(QSize(
        azamiGenislik, std::max(1, int(qint64(size.height()) * azamiGenislik / size.width()))));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kalite);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}
} // namespace

QCoro::Task<std::optional<Hazir>> hazirla(QString yol, int azamiGenislik, int kalite)
{
    azamiGenislik = std::max(1, azamiGenislik);
    kalite = std::clamp(kalite, 0, 100);
    QFuture<std::optional<QByteArray>> isleniyor
        = QtConcurrent::run([yol, azamiGenislik, kalite] { return kucult(yol, azamiGenislik, kalite); });
    const std::optional<QByteArray> kucuk = co_await isleniyor;
    if (!kucuk)
        co_return std::nullopt;
    Hazir hazir;
    if (kucuk->isEmpty()) {
        hazir.yol = yol;
        co_return hazir;
    }
    auto kopya = std::make_shared<QTemporaryFile>(QDir::tempPath()
                                                  + QStringLiteral("/nuvela-foto-XXXXXX.jpg"));
    if (!kopya->open() || kopya->write(*kucuk) != kucuk->size())
        co_return std::nullopt;
    // Closing flushes the bytes for whoever opens the path next; the file itself is removed when
    // the last copy of the shared pointer goes, so the result must be held until the upload ends.
    kopya->close();
    hazir.yol = kopya->fileName();
    hazir.kopya = std::move(kopya);
    co_return hazir;
}

} // namespace FotoHazirlama
