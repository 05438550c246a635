#include "toplu_analiz.h"

#include "analiz_rapor.h"
#include "core/paths.h"
#include "core/turkish_text.h"
#include "ogrenci_analiz_pdf_service.h"
#include "services/pdf/pdf_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QHash>
#include <QStandardPaths>

namespace TopluAnaliz {

QString klasorAdi(const Json &sinav)
{
    QString kalan;
    for (QChar c : TurkishText::transliterate(json::stringAt(sinav, "sinav_adi"))) {
        if (c == u' ')
            kalan += u'_';
        else if (c.isSpace() || c == u'_' || c == u'-' || (c.unicode() < 128 && c.isLetterOrNumber()))
            kalan += c;
    }
    if (kalan.trimmed().isEmpty())
        kalan = QStringLiteral("deneme");
    return kalan + QStringLiteral("_toplu_analiz");
}

QString tabanKlasor()
{
    const QString indirilen = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return indirilen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : indirilen;
}

QString yeniKlasor(const QString &taban, const QString &ad)
{
    if (taban.isEmpty() || !QDir().mkpath(taban))
        throw PdfError(QStringLiteral("Klasör oluşturulamadı: %1").arg(taban));
    // mkdir fails on a name taken meanwhile, so the next free one is tried.
    for (int deneme = 0; deneme < 1000; ++deneme) {
        const QString yol = Paths::uniqueFilePath(taban, ad);
        if (QDir().mkdir(yol))
            return yol;
        if (!QFileInfo::exists(yol))
            break;
    }
    throw PdfError(QStringLiteral("Klasör oluşturulamadı: %1/%2").arg(taban, ad));
}

QStringList dosyaAdlari(const QList<Json> &satirlar)
{
    QStringList out;
    out.reserve(satirlar.size());
    QSet<QString> alinan;
    QHash<QString, int> sayac;
    for (const Json &r : satirlar) {
        const QString kok = OgrenciAnalizPdfService::fileName(
            AnalizRapor::text(r, "ad_soyad", QStringLiteral("ogrenci")), QString());
        // "ali_analiz.pdf", then "ali_analiz_(1).pdf", skipping a name a
        // student of that very name already took.
        QString ad = kok + QStringLiteral("_analiz.pdf");
        int &n = sayac[kok];
        while (alinan.contains(ad))
            ad = QStringLiteral("%1_analiz_(%2).pdf").arg(kok).arg(++n);
        alinan.insert(ad);
        out.append(ad);
    }
    return out;
}

} // namespace TopluAnaliz
