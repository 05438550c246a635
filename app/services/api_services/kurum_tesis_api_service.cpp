/*
 * Turns each back-office operation into one request and returns its task without waiting for it.
 * Plain reads pass a path, an institution id and an action name to Req::read; reads with further
 * parameters start a query with Req::action or Req::query, extend it and hand it to ApiBase::get.
 * Writes give the caller's map to Req::write along with the fixed fields that select the
 * operation. The methods share nothing but the constant paths, so this code imposes no call order;
 * where one operation needs an id from another, the caller has to carry it over.
 */
#include "kurum_tesis_api_service.h"

#include "kurum_api_request.h"

using Task = KurumTesisApiService::Task;
using Req = KurumApiRequest;

namespace {

// The path is half of an operation's identity. Action names such as listele, ekle and istatistik
// recur under several paths, so a method moved to another constant may still look right while
// asking for something else.
constexpr char kTesisler[] = "kurum/kurum/kurum_tesisler.php";
// Overlaps in subject with kEnvanter, kToplanti and kTesisBelge but is a separate endpoint:
// envanterEkle writes here, while envanterListele reads from kEnvanter.
constexpr char kTesisKurumsal[] = "kurum/kurum/kurum_kurumsal.php";
constexpr char kDijital[] = "kurum/kurum/kurum_dijital.php";
constexpr char kEnvanter[] = "kurum/kurum/kurum_envanter.php";
constexpr char kToplanti[] = "kurum/kurum/kurum_toplanti.php";
constexpr char kTesisBelge[] = "kurum/kurum/kurum_belge.php";
constexpr char kArac[] = "kurum/kurum/kurum_arac.php";
constexpr char kServis[] = "kurum/kurum/kurum_servis.php";
constexpr char kBakim[] = "kurum/kurum/kurum_bakim.php";
constexpr char kTemizlik[] = "kurum/kurum/kurum_temizlik.php";
constexpr char kGuvenlik[] = "kurum/kurum/kurum_guvenlik.php";
constexpr char kYemekhane[] = "kurum/kurum/kurum_yemekhane.php";
constexpr char kSpor[] = "kurum/kurum/kurum_spor.php";
constexpr char kKutuphane[] = "kurum/kurum/kurum_kutuphane.php";
constexpr char kZiyaretci[] = "kurum/kurum/kurum_ziyaretci.php";
constexpr char kPerformans[] = "kurum/kurum/kurum_performans.php";

} // namespace

// kurum_tesisler.php

Task KurumTesisApiService::tesisListele(qint64 kurumId)
{
    return Req::read(kTesisler, kurumId, "listele");
}

Task KurumTesisApiService::lablarGetir(qint64 kurumId)
{
    // Uses the same action as tesisListele; only tablo=lab marks this as the laboratory list, so
    // the request would lose that distinction without it.
    return ApiBase::get(Req::action(kTesisler, kurumId, "listele").add("tablo", "lab"));
}

Task KurumTesisApiService::labRezervasyonGetir(qint64 kurumId, const QString &tarih)
{
    // The date is forwarded as the text it arrives in, with no parsing or format check, so the
    // caller must already have it in the form the endpoint takes.
    return ApiBase::get(
        Req::action(kTesisler, kurumId, "rezervasyonlar").add("tarih", tarih).add("tablo", "lab"));
}

Task KurumTesisApiService::tesisKaydet(const Json &map)
{
    // The action is the only field fixed here. The method has no kurumId parameter and adds no
    // institution id itself, which holds for the other map-based writes below too.
    return Req::write(kTesisler, map, {{"action", "kaydet"}});
}
Task KurumTesisApiService::labEkle(const Json &map)
{
    return Req::write(kTesisler, map, {{"action", "ekle"}, {"tablo", "lab"}});
}

Task KurumTesisApiService::labRezervasyonEkle(const Json &map)
{
    // Names the same tablo as labRezervasyonGetir, so bookings are added and read under one table
    // name.
    return Req::write(kTesisler, map, {{"action", "rezervasyon_ekle"}, {"tablo", "lab"}});
}

// kurum_kurumsal.php: reads name only their module.

Task KurumTesisApiService::belgelerGetir(qint64 kurumId,
                                         const Filter &klasorId,
                                         const Filter &arama)
{
    // The filters are independent of each other. With klasorId "5" and no arama, the query carries
    // modul=belgeler and klasor_id=5 beside the institution, and no arama key.
    return ApiBase::get(Req::query(kTesisKurumsal, kurumId, "modul", "belgeler")
                            .addOptional("klasor_id", klasorId)
                            .addOptional("arama", arama));
}

Task KurumTesisApiService::envanterGetir(qint64 kurumId)
{
    // Selects by modul instead of an action and takes no filters; envanterListele is the filtered
    // read, on its own path.
    return ApiBase::get(Req::query(kTesisKurumsal, kurumId, "modul", "envanter"));
}

Task KurumTesisApiService::toplantilarGetir(qint64 kurumId)
{
    return ApiBase::get(Req::query(kTesisKurumsal, kurumId, "modul", "toplantilar"));
}

Task KurumTesisApiService::belgeEkle(const Json &map)
{
    // Writes on this path need both fields: action says what to do and modul says to which set.
    // The three ekle methods here differ in modul alone, so a wrong value would address another
    // module's records.
    return Req::write(kTesisKurumsal, map, {{"action", "ekle"}, {"modul", "belgeler"}});
}
Task KurumTesisApiService::envanterEkle(const Json &map)
{
    return Req::write(kTesisKurumsal, map, {{"action", "ekle"}, {"modul", "envanter"}});
}

Task KurumTesisApiService::toplantiEkle(const Json &map)
{
    return Req::write(kTesisKurumsal, map, {{"action", "ekle"}, {"modul", "toplantilar"}});
}

// kurum_dijital.php

Task KurumTesisApiService::dijitalKaynaklar(qint64 kurumId)
{
    return Req::read(kDijital, kurumId, "listele");
}
Task KurumTesisApiService::dijitalKaynakEkle(const Json &map)
{
    return Req::write(kDijital, map, {{"action", "ekle"}});
}

Task KurumTesisApiService::dijitalKaynakSil(qint64 kurumId, qint64 id)
{
    // The body is built from typed parameters instead of a caller's map, so neither id can be
    // forgotten. The institution id goes along with the record id.
    return Req::post(kDijital, {{"action", "sil"}, {"kurum_id", kurumId}, {"id", id}});
}

// kurum_envanter.php

Task KurumTesisApiService::envanterIstatistik(qint64 kurumId)
{
    return Req::read(kEnvanter, kurumId, "istatistik");
}
Task KurumTesisApiService::envanterKategoriler(qint64 kurumId)
{
    return Req::read(kEnvanter, kurumId, "kategoriler");
}

Task KurumTesisApiService::envanterListele(qint64 kurumId,
                                           const Filter &kategori,
                                           const Filter &durum,
                                           const Filter &arama)
{
    // Each filter that is absent drops its own key, so a call with only durum set sends listele
    // with durum and neither kategori nor arama.
    return ApiBase::get(Req::action(kEnvanter, kurumId, "listele")
                            .addOptional("kategori", kategori)
                            .addOptional("durum", durum)
                            .addOptional("arama", arama));
}

// kurum_toplanti.php

Task KurumTesisApiService::toplantiIstatistik(qint64 kurumId)
{
    return Req::read(kToplanti, kurumId, "istatistik");
}
Task KurumTesisApiService::toplantiOdalar(qint64 kurumId)
{
    return Req::read(kToplanti, kurumId, "odalar");
}

Task KurumTesisApiService::toplantiListele(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(Req::action(kToplanti, kurumId, "listele").addOptional("durum", durum));
}

Task KurumTesisApiService::toplantiDetay(qint64 kurumId, qint64 toplantiId)
{
    // The meeting id is added unconditionally, unlike the durum filter of toplantiListele, because
    // a detail request has to name its record.
    return ApiBase::get(Req::action(kToplanti, kurumId, "detay").add("toplanti_id", toplantiId));
}

// kurum_belge.php

Task KurumTesisApiService::belgeIstatistik(qint64 kurumId)
{
    return Req::read(kTesisBelge, kurumId, "istatistik");
}

Task KurumTesisApiService::belgeKlasorlerGetir(qint64 kurumId, const Filter &ustKlasor)
{
    // Without ustKlasor no parent folder is named, and which level comes back is decided by the
    // endpoint.
    return ApiBase::get(
        Req::action(kTesisBelge, kurumId, "klasorler").addOptional("ust_klasor", ustKlasor));
}

Task KurumTesisApiService::belgeKlasorEkle(const Json &map)
{
    // Folders are added on this path, while belgeEkle adds documents through kTesisKurumsal.
    return Req::write(kTesisBelge, map, {{"action", "klasor_ekle"}});
}

// kurum_arac.php

Task KurumTesisApiService::aracIstatistik(qint64 kurumId)
{
    return Req::read(kArac, kurumId, "istatistik");
}

Task KurumTesisApiService::aracListele(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(Req::action(kArac, kurumId, "listele").addOptional("durum", durum));
}

Task KurumTesisApiService::aracKaydet(const Json &map)
{
    return Req::write(kArac, map, {{"action", "kaydet"}});
}

// kurum_servis.php

Task KurumTesisApiService::servislerGetir(qint64 kurumId)
{
    return Req::read(kServis, kurumId, "listele");
}

Task KurumTesisApiService::servisOgrenciGetir(qint64 kurumId, const Filter &aracId)
{
    // The vehicle id is an optional text filter here, so a numeric id such as 7 has to be passed
    // as "7".
    return ApiBase::get(Req::action(kServis, kurumId, "ogrenciler").addOptional("arac_id", aracId));
}

Task KurumTesisApiService::servisEkle(const Json &map)
{
    return Req::write(kServis, map, {{"action", "ekle"}});
}
Task KurumTesisApiService::servisOgrenciEkle(const Json &map)
{
    // Shares path and map handling with servisEkle; the ogrenci_ prefix in the action is what
    // separates adding a student from adding a shuttle.
    return Req::write(kServis, map, {{"action", "ogrenci_ekle"}});
}

// kurum_bakim.php

Task KurumTesisApiService::bakimIstatistik(qint64 kurumId)
{
    return Req::read(kBakim, kurumId, "istatistik");
}
Task KurumTesisApiService::bakimTeknisyenler(qint64 kurumId)
{
    return Req::read(kBakim, kurumId, "teknisyenler");
}

Task KurumTesisApiService::bakimTalepleri(qint64 kurumId,
                                          const Filter &durum,
                                          const Filter &oncelik)
{
    // Status and priority can be combined, or either sent alone, since each is added on its own.
    return ApiBase::get(Req::action(kBakim, kurumId, "listele")
                            .addOptional("durum", durum)
                            .addOptional("oncelik", oncelik));
}

Task KurumTesisApiService::bakimTalepEkle(const Json &map)
{
    return Req::write(kBakim, map, {{"action", "ekle"}});
}
Task KurumTesisApiService::bakimTalepTamamla(const Json &map)
{
    // Adding, completing and assigning a request share one path and differ only in the action, so
    // the map has to identify the request concerned.
    return Req::write(kBakim, map, {{"action", "tamamla"}});
}
Task KurumTesisApiService::bakimAtama(const Json &map)
{
    return Req::write(kBakim, map, {{"action", "atama"}});
}

// kurum_temizlik.php

Task KurumTesisApiService::temizlikPersonel(qint64 kurumId)
{
    return Req::read(kTemizlik, kurumId, "personel");
}
Task KurumTesisApiService::temizlikBolumler(qint64 kurumId)
{
    return Req::read(kTemizlik, kurumId, "bolumler");
}

Task KurumTesisApiService::temizlikGorevler(qint64 kurumId,
                                            const QString &tarih,
                                            const Filter &durum)
{
    // The date is always part of the query, while durum narrows the result only when given.
    return ApiBase::get(Req::action(kTemizlik, kurumId, "gorevler")
                            .add("tarih", tarih)
                            .addOptional("durum", durum));
}

Task KurumTesisApiService::temizlikGorevEkle(const Json &map)
{
    return Req::write(kTemizlik, map, {{"action", "gorev_ekle"}});
}
Task KurumTesisApiService::temizlikGorevTamamla(const Json &map)
{
    // The action has no gorev_ prefix, unlike the one in temizlikGorevEkle. bakimTalepTamamla
    // sends the same word, and the path keeps the two apart.
    return Req::write(kTemizlik, map, {{"action", "tamamla"}});
}

// kurum_guvenlik.php

Task KurumTesisApiService::guvenlikIstatistik(qint64 kurumId)
{
    return Req::read(kGuvenlik, kurumId, "istatistik");
}
Task KurumTesisApiService::guvenlikAlarmlar(qint64 kurumId)
{
    return Req::read(kGuvenlik, kurumId, "alarmlar");
}

Task KurumTesisApiService::guvenlikGirisCikis(qint64 kurumId, const QString &tarih)
{
    // Access records are read for the given date; the alarm, incident and camera reads on this
    // path carry no date.
    return ApiBase::get(Req::action(kGuvenlik, kurumId, "giris_cikis").add("tarih", tarih));
}

Task KurumTesisApiService::guvenlikOlaylar(qint64 kurumId)
{
    return Req::read(kGuvenlik, kurumId, "olaylar");
}
Task KurumTesisApiService::guvenlikKameralar(qint64 kurumId)
{
    return Req::read(kGuvenlik, kurumId, "kameralar");
}
Task KurumTesisApiService::guvenlikOlayKaydet(const Json &map)
{
    return Req::write(kGuvenlik, map, {{"action", "olay_kaydet"}});
}
Task KurumTesisApiService::guvenlikAlarmKapat(const Json &map)
{
    // Closing an alarm is a write with its own action; the map must say which alarm, as nothing
    // here does.
    return Req::write(kGuvenlik, map, {{"action", "alarm_kapat"}});
}

// kurum_yemekhane.php

Task KurumTesisApiService::yemekhaneIstatistik(qint64 kurumId)
{
    return Req::read(kYemekhane, kurumId, "istatistik");
}
Task KurumTesisApiService::yemekhaneStok(qint64 kurumId)
{
    return Req::read(kYemekhane, kurumId, "stok");
}
Task KurumTesisApiService::yemekhaneYemekler(qint64 kurumId)
{
    return Req::read(kYemekhane, kurumId, "yemekler");
}

Task KurumTesisApiService::yemekhaneMenuler(qint64 kurumId, const Filter &hafta)
{
    // The week is passed through as the caller's text; when absent, no hafta key is sent.
    return ApiBase::get(Req::action(kYemekhane, kurumId, "menuler").addOptional("hafta", hafta));
}

Task KurumTesisApiService::yemekhaneHaftalikMenu(qint64 kurumId)
{
    // Relies on the default empty filter of yemekhaneMenuler, so the request is menuler without
    // hafta and the choice of week stays with the endpoint. A change to that default would change
    // this method too.
    return yemekhaneMenuler(kurumId);
}

Task KurumTesisApiService::gunlukMenuGetirFiltreli(qint64 kurumId)
{
    // Here hafta is the fixed text "true", whereas yemekhaneMenuler puts a caller's value under
    // the same key. The action, bugun or menuler, tells the two uses apart.
    return ApiBase::get(Req::action(kYemekhane, kurumId, "bugun").add("hafta", "true"));
}

Task KurumTesisApiService::kantinUrunler(qint64 kurumId)
{
    // The canteen has no path of its own: its requests go to the cafeteria endpoint and are marked
    // by modul=kantin.
    return ApiBase::get(Req::action(kYemekhane, kurumId, "urunler").add("modul", "kantin"));
}

Task KurumTesisApiService::yemekhaneMenuEkle(const Json &map)
{
    return Req::write(kYemekhane, map, {{"action", "menu_ekle"}});
}

Task KurumTesisApiService::kantinUrunEkle(const Json &map)
{
    // Carries the same modul as kantinUrunler, so products are added to the set which that method
    // lists.
    return Req::write(kYemekhane, map, {{"action", "urun_ekle"}, {"modul", "kantin"}});
}

// kurum_spor.php

Task KurumTesisApiService::sporIstatistik(qint64 kurumId)
{
    return Req::read(kSpor, kurumId, "istatistik");
}
Task KurumTesisApiService::sporMusabakalar(qint64 kurumId)
{
    return Req::read(kSpor, kurumId, "musabakalar");
}
Task KurumTesisApiService::sporTakimlar(qint64 kurumId)
{
    return Req::read(kSpor, kurumId, "takimlar");
}
Task KurumTesisApiService::sporTesisler(qint64 kurumId)
{
    return Req::read(kSpor, kurumId, "tesisler");
}
Task KurumTesisApiService::sporTesisEkle(const Json &map)
{
    // The action names the tesis explicitly because teams and matches share this path.
    return Req::write(kSpor, map, {{"action", "tesis_ekle"}});
}

// kurum_kutuphane.php

Task KurumTesisApiService::kutuphanekitaplar(qint64 kurumId,
                                             const Filter &arama,
                                             const Filter &kategori)
{
    // The keys are added in a different order from the parameters. That does no harm, since each
    // value is tied to its key by name.
    return ApiBase::get(Req::action(kKutuphane, kurumId, "kitaplar")
                            .addOptional("kategori", kategori)
                            .addOptional("arama", arama));
}

Task KurumTesisApiService::kutuphaneOdunc(qint64 kurumId)
{
    return Req::read(kKutuphane, kurumId, "odunc");
}
Task KurumTesisApiService::kutuphaneKitapEkle(const Json &map)
{
    return Req::write(kKutuphane, map, {{"action", "kitap_ekle"}});
}
Task KurumTesisApiService::kutuphaneOduncVer(const Json &map)
{
    return Req::write(kKutuphane, map, {{"action", "odunc_ver"}});
}
Task KurumTesisApiService::kutuphaneIade(const Json &map)
{
    return Req::write(kKutuphane, map, {{"action", "iade"}});
}
Task KurumTesisApiService::kutuphaneKitapSil(const Json &map)
{
    // Takes a map, unlike dijitalKaynakSil, so the compiler cannot tell when an id is left out.
    return Req::write(kKutuphane, map, {{"action", "kitap_sil"}});
}

// kurum_ziyaretci.php

Task KurumTesisApiService::ziyaretciIstatistik(qint64 kurumId)
{
    return Req::read(kZiyaretci, kurumId, "istatistik");
}
Task KurumTesisApiService::ziyaretciAktif(qint64 kurumId)
{
    return Req::read(kZiyaretci, kurumId, "aktif");
}

Task KurumTesisApiService::ziyaretciler(qint64 kurumId, const QString &tarih)
{
    // Lists visitors for one date, while ziyaretciAktif sends no date at all.
    return ApiBase::get(Req::action(kZiyaretci, kurumId, "listele").add("tarih", tarih));
}

Task KurumTesisApiService::ziyaretciGiris(const Json &map)
{
    return Req::write(kZiyaretci, map, {{"action", "giris"}});
}
Task KurumTesisApiService::ziyaretciCikis(const Json &map)
{
    // Entry and exit are separate requests that differ only in the action; nothing here links an
    // exit to an earlier entry, so the map has to.
    return Req::write(kZiyaretci, map, {{"action", "cikis"}});
}

// kurum_performans.php

Task KurumTesisApiService::performansIstatistik(qint64 kurumId)
{
    return Req::read(kPerformans, kurumId, "istatistik");
}

Task KurumTesisApiService::performansPersonelGetir(qint64 kurumId, const QString &donem)
{
    return ApiBase::get(Req::action(kPerformans, kurumId, "personel").add("donem", donem));
}

Task KurumTesisApiService::performansOgretmenlerGetir(qint64 kurumId, const QString &donem)
{
    // Same shape as performansPersonelGetir; only the action switches from staff to teachers.
    return ApiBase::get(Req::action(kPerformans, kurumId, "ogretmenler").add("donem", donem));
}

Task KurumTesisApiService::performansOgretmenDetayGetir(qint64 kurumId,
                                                        const QString &donem,
                                                        const Filter &ogretmenId)
{
    // The period is always sent, and ogretmen_id only when given. With no teacher the request
    // still goes out as ogretmen_detay for the whole period.
    return ApiBase::get(Req::action(kPerformans, kurumId, "ogretmen_detay")
                            .addOptional("ogretmen_id", ogretmenId)
                            .add("donem", donem));
}
