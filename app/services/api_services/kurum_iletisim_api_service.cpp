#include "kurum_iletisim_api_service.h"

#include "kurum_api_request.h"

using Task = KurumIletisimApiService::Task;
using Req = KurumApiRequest;

namespace {

constexpr char kIletisim[] = "kurum/kurum/kurum_iletisim.php";
constexpr char kDuyuru[] = "kurum/kurum/kurum_duyuru.php";
constexpr char kEtkinlik[] = "kurum/kurum/kurum_etkinlik.php";
constexpr char kVeliGorusme[] = "kurum/kurum/kurum_veli_gorusme.php";
constexpr char kKariyer[] = "kurum/kurum/kurum_kariyer.php";
constexpr char kSosyal[] = "kurum/kurum/kurum_sosyal.php";
constexpr char kIletisimBildirim[] = "kurum/kurum_iletisim/kurum_toplu_bildirim.php";
constexpr char kSms[] = "kurum/kurum_iletisim/kurum_sms_ayarlari.php";

// A listing of one table: `tablo` comes last.
Task list(const char *path, qint64 kurumId, const char *action, const char *tablo)
{
    return ApiBase::get(Req::action(path, kurumId, action).add("tablo", tablo));
}

} // namespace

// kurum_iletisim.php

Task KurumIletisimApiService::duyurularGetir(qint64 kurumId, const Filter &hedefKitle)
{
    return ApiBase::get(Req::query(kIletisim, kurumId, "tablo", "duyurular")
                            .addOptional("hedef_kitle", hedefKitle));
}

Task KurumIletisimApiService::duyuruEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "duyurular"}});
}

Task KurumIletisimApiService::etkinliklerGetir(qint64 kurumId)
{
    return ApiBase::get(Req::query(kIletisim, kurumId, "tablo", "etkinlikler"));
}

Task KurumIletisimApiService::etkinlikEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "etkinlikler"}});
}

Task KurumIletisimApiService::veliGorusmeleriGetir(qint64 kurumId)
{
    return ApiBase::get(Req::query(kIletisim, kurumId, "tablo", "veli_gorusmeleri"));
}

Task KurumIletisimApiService::veliGorusmeEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "veli_gorusmeleri"}});
}

Task KurumIletisimApiService::onKayitlarGetir(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(Req::action(kIletisim, kurumId, "listele")
                            .addOptional("durum", durum)
                            .add("tablo", "on_kayit"));
}

Task KurumIletisimApiService::onKayitEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "on_kayit"}});
}

Task KurumIletisimApiService::onKayitDurum(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "durum_guncelle"}, {"tablo", "on_kayit"}});
}

Task KurumIletisimApiService::akademikTakvimGetir(qint64 kurumId, int yil, int ay)
{
    return ApiBase::get(Req::action(kIletisim, kurumId, "listele")
                            .add("yil", yil)
                            .add("ay", ay)
                            .add("tablo", "akademik_takvim"));
}

Task KurumIletisimApiService::akademikTakvimEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "akademik_takvim"}});
}

Task KurumIletisimApiService::anketlerGetir(qint64 kurumId)
{
    return list(kIletisim, kurumId, "listele", "anketler");
}

Task KurumIletisimApiService::anketOlustur(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "anketler"}});
}

Task KurumIletisimApiService::anketSonucGetir(qint64 kurumId, qint64 anketId)
{
    return ApiBase::get(Req::action(kIletisim, kurumId, "anket_sonuc").add("anket_id", anketId));
}

Task KurumIletisimApiService::bursBasvurularGetir(qint64 kurumId, const Filter &durum)
{
    return ApiBase::get(Req::action(kIletisim, kurumId, "listele")
                            .addOptional("durum", durum)
                            .add("tablo", "burs"));
}

Task KurumIletisimApiService::bursBasvuruEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "burs"}});
}

Task KurumIletisimApiService::bursDegerlendir(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "degerlendir"}, {"tablo", "burs"}});
}

Task KurumIletisimApiService::disiplinlerGetir(qint64 kurumId, const Filter &tip)
{
    return ApiBase::get(Req::action(kIletisim, kurumId, "listele")
                            .addOptional("tip", tip)
                            .add("tablo", "disiplin"));
}

Task KurumIletisimApiService::disiplinEkle(const Json &map)
{
    return Req::write(kIletisim, map, {{"action", "ekle"}, {"tablo", "disiplin"}});
}

// Announcement, event and parent-meeting files.

Task KurumIletisimApiService::duyuruIstatistik(qint64 kurumId)
{
    return Req::read(kDuyuru, kurumId, "istatistik");
}
Task KurumIletisimApiService::etkinlikIstatistik(qint64 kurumId)
{
    return Req::read(kEtkinlik, kurumId, "istatistik");
}

Task KurumIletisimApiService::etkinlikler(qint64 kurumId,
                                          const Filter &kategori,
                                          const Filter &durum)
{
    return ApiBase::get(Req::action(kEtkinlik, kurumId, "listele")
                            .addOptional("kategori", kategori)
                            .addOptional("durum", durum));
}

Task KurumIletisimApiService::etkinlikDetay(qint64 kurumId, qint64 etkinlikId)
{
    return ApiBase::get(Req::action(kEtkinlik, kurumId, "detay").add("etkinlik_id", etkinlikId));
}

Task KurumIletisimApiService::etkinlikKatilimciEkle(const Json &map)
{
    return Req::write(kEtkinlik, map, {{"action", "katilimci_ekle"}});
}

Task KurumIletisimApiService::veliGorusmeIstatistik(qint64 kurumId)
{
    return Req::read(kVeliGorusme, kurumId, "istatistik");
}

Task KurumIletisimApiService::veliGorusmeListele(qint64 kurumId,
                                                 const QString &tarih,
                                                 const Filter &durum)
{
    return ApiBase::get(Req::action(kVeliGorusme, kurumId, "listele")
                            .addOptional("durum", durum)
                            .add("tarih", tarih));
}

Task KurumIletisimApiService::veliGorusmeOnayla(const Json &map)
{
    return Req::write(kVeliGorusme, map, {{"action", "onayla"}});
}

// Careers and clubs.

Task KurumIletisimApiService::kariyerListele(qint64 kurumId)
{
    return Req::read(kKariyer, kurumId, "listele");
}

Task KurumIletisimApiService::kariyerEtkinlikEkle(const Json &map)
{
    return Req::write(kKariyer, map, {{"action", "etkinlik_ekle"}});
}

Task KurumIletisimApiService::mezunlarGetir(qint64 kurumId)
{
    return list(kKariyer, kurumId, "listele", "mezunlar");
}

Task KurumIletisimApiService::mezunlarFiltreli(qint64 kurumId,
                                               const Filter &yil,
                                               const Filter &arama)
{
    return ApiBase::get(Req::action(kKariyer, kurumId, "listele")
                            .addOptional("yil", yil)
                            .addOptional("arama", arama)
                            .add("tablo", "mezunlar"));
}

Task KurumIletisimApiService::mezunEkle(const Json &map)
{
    return Req::write(kKariyer, map, {{"action", "ekle"}, {"tablo", "mezunlar"}});
}

Task KurumIletisimApiService::stajlarGetir(qint64 kurumId)
{
    return list(kKariyer, kurumId, "listele", "staj");
}
Task KurumIletisimApiService::stajYerleriGetir(qint64 kurumId)
{
    return list(kKariyer, kurumId, "yerler", "staj");
}
Task KurumIletisimApiService::stajAtamaGetir(qint64 kurumId)
{
    return list(kKariyer, kurumId, "atamalar", "staj");
}

Task KurumIletisimApiService::stajYeriEkle(const Json &map)
{
    return Req::write(kKariyer, map, {{"action", "yer_ekle"}, {"tablo", "staj"}});
}

Task KurumIletisimApiService::stajAtamaEkle(const Json &map)
{
    return Req::write(kKariyer, map, {{"action", "atama_ekle"}, {"tablo", "staj"}});
}

Task KurumIletisimApiService::kuluplerGetir(qint64 kurumId)
{
    return list(kSosyal, kurumId, "listele", "kulupler");
}

Task KurumIletisimApiService::kulupUyelerGetirById(qint64 kurumId, std::optional<qint64> kulupId)
{
    return ApiBase::get(Req::action(kSosyal, kurumId, "uyeler")
                            .addOptional("kulup_id", kulupId)
                            .add("tablo", "kulupler"));
}

Task KurumIletisimApiService::kulupEkle(const Json &map)
{
    return Req::write(kSosyal, map, {{"action", "ekle"}, {"tablo", "kulupler"}});
}

Task KurumIletisimApiService::kulupUyeEkle(const Json &map)
{
    return Req::write(kSosyal, map, {{"action", "uye_ekle"}, {"tablo", "kulupler"}});
}

// Notification centre.

Task KurumIletisimApiService::topluBildirimAliciSay(qint64 kurumId, const QString &hedefKitle)
{
    return ApiBase::get(
        Req::action(kIletisimBildirim, kurumId, "alici_say").add("hedef_kitle", hedefKitle));
}

Task KurumIletisimApiService::topluBildirimGonder(const Json &map)
{
    return Req::write(kIletisimBildirim, map, {{"action", "gonder"}});
}

Task KurumIletisimApiService::bireyselBildirimGonder(const Json &map)
{
    return Req::write(kIletisimBildirim, map, {{"action", "bireysel_gonder"}});
}

Task KurumIletisimApiService::topluBildirimListesi(qint64 kurumId,
                                                   const Filter &kanal,
                                                   const Filter &durum)
{
    return ApiBase::get(Req::action(kIletisimBildirim, kurumId, "liste")
                            .add("limit", "50")
                            .addOptional("kanal", kanal)
                            .addOptional("durum", durum));
}

Task KurumIletisimApiService::topluBildirimDetay(qint64 kurumId, qint64 id)
{
    return ApiBase::get(Req::action(kIletisimBildirim, kurumId, "detay").add("id", id));
}

Task KurumIletisimApiService::topluBildirimIstatistik(qint64 kurumId)
{
    return Req::read(kIletisimBildirim, kurumId, "istatistik");
}

Task KurumIletisimApiService::topluBildirimSil(qint64 id, qint64 kurumId)
{
    return Req::post(kIletisimBildirim, {{"action", "sil"}, {"id", id}, {"kurum_id", kurumId}});
}

Task KurumIletisimApiService::topluBildirimIptal(qint64 id, qint64 kurumId)
{
    return Req::post(kIletisimBildirim, {{"action", "iptal"}, {"id", id}, {"kurum_id", kurumId}});
}

Task KurumIletisimApiService::topluBildirimYenidenDene(qint64 id,
                                                       qint64 kurumId,
                                                       const QString &kurumAdi)
{
    return Req::post(
        kIletisimBildirim,
        {{"action", "yeniden_dene"}, {"id", id}, {"kurum_id", kurumId}, {"kurum_adi", kurumAdi}});
}

Task KurumIletisimApiService::aliciAra(qint64 kurumId, const QString &aranan, const Filter &tip)
{
    return ApiBase::get(Req::action(kIletisimBildirim, kurumId, "alici_ara")
                            .add("aranan", aranan)
                            .addOptional("tip", tip));
}

Task KurumIletisimApiService::favoriAlicilar(qint64 kurumId)
{
    return Req::read(kIletisimBildirim, kurumId, "favori_liste");
}

Task KurumIletisimApiService::favoriAliciEkle(qint64 kurumId,
                                              qint64 aliciId,
                                              const QString &aliciTip)
{
    return Req::post(kIletisimBildirim,
                     {{"action", "favori_ekle"},
                      {"kurum_id", kurumId},
                      {"alici_id", aliciId},
                      {"alici_tip", aliciTip}});
}

Task KurumIletisimApiService::favoriAliciSil(qint64 kurumId,
                                             qint64 aliciId,
                                             const QString &aliciTip)
{
    return Req::post(kIletisimBildirim,
                     {{"action", "favori_sil"},
                      {"kurum_id", kurumId},
                      {"alici_id", aliciId},
                      {"alici_tip", aliciTip}});
}

// Templates and delivery settings.

Task KurumIletisimApiService::mesajSablonListesi(qint64 kurumId)
{
    return Req::read(kSms, kurumId, "sablon_liste");
}

Task KurumIletisimApiService::mesajSablonEkle(const Json &map)
{
    return Req::write(kSms, map, {{"action", "sablon_ekle"}});
}

Task KurumIletisimApiService::mesajSablonSil(qint64 id, qint64 kurumId)
{
    return Req::post(kSms, {{"action", "sablon_sil"}, {"id", id}, {"kurum_id", kurumId}});
}

Task KurumIletisimApiService::smsProviderListesi(qint64 kurumId)
{
    return Req::read(kSms, kurumId, "provider_listesi");
}
Task KurumIletisimApiService::smsAyarGetir(qint64 kurumId)
{
    return Req::read(kSms, kurumId, "ayar_getir");
}

Task KurumIletisimApiService::smsAyarKaydet(const Json &map, QStringList maskeliAlanlar)
{
    Json body = ApiBody::withKeys(map, {{"action", "ayar_kaydet"}});
    // The provider's secret fields come back masked; a mask sent back
    // unchanged must not replace the stored secret. The loaded settings name
    // those fields in "maskeli_alanlar", which the service is not sent back.
    for (const Json &key : json::member(map, "maskeli_alanlar")) {
        if (key.is_string())
            maskeliAlanlar.append(json::toString(key));
    }
    body.erase("maskeli_alanlar");
    if (const Json &ayarlar = json::member(body, "ayarlar"); ayarlar.is_object())
        body["ayarlar"] = ApiBody::withKeys(ayarlar, {}, maskeliAlanlar);
    return ApiBase::post(Req::url(kSms), body);
}

Task KurumIletisimApiService::smsTest(qint64 kurumId, const QString &telefon)
{
    return Req::post(kSms, {{"action", "test_sms"}, {"kurum_id", kurumId}, {"telefon", telefon}});
}

Task KurumIletisimApiService::emailTest(qint64 kurumId, const QString &email)
{
    return Req::post(kSms, {{"action", "test_email"}, {"kurum_id", kurumId}, {"email", email}});
}
