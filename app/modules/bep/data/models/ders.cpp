/*
 * Maps the three catalogue levels to table rows and back. They form a tree: a long-term goal
 * points to its lesson through dersId, and a short-term goal to its long-term goal through
 * uzunDonemId.
 */
#include "ders.h"


using namespace Qt::StringLiterals;

namespace bep {

Ders Ders::fromMap(const Satir &s)
{
    Ders r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.ad = satir::metin(s, u"ad"_s);
    // The column must hold text, but an unknown code is read as ilkogretim, and saving the record
    // then writes "ilkogretim" over it.
    r.kademe = kademe::fromKod(satir::metin(s, u"kademe"_s));
    r.sira = int(satir::secimliTamsayi(s, u"sira"_s).value_or(0));
    return r;
}

Satir Ders::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"ad"_s, ad);
    s.insert(u"kademe"_s, kademe::kod(kademe));
    s.insert(u"sira"_s, sira);
    return s;
}

UzunDonemAmac UzunDonemAmac::fromMap(const Satir &s)
{
    UzunDonemAmac r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.dersId = satir::tamsayi(s, u"dersId"_s);
    r.metin = satir::metin(s, u"metin"_s);
    // Without a usable position the goal gets 0 and still loads.
    r.sira = int(satir::secimliTamsayi(s, u"sira"_s).value_or(0));
    return r;
}

Satir UzunDonemAmac::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"dersId"_s, dersId);
    s.insert(u"metin"_s, metin);
    s.insert(u"sira"_s, sira);
    return s;
}

KisaDonemAmac KisaDonemAmac::fromMap(const Satir &s)
{
    KisaDonemAmac r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    // A short-term goal without its parent id is refused with an exception.
    r.uzunDonemId = satir::tamsayi(s, u"uzunDonemId"_s);
    r.metin = satir::metin(s, u"metin"_s);
    r.sira = int(satir::secimliTamsayi(s, u"sira"_s).value_or(0));
    return r;
}

Satir KisaDonemAmac::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"uzunDonemId"_s, uzunDonemId);
    s.insert(u"metin"_s, metin);
    s.insert(u"sira"_s, sira);
    return s;
}

} // namespace bep
