/*
 * Converts a plan between its struct and a table row keyed by column name. Reading goes through
 * the satir helpers, which decide whether a bad value throws, becomes empty or falls back to a
 * default; writing reverses this with the same column names. A column added to one direction must
 * therefore be added to the other, or its value is dropped on the way through.
 */
#include "bep.h"

#include "core/clock.h"
#include "modules/bep/data/models/tarih.h"

using namespace Qt::StringLiterals;

namespace bep {

// ogrenciId, kademe and egitimYili are required and throw when missing or of the wrong type. A
// null durum becomes "taslak", and an unknown one ends as taslak too, inside fromKod. The
// initialisers must follow the declaration order of the struct, as C++ demands of designated
// initialisers.
Bep Bep::fromMap(const Satir &s)
{
    // Every member is given, so the default creation time (a clock read) is skipped.
    return Bep{
        .id = satir::secimliTamsayi(s, u"id"_s),
        .ogrenciId = satir::tamsayi(s, u"ogrenciId"_s),
        .kademe = kademe::fromKod(satir::metin(s, u"kademe"_s)),
        .egitimYili = satir::metin(s, u"egitimYili"_s),
        .durum = bepDurum::fromKod(s.value(u"durum"_s).isNull() ? u"taslak"_s
                                                                : s.value(u"durum"_s).toString()),
        .egitimOrtamiDuzenlemeleri = s.value(u"egitimOrtamiDuzenlemeleri"_s).toString(),
        .baslamaTarihi = satir::secimliTarih(s, u"baslamaTarihi"_s),
        .bitisTarihi = satir::secimliTarih(s, u"bitisTarihi"_s),
        .olusturmaTarihi = satir::tarihYoksaSimdi(s, u"olusturmaTarihi"_s),
        .guncellemeTarihi = satir::secimliTarih(s, u"guncellemeTarihi"_s),
        .notlar = s.value(u"notlar"_s).toString(),
        .egitselPerformans = s.value(u"egitselPerformans"_s).toString(),
        .davranisProblemi = s.value(u"davranisProblemi"_s).toString(),
        .aileBilgilendirmeSikligi = s.value(u"aileBilgilendirmeSikligi"_s).toString(),
        .aileBilgilendirmeYontemi = s.value(u"aileBilgilendirmeYontemi"_s).toString(),
        .aileEgitimiYapilacak = s.value(u"aileEgitimiYapilacak"_s).toLongLong() == 1,
        .aileEgitimiYontemi = s.value(u"aileEgitimiYontemi"_s).toString(),
        .digerKararlar = s.value(u"digerKararlar"_s).toString(),
        .sonrakiToplantiTarihi = satir::secimliTarih(s, u"sonrakiToplantiTarihi"_s),
        .genelDegerlendirme = s.value(u"genelDegerlendirme"_s).toString(),
    };
}

// Writes the members as they stand; guncellemeTarihi is not refreshed here, so the caller sets it
// before saving.
Satir Bep::toMap() const
{
    Satir s;
    // A plan without an id leaves the column out altogether, so an INSERT built from the row does
    // not name it.
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"ogrenciId"_s, ogrenciId);
    s.insert(u"kademe"_s, kademe::kod(kademe));
    s.insert(u"egitimYili"_s, egitimYili);
    s.insert(u"durum"_s, bepDurum::kod(durum));
    s.insert(u"egitimOrtamiDuzenlemeleri"_s, satir::deger(egitimOrtamiDuzenlemeleri));
    s.insert(u"baslamaTarihi"_s, tarih::iso(baslamaTarihi));
    s.insert(u"bitisTarihi"_s, tarih::iso(bitisTarihi));
    s.insert(u"olusturmaTarihi"_s, tarih::iso(olusturmaTarihi));
    s.insert(u"guncellemeTarihi"_s, tarih::iso(guncellemeTarihi));
    s.insert(u"notlar"_s, satir::deger(notlar));
    s.insert(u"egitselPerformans"_s, satir::deger(egitselPerformans));
    s.insert(u"davranisProblemi"_s, satir::deger(davranisProblemi));
    s.insert(u"aileBilgilendirmeSikligi"_s, satir::deger(aileBilgilendirmeSikligi));
    s.insert(u"aileBilgilendirmeYontemi"_s, satir::deger(aileBilgilendirmeYontemi));
    // Stored as 1 or 0; fromMap accepts exactly 1 as true, so null, 0 and even 2 read as false.
    s.insert(u"aileEgitimiYapilacak"_s, aileEgitimiYapilacak ? 1 : 0);
    s.insert(u"aileEgitimiYontemi"_s, satir::deger(aileEgitimiYontemi));
    s.insert(u"digerKararlar"_s, satir::deger(digerKararlar));
    s.insert(u"sonrakiToplantiTarihi"_s, tarih::iso(sonrakiToplantiTarihi));
    s.insert(u"genelDegerlendirme"_s, satir::deger(genelDegerlendirme));
    return s;
}

} // namespace bep
