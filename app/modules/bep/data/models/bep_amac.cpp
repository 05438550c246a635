/*
 * Maps a plan's goal rows, unit members and support services to table rows and back. All three
 * carry bepId, the link to their plan, and reading throws if it is missing. Lists of codes travel
 * as one comma-joined text, while optional texts pass through satir::deger on the way out so that
 * null stays null.
 */
#include "bep_amac.h"

#include "modules/bep/data/models/tarih.h"

using namespace Qt::StringLiterals;

namespace bep {

// The plan, lesson, long-term and short-term goal ids are all required, so one missing link makes
// the whole row fail. The remaining columns may be null and then leave their member empty.
BepAmac BepAmac::fromMap(const Satir &s)
{
    BepAmac r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.bepId = satir::tamsayi(s, u"bepId"_s);
    r.dersId = satir::tamsayi(s, u"dersId"_s);
    r.uzunDonemAmacId = satir::tamsayi(s, u"uzunDonemAmacId"_s);
    r.kisaDonemAmacId = satir::tamsayi(s, u"kisaDonemAmacId"_s);
    r.olcut = s.value(u"olcut"_s).toString();
    r.ogretimYontemleri = satir::liste(s, u"ogretimYontemleri"_s);
    r.materyaller = satir::liste(s, u"materyaller"_s);
    r.baslamaTarihi = satir::secimliTarih(s, u"baslamaTarihi"_s);
    r.bitisTarihi = satir::secimliTarih(s, u"bitisTarihi"_s);
    r.degerlendirmeYontemleri = satir::liste(s, u"degerlendirmeYontemleri"_s);
    r.degerlendirmeTarihi = satir::secimliTarih(s, u"degerlendirmeTarihi"_s);
    r.performans = s.value(u"performans"_s).toString();
    // These texts come from the row itself; no catalogue lookup takes place here.
    r.dersAd = s.value(u"dersAd"_s).toString();
    r.uzunDonemMetin = s.value(u"uzunDonemMetin"_s).toString();
    r.kisaDonemMetin = s.value(u"kisaDonemMetin"_s).toString();
    return r;
}

Satir BepAmac::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"bepId"_s, bepId);
    s.insert(u"dersId"_s, dersId);
    s.insert(u"uzunDonemAmacId"_s, uzunDonemAmacId);
    s.insert(u"kisaDonemAmacId"_s, kisaDonemAmacId);
    s.insert(u"olcut"_s, satir::deger(olcut));
    // The list {"abakus", "tangram"} is written as "abakus,tangram" and split again by
    // satir::liste. An empty list becomes empty text, which reads back as an empty list because
    // empty pieces are dropped.
    s.insert(u"ogretimYontemleri"_s, ogretimYontemleri.join(u','));
    s.insert(u"materyaller"_s, materyaller.join(u','));
    s.insert(u"baslamaTarihi"_s, tarih::iso(baslamaTarihi));
    s.insert(u"bitisTarihi"_s, tarih::iso(bitisTarihi));
    s.insert(u"degerlendirmeYontemleri"_s, degerlendirmeYontemleri.join(u','));
    s.insert(u"degerlendirmeTarihi"_s, tarih::iso(degerlendirmeTarihi));
    s.insert(u"performans"_s, satir::deger(performans));
    s.insert(u"dersAd"_s, satir::deger(dersAd));
    s.insert(u"uzunDonemMetin"_s, satir::deger(uzunDonemMetin));
    s.insert(u"kisaDonemMetin"_s, satir::deger(kisaDonemMetin));
    return s;
}

// Title and name must be present as text, though empty text passes; the signature may be null.
BepUyesi BepUyesi::fromMap(const Satir &s)
{
    BepUyesi r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.bepId = satir::tamsayi(s, u"bepId"_s);
    r.unvan = satir::metin(s, u"unvan"_s);
    r.adSoyad = satir::metin(s, u"adSoyad"_s);
    r.imza = s.value(u"imza"_s).toString();
    // A missing or non-integer position counts as 0 instead of failing, so several members may
    // share position 0.
    r.sira = int(satir::secimliTamsayi(s, u"sira"_s).value_or(0));
    return r;
}

// unvan and adSoyad are written without satir::deger, matching fromMap, which does not accept null
// for them.
Satir BepUyesi::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"bepId"_s, bepId);
    s.insert(u"unvan"_s, unvan);
    s.insert(u"adSoyad"_s, adSoyad);
    s.insert(u"imza"_s, satir::deger(imza));
    s.insert(u"sira"_s, sira);
    return s;
}

// Service type and area are required; weekly duration is free text, not a number, so it is neither
// parsed nor checked.
BepDestekHizmeti BepDestekHizmeti::fromMap(const Satir &s)
{
    BepDestekHizmeti r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.bepId = satir::tamsayi(s, u"bepId"_s);
    r.hizmetTuru = satir::metin(s, u"hizmetTuru"_s);
    r.alanDers = satir::metin(s, u"alanDers"_s);
    r.haftalikSure = s.value(u"haftalikSure"_s).toString();
    r.sorumlu = s.value(u"sorumlu"_s).toString();
    r.sira = int(satir::secimliTamsayi(s, u"sira"_s).value_or(0));
    return r;
}

// With an id the row has one more column than without, which matters to hepsiniEkle, whose single
// prepared statement expects rows of the same columns.
Satir BepDestekHizmeti::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"bepId"_s, bepId);
    s.insert(u"hizmetTuru"_s, hizmetTuru);
    s.insert(u"alanDers"_s, alanDers);
    s.insert(u"haftalikSure"_s, satir::deger(haftalikSure));
    s.insert(u"sorumlu"_s, satir::deger(sorumlu));
    s.insert(u"sira"_s, sira);
    return s;
}

} // namespace bep
