/*
 * Maps one evaluation of a goal row to a table row and back, tied to its goal by bepAmacId.
 */
#include "degerlendirme_kaydi.h"

#include "modules/bep/data/models/tarih.h"

using namespace Qt::StringLiterals;

namespace bep {

DegerlendirmeKaydi DegerlendirmeKaydi::fromMap(const Satir &s)
{
    DegerlendirmeKaydi r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.bepAmacId = satir::tamsayi(s, u"bepAmacId"_s);
    // An unreadable date throws here; falling back to the current time would misdate the
    // evaluation.
    r.tarih = satir::kesinTarih(s, u"tarih"_s);
    r.performans = satir::metin(s, u"performans"_s);
    // An absent score stays distinct from a score of 0.
    r.puan = satir::secimliTamsayi(s, u"puan"_s);
    r.notlar = s.value(u"notlar"_s).toString();
    return r;
}

Satir DegerlendirmeKaydi::toMap() const
{
    Satir s;
    if (id)
        s.insert(u"id"_s, *id);
    s.insert(u"bepAmacId"_s, bepAmacId);
    // Before "::" the name means the namespace; the argument is the member.
    s.insert(u"tarih"_s, tarih::iso(tarih));
    s.insert(u"performans"_s, performans);
    s.insert(u"puan"_s, satir::deger(puan));
    s.insert(u"notlar"_s, satir::deger(notlar));
    return s;
}

} // namespace bep
