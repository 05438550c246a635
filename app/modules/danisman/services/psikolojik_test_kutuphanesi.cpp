/*
 * Carries out the library page's actions on top of PsikolojikTestService, which stores the
 * entries, and FileCopy, which copies the files. An addition copies the file first and records the
 * entry second, taking the copy back when the record fails; a deletion goes the other way round,
 * entry first. Both orders serve one rule: no entry is left pointing to a file that was removed
 * here or never fully copied. Failures come back as a text for the user, and an empty optional
 * means success. The catalogue is the only data held in memory between calls.
 */
#include "psikolojik_test_kutuphanesi.h"

#include "core/clock.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "core/turkish_text.h"
#include "modules/ortak/services/ders_programi_pdf.h"
#include "platform/file_copy.h"
#include "psikolojik_test_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace PsikolojikTestKutuphanesi {

// Built on the first call and shared from then on, so the returned reference stays valid. Entries
// store their category as text and filtreli compares it exactly, so entries saved under an old
// name would not match a renamed category.
const Katalog &katalog()
{
    static const Katalog tests{
        {QStringLiteral("Zeka Testleri"),
         {QStringLiteral("WISC-R (Wechsler Çocuklar İçin Zeka Testi)"),
          QStringLiteral("WISC-IV"),
          QStringLiteral("WAIS-IV (Wechsler Yetişkinler için Zeka Testi)"),
          QStringLiteral("Stanford-Binet Zeka Testi"),
          QStringLiteral("Cattell Zeka Testi"),
          QStringLiteral("Raven Standart Progresif Matrisler"),
          QStringLiteral("Goodenough-Harris Bir İnsan Çiz Testi"),
          QStringLiteral("Leiter Uluslararası Performans Testi"),
          QStringLiteral("Kaufman Brief Intelligence Test (KBIT)"),
          QStringLiteral("Otizm Tanı/Gözlem (ADOS)")}},
        {QStringLiteral("Kişilik Testleri"),
         {QStringLiteral("MMPI (Minnesota Çok Yönlü Kişilik Envanteri)"),
          QStringLiteral("MMPI-2"),
          QStringLiteral("16PF (16 Faktör Kişilik Envanteri)"),
          QStringLiteral("NEO Kişilik Envanteri (NEO-PI-R)"),
          QStringLiteral("EPQ (Eysenck Kişilik Envanteri)"),
          QStringLiteral("MBTI (Myers-Briggs Tip Göstergesi)"),
          QStringLiteral("Big Five Kişilik Envanteri"),
          QStringLiteral("Hacettepe Kişilik Envanteri"),
          QStringLiteral("Beier Cümle Tamamlama Testi")}},
        {QStringLiteral("Depresyon / Anksiyete / Ruh Hali"),
         {QStringLiteral("Beck Depresyon Envanteri (BDE)"),
          QStringLiteral("Beck Anksiyete Envanteri (BAE)"),
          QStringLiteral("Beck Umutsuzluk Ölçeği"),
          QStringLiteral("Hamilton Depresyon Ölçeği"),
          QStringLiteral("Hamilton Anksiyete Ölçeği"),
          QStringLiteral("Hastane Anksiyete ve Depresyon (HADS)"),
          QStringLiteral("PHQ-9 (Hasta Sağlık Anketi)"),
          QStringLiteral("GAD-7 Yaygın Anksiyete Ölçeği"),
          QStringLiteral("Edinburgh Doğum Sonrası Depresyon Ölçeği"),
          QStringLiteral("Çocuklar İçin Depresyon Envanteri (CDI)")}},
        {QStringLiteral("Çocuk / Gelişim Testleri"),
         {QStringLiteral("Denver II Gelişimsel Tarama"),
          QStringLiteral("Ankara Gelişim Tarama Envanteri (AGTE)"),
          QStringLiteral("Frostig Görsel Algı Testi"),
          QStringLiteral("Bender-Gestalt Görsel Motor Testi"),
          QStringLiteral("Peabody Resim Kelime Testi"),
          QStringLiteral("Metropolitan Okul Olgunluğu Testi"),
          QStringLiteral("Gesell Gelişim Figürleri"),
          QStringLiteral("Catell 2-3 Yaş Zeka Testi")}},
        {QStringLiteral("Aile / Çift / İlişki"),
         {QStringLiteral("Aile Değerlendirme Ölçeği (ADÖ)"),
          QStringLiteral("Çift Uyum Ölçeği (DAS)"),
          QStringLiteral("Evlilik Doyumu Ölçeği"),
          QStringLiteral("Çocuk Yetiştirme Tutum Ölçeği")}},
        {QStringLiteral("Projektif Testler"),
         {QStringLiteral("Rorschach Mürekkep Lekesi Testi"),
          QStringLiteral("TAT (Tematik Algı Testi)"),
          QStringLiteral("CAT (Çocuklar İçin Tematik Algı Testi)"),
          QStringLiteral("Aile Çiz Testi"),
          QStringLiteral("Ev-Ağaç-İnsan (HTP) Testi"),
          QStringLiteral("Louisa Düss Hikayeleri")}},
        {QStringLiteral("Dikkat / Bellek / Nöropsikolojik"),
         {QStringLiteral("Stroop Testi"),
          QStringLiteral("D2 Dikkat Testi"),
          QStringLiteral("Burdon Dikkat Testi"),
          QStringLiteral("Wisconsin Kart Eşleme Testi"),
          QStringLiteral("Trail Making Testi (A/B)"),
          QStringLiteral("Mini Mental Test (MMSE)"),
          QStringLiteral("Bender-Gestalt II"),
          QStringLiteral("Conners Anne-Baba Derecelendirme Ölçeği")}},
        {QStringLiteral("Mesleki Yönlendirme / İlgi"),
         {QStringLiteral("Kuder Mesleki Yönelim Envanteri"),
          QStringLiteral("Holland Mesleki Yönelim Envanteri"),
          QStringLiteral("Strong Mesleki İlgi Envanteri"),
          QStringLiteral("Kendini Değerlendirme Envanteri (KDE)")}},
        {QStringLiteral("Diğer"), {QStringLiteral("Diğer (Manuel Giriş)")}},
    };
    return tests;
}

// The names in catalogue order, from "Zeka Testleri" to "Diğer"; "Tümü", which filtreli
// understands, is not among them.
QStringList kategoriler()
{
    QStringList out;
    for (const auto &entry : katalog())
        out.append(entry.first);
    return out;
}

// Matches the category exactly; an unknown one, "Tümü" included, gives an empty list.
QStringList bilinenTestler(const QString &kategori)
{
    for (const auto &entry : katalog()) {
        if (entry.first == kategori)
            return entry.second;
    }
    return {};
}

QList<PsikolojikTest> filtreli(const QList<PsikolojikTest> &tests,
                               const QString &arama,
                               const QString &kategori,
                               Sekme sekme)
{
    // The compared fields are lowered in the same way below, so the case of either side does not
    // matter. A query of blanks becomes empty and filters nothing.
    const QString query = TurkishText::simpleLower(arama.trimmed());
    QList<PsikolojikTest> out;
    for (const PsikolojikTest &t : tests) {
        // Only favoriler narrows the list here; the other two tab values let each entry through.
        if (sekme == Sekme::favoriler && !t.favori)
            continue;
        if (kategori != QStringLiteral("Tümü") && t.kategori != kategori)
            continue;
        // An entry is skipped only when none of the three fields contains the query: "beck" finds
        // "Beck Umutsuzluk Ölçeği" by its name.
        if (!query.isEmpty() && !TurkishText::simpleLower(t.ad).contains(query)
            && !TurkishText::simpleLower(t.kategori).contains(query)
            && !TurkishText::simpleLower(t.aciklama).contains(query))
            continue;
        out.append(t);
    }
    // Stable, so entries with the same date keep the order they had in the input.
    std::stable_sort(out.begin(), out.end(), [](const PsikolojikTest &a, const PsikolojikTest &b) {
        return a.eklenme > b.eklenme;
    });
    return out;
}

QString tipOf(const QString &dosyaAdi)
{
    // suffix() is the part after the last dot: "form.DOCX" gives "docx", while "form.docx.pdf",
    // "form.doc" and a name without a dot give "pdf".
    return QFileInfo(dosyaAdi).suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("docx")
               : QStringLiteral("pdf");
}

// ekle writes into this folder and sil deletes only from it, so both must take the path from here.
QString klasor()
{
    return Paths::documents() + QStringLiteral("/psikolojik_testler");
}

QCoro::Task<EklemeSonucu> ekle(Ekleme ekleme, Ilerleme ilerleme)
{
    // The input is checked first, so a missing name or file creates neither folder nor copy.
    const QString ad = ekleme.ad.trimmed();
    if (ad.isEmpty())
        co_return EklemeSonucu{QStringLiteral("Test adı gerekli"), {}};
    if (ekleme.kaynak.isEmpty())
        co_return EklemeSonucu{QStringLiteral("PDF veya DOCX dosyası seç"), {}};
    const QString dir = klasor();
    if (!QDir().mkpath(dir))
        co_return EklemeSonucu{QStringLiteral("Kütüphane klasörü oluşturulamadı: ") + dir, {}};
    PsikolojikTest t;
    // The microsecond count names both the entry and its file: at 1500, "form.DOCX" gets the id
    // "t-1500" and a path ending in "/t-1500.docx". The path is built from id and tipi, so both
    // must be set before it.
    t.id = QStringLiteral("t-") + QString::number(Clock::nowMicros());
    t.tipi = tipOf(ekleme.kaynak);
    t.ad = ad;
    t.kategori = ekleme.kategori;
    t.aciklama = ekleme.aciklama.trimmed();
    t.eklenme = Clock::now();
    t.dosyaPath = dir + u'/' + t.id + u'.' + t.tipi;
    // The task is made before the co_await: GCC 12 destroys temporaries of
    // a co_await expression twice.
    auto copying
        = FileCopy::copy(ekleme.kaynak, t.dosyaPath, FileCopy::kDocumentLimit, std::move(ilerleme));
    if (const auto error = co_await std::move(copying))
        co_return EklemeSonucu{QStringLiteral("Dosya kopyalanamadı: ") + *error, {}};
    // Reached only with a complete copy. If the store does not take the entry, the copy is
    // removed, as nothing would refer to it.
    if (!PsikolojikTestService::ekle(t)) {
        QFile::remove(t.dosyaPath);
        co_return EklemeSonucu{QStringLiteral("Test kaydedilemedi. ")
                                   + Preferences::instance().writeFailedMessage(),
                               {}};
    }
    co_return EklemeSonucu{std::nullopt, t};
}

// Takes the test by value, so the coroutine has its own copy while it is suspended.
QCoro::Task<Indirme> indir(PsikolojikTest test, Ilerleme ilerleme)
{
    QString dir = Paths::downloads();
    if (dir.isEmpty())
        dir = Paths::documents();
    QString base = DersProgramiPdf::guvenliAd(test.ad);
    // A name that leaves nothing usable falls back to "test", so a PDF is then saved as
    // "test.pdf".
    if (base.isEmpty() || base == QLatin1String("_"))
        base = QStringLiteral("test");
    // Checked before the folder is made, so an entry without its file creates nothing.
    if (!QFileInfo::exists(test.dosyaPath))
        co_return Indirme{{}, QStringLiteral("Kayıtlı dosya bulunamadı")};
    if (!QDir().mkpath(dir))
        co_return Indirme{{}, QStringLiteral("Klasör oluşturulamadı: %1").arg(dir)};
    const QString target = Paths::uniqueFilePath(dir, base + u'.' + test.tipi);
    auto copying
        = FileCopy::copy(test.dosyaPath, target, FileCopy::kDocumentLimit, std::move(ilerleme));
    if (const auto error = co_await std::move(copying))
        co_return Indirme{{}, *error};
    co_return Indirme{target, std::nullopt};
}

std::optional<QString> sil(const PsikolojikTest &test)
{
    // The entry goes first: a file is never removed under an entry that stays.
    if (!PsikolojikTestService::sil(test.id))
        return QStringLiteral("Test silinemedi. ") + Preferences::instance().writeFailedMessage();
    // Only the library's own copy is deleted, whatever path the entry names.
    const QFileInfo file(test.dosyaPath);
    // A file directly in the library folder qualifies, one in a subfolder does not. The outcome of
    // the removal does not change the result, which speaks only for the entry.
    if (!test.dosyaPath.isEmpty() && file.absolutePath() == QFileInfo(klasor()).absoluteFilePath())
        QFile::remove(file.absoluteFilePath());
    return std::nullopt;
}

} // namespace PsikolojikTestKutuphanesi
