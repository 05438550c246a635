#include "pdf_metin.h"

#include "services/upload_check.h"

#include <QCoroFuture>
#include <QFile>
#include <QMetaObject>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QtConcurrentRun>

QString PdfMetin::acmaHatasi(QPdfDocument::Error e)
{
    switch (e) {
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("PDF parola korumalı; parolasız bir kopyasını seçin.");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("PDF'in güvenlik şeması desteklenmiyor.");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("Dosya geçerli bir PDF değil.");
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
        if (file.open(QIODevice::ReadOnly) && !file.read(5).startsWith("%PDF-")) {
            s.hata = QStringLiteral("Seçilen dosya geçerli bir PDF değil");
            return s;
        }
    }
    if (const QString ret = UploadCheck::refusal(path, false); !ret.isEmpty()) {
        s.hata = ret;
        return s;
    }
    QPdfDocument doc;
    const QPdfDocument::Error loaded = doc.load(path);
    if (loaded != QPdfDocument::Error::None) {
        s.hata = acmaHatasi(loaded);
        return s;
    }
    const int n = doc.pageCount();
    if (n > enFazla) {
        s.hata = QStringLiteral("PDF en fazla %1 sayfa olabilir (bu dosyada %2 sayfa var).")
                     .arg(enFazla)
                     .arg(n);
        return s;
    }
    for (int i = 0; i < n; ++i) {
        if (iptal && iptal->load()) {
            s.iptal = true;
            return s;
        }
        s.metin += doc.getAllText(i).text();
        s.metin += u'\n';
        s.sayfa = i + 1;
        if (ilerleme && baglam) {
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

int PdfMetin::sayfaSayisi(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-")) {
        *error = QStringLiteral("Dosya geçerli bir PDF değil.");
        return -1;
    }
    file.close();
    QPdfDocument doc;
    const QPdfDocument::Error loaded = doc.load(path);
    if (loaded != QPdfDocument::Error::None) {
        *error = acmaHatasi(loaded);
        return -1;
    }
    return doc.pageCount();
}

QCoro::Task<PdfMetin::Sonuc> PdfMetin::oku(QString path,
                                           QPointer<QObject> baglam,
                                           Ilerleme ilerleme,
                                           std::shared_ptr<std::atomic_bool> iptal,
                                           int enFazla)
{
    QFuture<Sonuc> is = QtConcurrent::run(
        [path, baglam, ilerleme, iptal, enFazla] { return calis(path, baglam, ilerleme, iptal, enFazla); });
    co_return co_await is;
}
