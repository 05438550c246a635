#include "bep.h"

#include "core/clock.h"
#include "modules/bep/data/models/tarih.h"

using namespace Qt::StringLiterals;

namespace bep {

Bep Bep::fromMap(const Satir &s)
{
    Bep r;
    r.id = satir::secimliTamsayi(s, u"id"_s);
    r.ogrenciId = satir::tamsayi(s, u"ogrenciId"_s);
    r.kademe = kademe::fromKod(satir::metin(s, u"kademe"_s));
    r.egitimYili = satir::metin(s, u"egitimYili"_s);
    r.durum = bepDurum::fromKod(s.value(u"durum"_s).isNull() ? u"taslak"_s : s.value(u"durum"_s).toString());
    r.egitimOrtamiDuzenlemeleri = s.value(u"egitimOrtamiDuzenlemeleri"_s).toString();
    r.baslamaTarihi = satir::secimliTarih(s, u"baslamaTarihi"_s);
    r.bitisTarihi = satir::secimliTarih(s, u"bitisTarihi"_s);
    r.olusturmaTarihi = satir::tarihYoksaSimdi(s, u"olusturmaTarihi"_s);
    r.guncellemeTarihi = satir::secimliTarih(s, u"guncellemeTarihi"_s);
    r.notlar = s.value(u"notlar"_s).toString();
    r.egitselPerformans = s.value(u"egitselPerformans"_s).toString();
    r.davranisProblemi = s.value(u"davranisProblemi"_s).toString();
    r.aileBilgilendirmeSikligi = s.value(u"aileBilgilendirmeSikligi"_s).toString();
    r.aileBilgilendirmeYontemi = s.value(u"aileBilgilendirmeYontemi"_s).toString();
    r.aileEgitimiYapilacak = s.value(u"aileEgitimiYapilacak"_s).toLongLong() == 1;
    r.aileEgitimiYontemi = s.value(u"aileEgitimiYontemi"_s).toString();
    r.digerKararlar = s.value(u"digerKararlar"_s).toString();
    r.sonrakiToplantiTarihi = satir::secimliTarih(s, u"sonrakiToplantiTarihi"_s);
    r.genelDegerlendirme = s.value(u"genelDegerlendirme"_s).toString();
    return r;
}

Satir Bep::toMap() const
{
    Satir s;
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
    s.insert(u"aileEgitimiYapilacak"_s, aileEgitimiYapilacak ? 1 : 0);
    s.insert(u"aileEgitimiYontemi"_s, satir::deger(aileEgitimiYontemi));
    s.insert(u"digerKararlar"_s, satir::deger(digerKararlar));
    s.insert(u"sonrakiToplantiTarihi"_s, tarih::iso(sonrakiToplantiTarihi));
    s.insert(u"genelDegerlendirme"_s, satir::deger(genelDegerlendirme));
    return s;
}

} // namespace bep
