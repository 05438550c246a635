/*
 * Checks a PDF and extracts its text page by page on a thread-pool thread, reporting refusals as
 * Turkish messages in the result. The coroutine passes its arguments to a blocking worker
 * function, which runs the cheap checks before the parse and then loops over the pages. A shared
 * atomic flag carries cancellation into that loop, while progress travels the other way as calls
 * queued to the context object's thread. Counting pages is a separate path that blocks its caller.
 */
#include "pdf_metin.h"

#include "services/upload_check.h"

#include <QCoroFuture>
#include <QFile>
#include <QMetaObject>
#include <QtConcurrentRun>

QString PdfMetin::acmaHatasi(PdfOpenError e)
{
    switch (e) {
    case PdfOpenError::incorrectPassword:
        return QStringLiteral("PDF parola korumalı; parolasız bir kopyasını seçin.");
    case PdfOpenError::unsupportedSecurity:
        return QStringLiteral("PDF'in güvenlik şeması desteklenmiyor.");
    case PdfOpenError::invalidFormat:
        return QStringLiteral("Dosya geçerli bir PDF değil.");
    case PdfOpenError::moduleMissing:
        return QStringLiteral("PDF okuyucu yüklenemedi; uygulamayı yeniden kurun.");
    default:
        return QStringLiteral("PDF açılamadı.");
    }
}

namespace {
using PdfMetin::acmaHatasi;

PdfMetin::Sonuc calis(const QString &path,
                      QPointer<QObject> baglam,
                      const PdfMetin::Ilerleme &ilerleme,
                      const std::shared_ptr<std::atomic_bool> &iptal,
                      int enFazla)
{
    PdfMetin::Sonuc s;
    {
        QFile file(path);
        // A file that cannot be opened is not rejected here but falls through to the checks below;
        // this message is for a readable file whose first five bytes are not the signature.
        if (file.open(QIODevice::ReadOnly) && !file.read(5).startsWith("%PDF-")) {
            s.hata = QStringLiteral("Seçilen dosya geçerli bir PDF değil");
            return s;
        }
    }
    if (const QString ret = UploadCheck::refusal(path, false); !ret.isEmpty()) {
        s.hata = ret;
        return s;
    }
    PdfOpenError loaded = PdfOpenError::none;
    const std::unique_ptr<PdfPages> doc = PdfReader::open(path, loaded);
    if (!doc) {
        s.hata = acmaHatasi(loaded);
        return s;
    }
    const int n = doc->pageCount();
    // The limit itself is allowed: with 500, a file of 500 pages is read and one of 501 is
    // refused.
    if (n > enFazla) {
        s.hata = QStringLiteral("PDF en fazla %1 sayfa olabilir (bu dosyada %2 sayfa var).")
                     .arg(enFazla)
                     .arg(n);
        return s;
    }
    for (int i = 0; i < n; ++i) {
        // Looked at once per page, so a page already begun is finished. The text and page count
        // gathered so far stay in the result, with `hata` empty.
        if (iptal && iptal->load()) {
            s.iptal = true;
            return s;
        }
        s.metin += doc->text(i);
        s.metin += u'\n';
        s.sayfa = i + 1;
        if (ilerleme && baglam) {
            // Queued, so the worker goes on to the next page without waiting for the callback. The
            // lambda holds its own copies and does not depend on this stack frame; index 0 of 3
            // pages is reported as (1, 3).
            QMetaObject::invokeMethod(
                baglam.data(), [baglam, ilerleme, i, n] {
                    if (baglam)
                        ilerleme(i + 1, n);
                },
                Qt::QueuedConnection);
        }
    }
    return s;
}
} // namespace

// `error` must point to a string; it is written only on failure and left as it was on success.
int PdfMetin::sayfaSayisi(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-")) {
        *error = QStringLiteral("Dosya geçerli bir PDF değil.");
        return -1;
    }
    file.close();
    PdfOpenError loaded = PdfOpenError::none;
    const std::unique_ptr<PdfPages> doc = PdfReader::open(path, loaded);
    if (!doc) {
        *error = acmaHatasi(loaded);
        return -1;
    }
    return doc->pageCount();
}

QCoro::Task<PdfMetin::Sonuc> PdfMetin::oku(QString path,
                                           QPointer<QObject> baglam,
                                           Ilerleme ilerleme,
                                           std::shared_ptr<std::atomic_bool> iptal,
                                           int enFazla)
{
    // Captured by value: the worker has its own path and callback and shares just the cancel flag
    // with the caller.
    QFuture<Sonuc> is = QtConcurrent::run(
        [path, baglam, ilerleme, iptal, enFazla] { return calis(path, baglam, ilerleme, iptal, enFazla); });
    co_return co_await is;
}
