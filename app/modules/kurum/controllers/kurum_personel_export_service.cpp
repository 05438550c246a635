/*
 * Turns a catalogue title or a plain list of records into a deferred report, a function that
 * builds its PersonelRaporu when called, and passes it to raporla. The titled exports go through
 * personelKatalogRaporu to sekmeRaporu, which finds the title in the catalogue, while
 * exportGenericPdf derives its columns from the data. Once built, a report is flattened to text by
 * basliklar and satirlar, which have to agree on the column order. The remaining helpers format
 * money, names, metric labels and the time for the reports' cells.
 */
#include "kurum_personel_export_service.h"

#include "kurum_personel_raporlari.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"

#include <QHash>

// The service's entry points and formats. The reports themselves are in
// kurum_personel_raporlari.h, their PDF in kurum_personel_export_pdf.cpp,
// their CSV files in kurum_personel_export_csv.cpp.

namespace {
// The catalogue's report of that title, printed.
QCoro::Task<> personelKatalogRaporu(const char *baslik)
{
    // The bytes are decoded as UTF-8 so that Turkish letters compare equal to the catalogue's
    // titles. An unknown title gives raporla an empty Kaynak.
    return KurumPersonelExportService::raporla(
        KurumPersonelExportService::sekmeRaporu(QString::fromUtf8(baslik)));
}
} // namespace

QStringList PersonelRaporu::basliklar() const
{
    QStringList out;
    for (const Sutun &s : sutunlar)
        out << s.baslik;
    return out;
}

// Rows come out in a fixed order: the main records first, then for each section its title row
// followed by its own records.
QList<QStringList> PersonelRaporu::satirlar() const
{
    QList<QStringList> out;
    out.reserve(kayitlar.size());
    for (const Json &k : kayitlar) {
        QStringList satir;
        // A column without a cell function still adds an empty string, so the cells after it stay
        // under their own headers.
        for (const Sutun &s : sutunlar)
            satir << (s.hucre ? s.hucre(k) : QString());
        out.append(std::move(satir));
    }
    for (const Bolum &b : bolumler) {
        // The title row is as wide as the table, and at least one cell wide, so writing index 0 is
        // valid even for a report without columns.
        QStringList baslikSatiri(qMax<qsizetype>(sutunlar.size(), 1));
        baslikSatiri[0] = b.baslik;
        out.append(std::move(baslikSatiri));
        for (const Json &k : b.kayitlar) {
            QStringList satir;
            // Unlike a column's cell, a section's cell is called without a test, so it must be
            // set: calling an empty std::function throws std::bad_function_call.
            for (const Hucre &h : b.hucreler)
                satir << h(k);
            // Short section rows are filled up to the table's width: with 5 columns and 3 section
            // cells, two empty strings are added.
            while (satir.size() < sutunlar.size())
                satir << QString();
            out.append(std::move(satir));
        }
    }
    return out;
}

QCoro::Task<> KurumPersonelExportService::exportPersonelListePdf()
{
    // The text is a lookup key as well as a title: it must match the catalogue letter for letter,
    // so renaming a report there means changing the literal here too.
    return personelKatalogRaporu("Personel Listesi");
}
QCoro::Task<> KurumPersonelExportService::exportYilDonumuPdf()
{
    return personelKatalogRaporu("İş Yıl Dönümü Listesi");
}
QCoro::Task<> KurumPersonelExportService::exportDogumGunuPdf()
{
    return personelKatalogRaporu("Doğum Günü Listesi");
}
QCoro::Task<> KurumPersonelExportService::exportKidemPdf()
{
    return personelKatalogRaporu("Kıdem & Yıllık İzin Hakkı (4857)");
}
QCoro::Task<> KurumPersonelExportService::exportMaasPdf()
{
    return personelKatalogRaporu("Maaş & Bordro Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportSigortaPdf()
{
    return personelKatalogRaporu("Sigorta Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportCikarmaPdf()
{
    return personelKatalogRaporu("İşten Çıkarma Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportPerformansPdf()
{
    return personelKatalogRaporu("Performans Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportMesaiPdf()
{
    return personelKatalogRaporu("Mesai Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportGenelOzetPdf()
{
    return personelKatalogRaporu("İK Genel Özet Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportDepartmanPdf()
{
    return personelKatalogRaporu("Departman Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportPozisyonPdf()
{
    return personelKatalogRaporu("Pozisyon Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportIzinPdf()
{
    return personelKatalogRaporu("İzin Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportEgitimPdf()
{
    return personelKatalogRaporu("Eğitim & Belgeler Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportOnboardingPdf()
{
    return personelKatalogRaporu("Onboarding Raporu");
}
QCoro::Task<> KurumPersonelExportService::exportBildirimTalepPdf()
{
    return personelKatalogRaporu("Bildirim & Talep Raporu");
}

// Not a coroutine itself: it returns raporla's task. An empty list shows a notice and passes on an
// empty Kaynak, so the first() call below runs on a list with at least one record.
QCoro::Task<> KurumPersonelExportService::exportGenericPdf(QList<Json> kayitlar, QString baslik)
{
    if (kayitlar.isEmpty()) {
        OfisBildirim::notr(QStringLiteral("Boş"),
                           baslik + QStringLiteral(" için veri yok"),
                           OfisBildirim::Yer::alt);
        return raporla({});
    }
    // The list is moved into the closure, which then owns the records for as long as the report
    // may still be built.
    return raporla([kayitlar = std::move(kayitlar), baslik]() -> std::optional<PersonelRaporu> {
        PersonelRaporu r;
        r.baslik = baslik;
        const Json &ilk = kayitlar.first();
        // The first record alone decides the columns. If it has "ad" and a later one has "ad" and
        // "tel", "tel" gets no column; if it is not an object, the report has no columns.
        if (ilk.is_object()) {
            for (auto it = ilk.begin(); it != ilk.end(); ++it) {
                // The key is copied out because the cell function outlives the iterator; each cell
                // carries its own copy.
                const std::string k = it.key();
                r.sutunlar.append({QString::fromStdString(k), [k](const Json &kayit) -> QString {
                                       const Json &d = json::member(kayit, k);
                                       return d.is_null() ? QString() : TurkishFormat::plainText(d);
                                   }});
            }
        }
        r.kayitlar = kayitlar;
        r.kendiHucreleri = true;
        r.ozet = {QStringLiteral("Toplam Kayıt: ") + PersonelRaporlari::sayi(kayitlar.size()),
                  PersonelRaporlari::raporTarihi()};
        return r;
    });
}

// The title is compared exactly and the first match wins. Without a match the result is an empty
// function, which a caller can test before calling.
KurumPersonelExportService::Kaynak KurumPersonelExportService::sekmeRaporu(const QString &baslik)
{
    for (const PersonelRaporlari::Tanim &t : PersonelRaporlari::katalog()) {
        if (t.baslik == baslik) {
            // The definition is captured by copy, so the function does not depend on the loop's
            // reference. The report is built when the function runs, not at the lookup, and a
            // missing source passes through as no report.
            return [t]() -> std::optional<PersonelRaporu> {
                std::optional<PersonelRaporu> r = t.yap();
                if (r)
                    r->baslik = t.baslik;
                return r;
            };
        }
    }
    return {};
}

// Text is parsed in the C locale form, with a point for decimals: "1500.50" reads as 1500.5, while
// "1.500,50" cannot be read and is shown as 0.
QString KurumPersonelExportService::money(const Json &deger)
{
    if (deger.is_null())
        return PersonelRaporlari::kYok;
    if (deger.is_number())
        return TurkishFormat::currency(deger.get<double>());
    bool ok = false;
    const double d = TurkishFormat::plainText(deger).trimmed().toDouble(&ok);
    return TurkishFormat::currency(ok ? d : 0);
}

QString KurumPersonelExportService::metrikLabel(const QString &anahtar)
{
    // Built once, on the first call, and then shared by later ones.
    static const QHash<QString, QString> etiket{
        {QStringLiteral("toplam"), QStringLiteral("Toplam Personel")},
        {QStringLiteral("aktif"), QStringLiteral("Aktif Personel")},
        {QStringLiteral("pasif"), QStringLiteral("Pasif Personel")},
        {QStringLiteral("departmanSayisi"), QStringLiteral("Departman Sayısı")},
        {QStringLiteral("pozisyonsuz"), QStringLiteral("Pozisyonsuz")},
        {QStringLiteral("departmansiz"), QStringLiteral("Departmansız")},
        {QStringLiteral("bugunDogumGunu"), QStringLiteral("Bugün Doğum Günü")},
        {QStringLiteral("buAyYilDonumu"), QStringLiteral("Bu Ay Yıl Dönümü")},
        {QStringLiteral("toplamMaas"), QStringLiteral("Toplam Aylık Maaş")},
    };
    // A key without a label is returned unchanged, so a new metric appears under its raw key.
    return etiket.value(anahtar, anahtar);
}

// A record whose name is empty is treated like one that is not found: id 42 then gives "#42".
QString KurumPersonelExportService::adById(std::optional<qint64> id)
{
    if (!id)
        return PersonelRaporlari::kYok;
    const std::optional<Json> s = PersonelRaporlari::personel()->personelBul(*id);
    const QString ad = s ? json::stringAt(*s, "ad_soyad") : QString();
    return ad.isEmpty() ? QStringLiteral("#") + QString::number(*id) : ad;
}

QString KurumPersonelExportService::dateTimeFmt()
{
    return Clock::now().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}
