#pragma once

#include "api_response.h"
#include "core/json.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// Communication and school life of the institution: announcements, events,
// parent meetings, pre-registration, the academic calendar, surveys,
// scholarships, discipline, careers, clubs, and the notification centre with
// its recipients, templates and SMS and e-mail settings. Every call is one
// request; the reply is handed back unchanged. Optional filters are sent
// whenever given.
class KurumIletisimApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;
    using Filter = std::optional<QString>;

    // kurum_iletisim.php, tables chosen by `tablo`.
    static Task duyurularGetir(qint64 kurumId, const Filter &hedefKitle = {});
    static Task duyuruEkle(const Json &map);
    static Task etkinliklerGetir(qint64 kurumId);
    static Task etkinlikEkle(const Json &map);
    static Task veliGorusmeleriGetir(qint64 kurumId);
    static Task veliGorusmeEkle(const Json &map);
    static Task onKayitlarGetir(qint64 kurumId, const Filter &durum = {});
    static Task onKayitEkle(const Json &map);
    static Task onKayitDurum(const Json &map);
    static Task akademikTakvimGetir(qint64 kurumId, int yil, int ay);
    static Task akademikTakvimEkle(const Json &map);
    static Task anketlerGetir(qint64 kurumId);
    static Task anketOlustur(const Json &map);
    static Task anketSonucGetir(qint64 kurumId, qint64 anketId);
    static Task bursBasvurularGetir(qint64 kurumId, const Filter &durum = {});
    static Task bursBasvuruEkle(const Json &map);
    static Task bursDegerlendir(const Json &map);
    static Task disiplinlerGetir(qint64 kurumId, const Filter &tip = {});
    static Task disiplinEkle(const Json &map);

    // Announcement, event and parent-meeting files.
    static Task duyuruIstatistik(qint64 kurumId);
    static Task etkinlikIstatistik(qint64 kurumId);
    static Task etkinlikler(qint64 kurumId, const Filter &kategori = {}, const Filter &durum = {});
    static Task etkinlikDetay(qint64 kurumId, qint64 etkinlikId);
    static Task etkinlikKatilimciEkle(const Json &map);
    static Task veliGorusmeIstatistik(qint64 kurumId);
    static Task veliGorusmeListele(qint64 kurumId, const QString &tarih, const Filter &durum = {});
    static Task veliGorusmeOnayla(const Json &map);

    // Careers and clubs.
    static Task kariyerListele(qint64 kurumId);
    static Task kariyerEtkinlikEkle(const Json &map);
    static Task mezunlarGetir(qint64 kurumId);
    static Task mezunlarFiltreli(qint64 kurumId, const Filter &yil = {}, const Filter &arama = {});
    static Task mezunEkle(const Json &map);
    static Task stajlarGetir(qint64 kurumId);
    static Task stajYerleriGetir(qint64 kurumId);
    static Task stajAtamaGetir(qint64 kurumId);
    static Task stajYeriEkle(const Json &map);
    static Task stajAtamaEkle(const Json &map);
    static Task kuluplerGetir(qint64 kurumId);
    static Task kulupUyelerGetirById(qint64 kurumId, std::optional<qint64> kulupId = {});
    static Task kulupEkle(const Json &map);
    static Task kulupUyeEkle(const Json &map);

    // Notification centre.
    static Task topluBildirimAliciSay(qint64 kurumId, const QString &hedefKitle);
    static Task topluBildirimGonder(const Json &map);
    static Task bireyselBildirimGonder(const Json &map);
    static Task
    topluBildirimListesi(qint64 kurumId, const Filter &kanal = {}, const Filter &durum = {});
    static Task topluBildirimDetay(qint64 kurumId, qint64 id);
    static Task topluBildirimIstatistik(qint64 kurumId);
    static Task topluBildirimSil(qint64 id, qint64 kurumId);
    static Task topluBildirimIptal(qint64 id, qint64 kurumId);
    static Task topluBildirimYenidenDene(qint64 id, qint64 kurumId, const QString &kurumAdi);
    static Task aliciAra(qint64 kurumId, const QString &aranan, const Filter &tip = {});
    static Task favoriAlicilar(qint64 kurumId);
    static Task favoriAliciEkle(qint64 kurumId, qint64 aliciId, const QString &aliciTip);
    static Task favoriAliciSil(qint64 kurumId, qint64 aliciId, const QString &aliciTip);

    // Templates and delivery settings.
    static Task mesajSablonListesi(qint64 kurumId);
    static Task mesajSablonEkle(const Json &map);
    static Task mesajSablonSil(qint64 id, qint64 kurumId);
    static Task smsProviderListesi(qint64 kurumId);
    static Task smsAyarGetir(qint64 kurumId);
    // Secret fields of `ayarlar` (the provider's masked fields, given here or
    // as the map's "maskeli_alanlar", and the usual secret keys) still
    // holding their mask are left out.
    static Task smsAyarKaydet(const Json &map, QStringList maskeliAlanlar = {});
    static Task smsTest(qint64 kurumId, const QString &telefon);
    static Task emailTest(qint64 kurumId, const QString &email);
};
