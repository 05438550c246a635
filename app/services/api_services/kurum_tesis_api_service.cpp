#include "kurum_tesis_api_service.h"

#include "api_base.h"
#include "api_body.h"

using Task = KurumTesisApiService::Task;

namespace {

constexpr char kTesisler[] = "kurum_tesisler.php";
constexpr char kKurumsal[] = "kurum_kurumsal.php";
constexpr char kDijital[] = "kurum_dijital.php";
constexpr char kEnvanter[] = "kurum_envanter.php";
constexpr char kToplanti[] = "kurum_toplanti.php";
constexpr char kBelge[] = "kurum_belge.php";
constexpr char kArac[] = "kurum_arac.php";
constexpr char kServis[] = "kurum_servis.php";
constexpr char kBakim[] = "kurum_bakim.php";
constexpr char kTemizlik[] = "kurum_temizlik.php";
constexpr char kGuvenlik[] = "kurum_guvenlik.php";
constexpr char kYemekhane[] = "kurum_yemekhane.php";
constexpr char kSpor[] = "kurum_spor.php";
constexpr char kKutuphane[] = "kurum_kutuphane.php";
constexpr char kZiyaretci[] = "kurum_ziyaretci.php";
constexpr char kPerformans[] = "kurum_performans.php";

QString url(const char *file)
{
    return ApiBase::endpoint(QLatin1String("kurum/kurum/") + QLatin1String(file));
}

// Every read starts with the institution, then its action or module.
ApiQuery query(const char *file, qint64 kurumId, const char *key, const char *value)
{
    return ApiQuery(url(file)).add(QStringLiteral("kurum_id"), kurumId).add(QLatin1String(key), QLatin1String(value));
}

ApiQuery action(const char *file, qint64 kurumId, const char *name)
{
    return query(file, kurumId, "action", name);
}

Task read(const char *file, qint64 kurumId, const char *name)
{
    return ApiBase::get(action(file, kurumId, name));
}

// The caller's map with `action` set over it, then `tablo` or `modul`.
Task write(const char *file, const Json &map, const char *name)
{
    return ApiBase::post(url(file), ApiBody::withKeys(map, {{"action", name}}));
}

Task write(const char *file, const Json &map, const char *name, const char *key, const char *value)
{
    return ApiBase::post(url(file), ApiBody::withKeys(map, {{"action", name}, {key, value}}));
}

} // namespace

// kurum_tesisler.php

Task KurumTesisApiService::tesisListele(qint64 kurumId) { return read(kTesisler, kurumId, "listele"); }

Task KurumTesisApiService::lablarGetir(qint64 kurumId)
{
    return ApiBase::get(action(kTesisler, kurumId, "listele").add("tablo", "lab"));
}

Task KurumTesisApiService::labRezervasyonGetir(qint64 kurumId, const QString &tarih)
{
    return ApiBase::get(action(kTesisler, kurumId, "rezervasyonlar").add("tarih", tarih).add("tablo", "lab"));
}

Task KurumTesisApiService::tesisKaydet(const Json &map) { return write(kTesisler, map, "kaydet"); }
Task KurumTesisApiService::labEkle(const Json &map) { return write(kTesisler, map, "ekle", "tablo", "lab"); }

Task KurumTesisApiService::labRezervasyonEkle(const Json &map)
{
    return write(kTesisler, map, "rezervasyon_ekle", "tablo", "lab");
}

// kurum_kurumsal.php: reads name only their module.

Task KurumTesisApiService::belgelerGetir(qint64 kurumId, const Filter &klasorId, const Filter &arama)
{
    return ApiBase::get(
        query(kKurumsal, kurumId, "modul", "belgeler").addOptional("klasor_id", klasorId).addOptional("arama", arama));
}

Task KurumTesisApiService::envanterGetir(qint64 kurumId)
{
    return ApiBase::get(query(kKurumsal, kurumId, "modul", "envanter"));
}

Task KurumTesisApiService::toplantilarGetir(qint64 kurumId)
{
    return ApiBase::get(query(kKurumsal, kurumId, "modul", "toplantilar"));
}

Task KurumTesisApiService::belgeEkle(const Json &map) { return write(kKurumsal, map, "ekle", "modul", "belgeler"); }
Task KurumTesisApiService::envanterEkle(const Json &map) { return write(kKurumsal, map, "ekle", "modul", "envanter"); }

Task KurumTesisApiService::toplantiEkle(const Json &map)
{
    return write(kKurumsal, map, "ekle", "modul", "toplantilar");
}

// kurum_dijital.php

Task KurumTesisApiService::dijitalKaynaklar(qint64 kurumId) { return read(kDijital, kurumId, "listele"); }
Task KurumTesisApiService::dijitalKaynakEkle(const Json &map) { return write(kDijital, map, "ekle"); }

Task KurumTesisApiService::dijitalKaynakSil(qint64 kurumId, qint64 id)
{
    return ApiBase::post(url(kDijital), ApiBody::of({{"action", "sil"}, {"kurum_id", kurumId}, {"id", id}}));
}

// kurum_envanter.php

Task KurumTesisApiService::envanterIstatistik(qint64 kurumId) { return read(kEnvanter, kurumId, "istatistik"); }
Task KurumTesisApiService::envanterKategoriler(qint64 kurumId) { return read(kEnvanter, kurumId, "kategoriler"); }

Task KurumTesisApiService::envanterListele(qint64 kurumId, const Filter &kategori, const Filter &durum,
                                           const Filter &arama)
{
    return ApiBase::get(action(kEnvanter, kurumId, "listele")
                            .addOptional("kategori", kategori)
                            .addOptional("durum", durum)
                            .addOptional("arama", arama));
}

// kurum_toplanti.php

Task KurumTesisApiService::toplantiIstatistik(qint64 kurumId) { return read(kToplanti, kurumId, "istatistik"); }
Task KurumTesisApiService::toplantiOdalar(qint64 kurumId) { return read(kToplanti, kurumId, "odalar"); }

Task KurumTesisApiService::toplantiListele(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(action(kToplanti, kurumId, "listele").addOptional("durum", durum));
}

Task KurumTesisApiService::toplantiDetay(qint64 kurumId, qint64 toplantiId)
{
    return ApiBase::get(action(kToplanti, kurumId, "detay").add("toplanti_id", toplantiId));
}

// kurum_belge.php

Task KurumTesisApiService::belgeIstatistik(qint64 kurumId) { return read(kBelge, kurumId, "istatistik"); }

Task KurumTesisApiService::belgeKlasorlerGetir(qint64 kurumId, const Filter &ustKlasor)
{
    return ApiBase::get(action(kBelge, kurumId, "klasorler").addOptional("ust_klasor", ustKlasor));
}

Task KurumTesisApiService::belgeKlasorEkle(const Json &map) { return write(kBelge, map, "klasor_ekle"); }

// kurum_arac.php

Task KurumTesisApiService::aracIstatistik(qint64 kurumId) { return read(kArac, kurumId, "istatistik"); }

Task KurumTesisApiService::aracListele(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(action(kArac, kurumId, "listele").addOptional("durum", durum));
}

Task KurumTesisApiService::aracKaydet(const Json &map) { return write(kArac, map, "kaydet"); }

// kurum_servis.php

Task KurumTesisApiService::servislerGetir(qint64 kurumId) { return read(kServis, kurumId, "listele"); }

Task KurumTesisApiService::servisOgrenciGetir(qint64 kurumId, const Filter &aracId)
{
    return ApiBase::get(action(kServis, kurumId, "ogrenciler").addOptional("arac_id", aracId));
}

Task KurumTesisApiService::servisEkle(const Json &map) { return write(kServis, map, "ekle"); }
Task KurumTesisApiService::servisOgrenciEkle(const Json &map) { return write(kServis, map, "ogrenci_ekle"); }

// kurum_bakim.php

Task KurumTesisApiService::bakimIstatistik(qint64 kurumId) { return read(kBakim, kurumId, "istatistik"); }
Task KurumTesisApiService::bakimTeknisyenler(qint64 kurumId) { return read(kBakim, kurumId, "teknisyenler"); }

Task KurumTesisApiService::bakimTalepleri(qint64 kurumId, const Filter &durum, const Filter &oncelik)
{
    return ApiBase::get(
        action(kBakim, kurumId, "listele").addOptional("durum", durum).addOptional("oncelik", oncelik));
}

Task KurumTesisApiService::bakimTalepEkle(const Json &map) { return write(kBakim, map, "ekle"); }
Task KurumTesisApiService::bakimTalepTamamla(const Json &map) { return write(kBakim, map, "tamamla"); }
Task KurumTesisApiService::bakimAtama(const Json &map) { return write(kBakim, map, "atama"); }

// kurum_temizlik.php

Task KurumTesisApiService::temizlikPersonel(qint64 kurumId) { return read(kTemizlik, kurumId, "personel"); }
Task KurumTesisApiService::temizlikBolumler(qint64 kurumId) { return read(kTemizlik, kurumId, "bolumler"); }

Task KurumTesisApiService::temizlikGorevler(qint64 kurumId, const QString &tarih, const Filter &durum)
{
    return ApiBase::get(action(kTemizlik, kurumId, "gorevler").add("tarih", tarih).addOptional("durum", durum));
}

Task KurumTesisApiService::temizlikGorevEkle(const Json &map) { return write(kTemizlik, map, "gorev_ekle"); }
Task KurumTesisApiService::temizlikGorevTamamla(const Json &map) { return write(kTemizlik, map, "tamamla"); }

// kurum_guvenlik.php

Task KurumTesisApiService::guvenlikIstatistik(qint64 kurumId) { return read(kGuvenlik, kurumId, "istatistik"); }
Task KurumTesisApiService::guvenlikAlarmlar(qint64 kurumId) { return read(kGuvenlik, kurumId, "alarmlar"); }

Task KurumTesisApiService::guvenlikGirisCikis(qint64 kurumId, const QString &tarih)
{
    return ApiBase::get(action(kGuvenlik, kurumId, "giris_cikis").add("tarih", tarih));
}

Task KurumTesisApiService::guvenlikOlaylar(qint64 kurumId) { return read(kGuvenlik, kurumId, "olaylar"); }
Task KurumTesisApiService::guvenlikKameralar(qint64 kurumId) { return read(kGuvenlik, kurumId, "kameralar"); }
Task KurumTesisApiService::guvenlikOlayKaydet(const Json &map) { return write(kGuvenlik, map, "olay_kaydet"); }
Task KurumTesisApiService::guvenlikAlarmKapat(const Json &map) { return write(kGuvenlik, map, "alarm_kapat"); }

// kurum_yemekhane.php

Task KurumTesisApiService::yemekhaneIstatistik(qint64 kurumId) { return read(kYemekhane, kurumId, "istatistik"); }
Task KurumTesisApiService::yemekhaneStok(qint64 kurumId) { return read(kYemekhane, kurumId, "stok"); }
Task KurumTesisApiService::yemekhaneYemekler(qint64 kurumId) { return read(kYemekhane, kurumId, "yemekler"); }

Task KurumTesisApiService::yemekhaneMenuler(qint64 kurumId, const Filter &hafta)
{
    return ApiBase::get(action(kYemekhane, kurumId, "menuler").addOptional("hafta", hafta));
}

Task KurumTesisApiService::yemekhaneHaftalikMenu(qint64 kurumId) { return yemekhaneMenuler(kurumId); }

Task KurumTesisApiService::gunlukMenuGetirFiltreli(qint64 kurumId)
{
    return ApiBase::get(action(kYemekhane, kurumId, "bugun").add("hafta", "true"));
}

Task KurumTesisApiService::kantinUrunler(qint64 kurumId)
{
    return ApiBase::get(action(kYemekhane, kurumId, "urunler").add("modul", "kantin"));
}

Task KurumTesisApiService::yemekhaneMenuEkle(const Json &map) { return write(kYemekhane, map, "menu_ekle"); }

Task KurumTesisApiService::kantinUrunEkle(const Json &map)
{
    return write(kYemekhane, map, "urun_ekle", "modul", "kantin");
}

// kurum_spor.php

Task KurumTesisApiService::sporIstatistik(qint64 kurumId) { return read(kSpor, kurumId, "istatistik"); }
Task KurumTesisApiService::sporMusabakalar(qint64 kurumId) { return read(kSpor, kurumId, "musabakalar"); }
Task KurumTesisApiService::sporTakimlar(qint64 kurumId) { return read(kSpor, kurumId, "takimlar"); }
Task KurumTesisApiService::sporTesisler(qint64 kurumId) { return read(kSpor, kurumId, "tesisler"); }
Task KurumTesisApiService::sporTesisEkle(const Json &map) { return write(kSpor, map, "tesis_ekle"); }

// kurum_kutuphane.php

Task KurumTesisApiService::kutuphanekitaplar(qint64 kurumId, const Filter &arama, const Filter &kategori)
{
    return ApiBase::get(
        action(kKutuphane, kurumId, "kitaplar").addOptional("kategori", kategori).addOptional("arama", arama));
}

Task KurumTesisApiService::kutuphaneOdunc(qint64 kurumId) { return read(kKutuphane, kurumId, "odunc"); }
Task KurumTesisApiService::kutuphaneKitapEkle(const Json &map) { return write(kKutuphane, map, "kitap_ekle"); }
Task KurumTesisApiService::kutuphaneOduncVer(const Json &map) { return write(kKutuphane, map, "odunc_ver"); }
Task KurumTesisApiService::kutuphaneIade(const Json &map) { return write(kKutuphane, map, "iade"); }

// kurum_ziyaretci.php

Task KurumTesisApiService::ziyaretciIstatistik(qint64 kurumId) { return read(kZiyaretci, kurumId, "istatistik"); }
Task KurumTesisApiService::ziyaretciAktif(qint64 kurumId) { return read(kZiyaretci, kurumId, "aktif"); }

Task KurumTesisApiService::ziyaretciler(qint64 kurumId, const QString &tarih)
{
    return ApiBase::get(action(kZiyaretci, kurumId, "listele").add("tarih", tarih));
}

Task KurumTesisApiService::ziyaretciGiris(const Json &map) { return write(kZiyaretci, map, "giris"); }
Task KurumTesisApiService::ziyaretciCikis(const Json &map) { return write(kZiyaretci, map, "cikis"); }

// kurum_performans.php

Task KurumTesisApiService::performansIstatistik(qint64 kurumId) { return read(kPerformans, kurumId, "istatistik"); }

Task KurumTesisApiService::performansPersonelGetir(qint64 kurumId, const QString &donem)
{
    return ApiBase::get(action(kPerformans, kurumId, "personel").add("donem", donem));
}

Task KurumTesisApiService::performansOgretmenlerGetir(qint64 kurumId, const QString &donem)
{
    return ApiBase::get(action(kPerformans, kurumId, "ogretmenler").add("donem", donem));
}

Task KurumTesisApiService::performansOgretmenDetayGetir(qint64 kurumId, const QString &donem,
                                                        const Filter &ogretmenId)
{
    return ApiBase::get(
        action(kPerformans, kurumId, "ogretmen_detay").addOptional("ogretmen_id", ogretmenId).add("donem", donem));
}
