/*
 * Converts a student between its struct and a table row. Only the name is strictly required; the
 * other columns may be null and lead to an empty member or a default. Both directions must name
 * the same columns, since a misspelt key raises no error for an optional value: it just reads as
 * empty.
 */
#include "ogrenci.h"

#include "core/clock.h"
#include "modules/bep/data/models/tarih.h"

using namespace Qt::StringLiterals;

namespace bep {

// adSoyad must be stored as text or reading throws. The optional texts use toString(), which also
// converts other types, so an okulNo held as the integer 125 reads as "125". A null kademe becomes
// ilkogretim, whereas Bep::fromMap throws on null. The initialisers must keep the declaration
// order of the struct.
Ogrenci Ogrenci::fromMap(const Satir &s)
{
    // Every member is given, so the default creation time (a clock read) is skipped.
    return Ogrenci{
        .id = satir::secimliTamsayi(s, u"id"_s),
        .adSoyad = satir::metin(s, u"adSoyad"_s),
        .kademe = kademe::fromKod(s.value(u"kademe"_s).isNull() ? u"ilkogretim"_s : s.value(u"kademe"_s).toString()),
        .okulNo = s.value(u"okulNo"_s).toString(),
        .sinif = s.value(u"sinif"_s).toString(),
        .okulAdi = s.value(u"okulAdi"_s).toString(),
        .il = s.value(u"il"_s).toString(),
        .ilce = s.value(u"ilce"_s).toString(),
        .dogumTarihi = satir::secimliTarih(s, u"dogumTarihi"_s),
        .cinsiyet = s.value(u"cinsiyet"_s).toString(),
        .veliAdi = s.value(u"veliAdi"_s).toString(),
        .veliTelefon = s.value(u"veliTelefon"_s).toString(),
        .tani = s.value(u"tani"_s).toString(),
        .notlar = s.value(u"notlar"_s).toString(),
        .ramKararTarihi = s.value(u"ramKararTarihi"_s).toString(),
        .ramKararNo = s.value(u"ramKararNo"_s).toString(),
        .oncekiDestekEgitim = s.value(u"oncekiDestekEgitim"_s).toString(),
        .mevcutDestekEgitim = s.value(u"mevcutDestekEgitim"_s).toString(),
        .destekMateryalleri = s.value(u"destekMateryalleri"_s).toString(),
        .saglikBilgileri = s.value(u"saglikBilgileri"_s).toString(),
        .evAdresi = s.value(u"evAdresi"_s).toString(),
        .isAdresi = s.value(u"isAdresi"_s).toString(),
        .olusturmaTarihi = satir::tarihYoksaSimdi(s, u"olusturmaTarihi"_s),
        .guncellemeTarihi = satir::secimliTarih(s, u"guncellemeTarihi"_s),
    };
}

// Optional texts go through satir::deger, so a null member is written as a null value while an
// empty but non-null text stays text. Neither timestamp is changed here; a caller that edits a
// student sets guncellemeTarihi itself.
Satir Ogrenci::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"adSoyad"_s, adSoyad);
    // The code is stored, not the label or the enum's number, so saved rows do not depend on the
    // numbering.
    s.insert(u"kademe"_s, kademe::kod(kademe));
    s.insert(u"okulNo"_s, satir::deger(okulNo));
    s.insert(u"sinif"_s, satir::deger(sinif));
    s.insert(u"okulAdi"_s, satir::deger(okulAdi));
    s.insert(u"il"_s, satir::deger(il));
    s.insert(u"ilce"_s, satir::deger(ilce));
    s.insert(u"dogumTarihi"_s, tarih::iso(dogumTarihi));
    s.insert(u"cinsiyet"_s, satir::deger(cinsiyet));
    s.insert(u"veliAdi"_s, satir::deger(veliAdi));
    s.insert(u"veliTelefon"_s, satir::deger(veliTelefon));
    s.insert(u"tani"_s, satir::deger(tani));
    s.insert(u"notlar"_s, satir::deger(notlar));
    // Written as plain text, unlike dogumTarihi, which is formatted by tarih::iso.
    s.insert(u"ramKararTarihi"_s, satir::deger(ramKararTarihi));
    s.insert(u"ramKararNo"_s, satir::deger(ramKararNo));
    s.insert(u"oncekiDestekEgitim"_s, satir::deger(oncekiDestekEgitim));
    s.insert(u"mevcutDestekEgitim"_s, satir::deger(mevcutDestekEgitim));
    s.insert(u"destekMateryalleri"_s, satir::deger(destekMateryalleri));
    s.insert(u"saglikBilgileri"_s, satir::deger(saglikBilgileri));
    s.insert(u"evAdresi"_s, satir::deger(evAdresi));
    s.insert(u"isAdresi"_s, satir::deger(isAdresi));
    s.insert(u"olusturmaTarihi"_s, tarih::iso(olusturmaTarihi));
    s.insert(u"guncellemeTarihi"_s, tarih::iso(guncellemeTarihi));
    return s;
}

} // namespace bep
