/*
 * Shrinks a picked picture on a worker thread when it is too wide and hands back the path of the
 * file to send. kucult() tells its three outcomes apart in one optional: no value, empty bytes or
 * the JPEG. hazirla() awaits it, then returns the original path or writes the bytes to a temporary
 * file.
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

namespace FotoHazirlama {

namespace {
// The shrunk JPEG; empty when the picture is narrow enough as it is, none
// when it cannot be read. Runs on a worker.
std::optional<QByteArray> kucult(const QString &yol)
{
    QImageReader reader(yol);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    if (size.width() <= kAzamiGenislik)
        return QByteArray();
    // Set before read(), so that the image comes out already scaled: 4000 x 3000 becomes 1024 x
    // 768. The lower bound of 1 keeps a very flat picture from losing its height.
    reader.setScaledSize(
        QSize(kAzamiGenislik, std::max(1, size.height() * kAzamiGenislik / size.width())));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kKalite);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}
} // namespace

QCoro::Task<std::optional<Hazir>> hazirla(QString yol)
{
    QFuture<std::optional<QByteArray>> isleniyor = QtConcurrent::run([yol] { return kucult(yol); });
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
    // close() flushes the bytes but leaves the file in place; it is removed with the last holder
    // of `kopya`.
    kopya->close();
    hazir.yol = kopya->fileName();
    hazir.kopya = std::move(kopya);
    co_return hazir;
}

} // namespace FotoHazirlama
