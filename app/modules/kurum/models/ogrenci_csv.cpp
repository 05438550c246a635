/*
 * Sets the rules for reading a student CSV file and leaves the parsing to `KayitCsv`. `oku` fills
 * one set of rules with the two column lists, the defaults, the check of a record and the limits,
 * then hands it on with the raw bytes. The check looks at one record at a time and answers with
 * the first problem it finds.
 */
#include "ogrenci_csv.h"

#include "telefon_kurali.h"

namespace OgrenciCsv {

const QStringList &basliklar()
{
    static const QStringList names{QStringLiteral("ad_soyad"),
                                   QStringLiteral("sifre"),
                                   QStringLiteral("telefon"),
                                   QStringLiteral("email"),
                                   QStringLiteral("okul_adi"),
                                   QStringLiteral("sinif"),
                                   QStringLiteral("sehir"),
                                   QStringLiteral("ilce"),
                                   QStringLiteral("grup_adi"),
                                   QStringLiteral("grup_renk"),
                                   QStringLiteral("etiket"),
                                   QStringLiteral("hedef_universite"),
                                   QStringLiteral("hedef_bolum"),
                                   QStringLiteral("hedef_lise"),
                                   QStringLiteral("dogum_gunu"),
                                   QStringLiteral("veli_id")};
    return names;
}

// Shorter than `basliklar`: the city, the district and the three target columns are not in it.
// Position alone gives a value its meaning here, so a name put in the middle shifts all values
// after it.
const QStringList &siraliKolonlar()
{
    static const QStringList names{QStringLiteral("ad_soyad"),
                                   QStringLiteral("sifre"),
                                   QStringLiteral("telefon"),
                                   QStringLiteral("email"),
                                   QStringLiteral("okul_adi"),
                                   QStringLiteral("sinif"),
                                   QStringLiteral("grup_adi"),
                                   QStringLiteral("grup_renk"),
                                   QStringLiteral("etiket"),
                                   QStringLiteral("dogum_gunu"),
                                   QStringLiteral("veli_id")};
    return names;
}

namespace {
// The row's problem, or nothing when it can be sent.
std::optional<QString> sorun(const Json &kayit)
{
    // Empty values are left out of a record, so a missing key is the test for an empty cell.
    if (!kayit.contains("ad_soyad"))
        return QStringLiteral("ad_soyad boş");
    if (!kayit.contains("sifre"))
        return QStringLiteral("şifre boş");
    // Counted as text: "0012" passes with 4 characters, "012" fails with 3.
    if (json::stringAt(kayit, "sifre").size() < 4)
        return QStringLiteral("şifre en az 4 karakter olmalı");
    return TelefonKurali::csvSorunu(json::stringAt(kayit, "telefon"));
}
} // namespace

Sonuc oku(const QByteArray &bytes)
{
    KayitCsv::Kurallar k;
    k.basliklar = basliklar();
    k.siraliKolonlar = siraliKolonlar();
    // Writes a default only where the key is missing, so a colour or tag given in the row stays.
    k.basliksizVarsayilan = [](Json &kayit) {
        if (!kayit.contains("grup_renk"))
            kayit["grup_renk"] = "mavi";
        if (!kayit.contains("etiket"))
            kayit["etiket"] = "yeni";
    };
    k.sorun = sorun;
    k.maxKayit = kMaxRows;
    // A one-line file is refused whether it is a header or a student.
    k.enAzSatir = 2;
    k.cokFazla = QStringLiteral("CSV en fazla %1 öğrenci içerebilir.");
    return KayitCsv::oku(bytes, k);
}

} // namespace OgrenciCsv
