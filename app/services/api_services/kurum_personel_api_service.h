#pragma once

#include "api_response.h"
#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Staff data of the institution: the personnel module (working hours,
// shifts, pay, insurance, separations, reviews, contracts, training,
// onboarding, requests, notes and documents), the staff register with leave
// and the staff portal login, the profile photo, the member lists of
// teachers, counsellors and parents (`rol`), and the duty roster. Every call
// is one request; only the photo upload looks into the reply.
class KurumPersonelApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    // Personnel module reads.
    static Task mesaiListesi(qint64 kurumId);
    static Task mesaiBugunTum(qint64 kurumId);
    static Task mesaiAylikTum(qint64 kurumId, int yil, int ay);
    static Task vardiyaListesi(qint64 kurumId);
    static Task maasAyarListesi(qint64 kurumId);
    static Task bordroListesi(qint64 kurumId, int ay, int yil);
    static Task sigortaListesi(qint64 kurumId);
    static Task cikarmaIstatistik(qint64 kurumId);
    static Task cikarmaListesi(qint64 kurumId);
    static Task tazminatHesapla(qint64 kurumId, qint64 personelId);
    static Task performansListesi(qint64 kurumId);
    static Task sozlesmeListesi(qint64 kurumId);
    static Task sertifikaListesi(qint64 kurumId);
    static Task atamaListesi(qint64 kurumId);
    static Task egitimKatalogu(qint64 kurumId);
    static Task onboardingListesi(qint64 kurumId);
    static Task talepListesi(qint64 kurumId);
    static Task bildirimListesi(qint64 kurumId);
    static Task organizasyonAgaci(qint64 kurumId);
    static Task kadroDurumu(qint64 kurumId);
    static Task personelAnalitik(qint64 kurumId);
    static Task personelNotListesi(qint64 kurumId);

    // Personnel module writes: every body ends with `action` and `kurum_id`.
    static Task vardiyaEkle(qint64 kurumId, const Json &map);
    static Task vardiyaSil(qint64 kurumId, qint64 id);
    static Task mesaiGiris(qint64 kurumId, qint64 personelId);
    static Task mesaiCikis(qint64 kurumId, qint64 personelId);
    static Task maasAyarKaydet(qint64 kurumId, const Json &map);
    static Task personelBordroOlustur(qint64 kurumId, const Json &map);
    static Task bordroOdendi(qint64 kurumId, qint64 id);
    static Task sigortaKaydet(qint64 kurumId, const Json &map);
    static Task personelCikar(qint64 kurumId, const Json &map);
    static Task cikarmaAktifeAl(qint64 kurumId, qint64 id);
    static Task cikarmaKaliciSil(qint64 kurumId, qint64 id, const QString &onay);
    static Task performansEkle(qint64 kurumId, const Json &map);
    static Task performansSil(qint64 kurumId, qint64 id);
    static Task personelSozlesmeEkle(qint64 kurumId, const Json &map);
    static Task sozlesmeFeshet(qint64 kurumId, qint64 id);
    static Task sertifikaSil(qint64 kurumId, qint64 id);
    static Task egitimEkle(qint64 kurumId, const Json &map);
    static Task egitimSil(qint64 kurumId, qint64 id);
    static Task atamaEkle(qint64 kurumId, const Json &map);
    static Task atamaTamamla(qint64 kurumId, qint64 id);
    static Task onboardingBaslat(qint64 kurumId, const Json &map);
    static Task onboardingGorevTamamla(qint64 kurumId, qint64 id, int gorevIndex);
    static Task talepEkle(qint64 kurumId, const Json &map);
    static Task talepCevapla(qint64 kurumId, qint64 id, const QString &cevap, const QString &durum);
    static Task bildirimOtomatik(qint64 kurumId);
    static Task bildirimOkundu(qint64 kurumId, qint64 id);
    static Task personelNotEkle(qint64 kurumId, const Json &map);
    static Task personelBelgeEkle(qint64 kurumId, const Json &map);
    static Task personelBelgeSil(qint64 kurumId, qint64 id);
    static Task personelAktifPasif(qint64 kurumId, qint64 personelId);

    // Staff register. `since` is sent only when not empty.
    static Task personelListesi(qint64 kurumId, const QString &since = {});
    static Task personelDetay(qint64 kurumId, qint64 id);
    static Task personelEkle(const Json &map);
    static Task personelGuncelle(const Json &map);
    static Task personelSil(qint64 id, qint64 kurumId);
    static Task personelKredensiyelGonder(qint64 kurumId, qint64 id);
    static Task personelSifreSifirla(qint64 kurumId, qint64 id);
    static Task departmanListesi(qint64 kurumId);
    static Task departmanEkle(const QString &ad, qint64 kurumId);
    static Task departmanSil(const QString &kod, qint64 kurumId);
    static Task pozisyonListesi(qint64 kurumId);
    static Task pozisyonEkle(const QString &departman, qint64 kurumId, const QString &pozisyon);
    static Task pozisyonSil(qint64 id, qint64 kurumId);
    static Task personelIzinleri(qint64 kurumId);
    static Task personelIzinEkle(const Json &map);
    static Task personelIzinGuncelle(const Json &map);
    static Task personelIzinDurum(const Json &map);
    static Task personelIzinSil(qint64 id, qint64 kurumId);
    // The staff member of the chosen institution; the service checks that
    // the account belongs to it.
    static Task personelPortalLogin(const QString &adSoyad, const QString &sifre, qint64 kurumId);

    // Uploads the photo; a success carries `foto_url` first in its data.
    static Task personelFotoYukle(QString filePath, qint64 kurumId, qint64 personelId);

    // Member lists; `rol` is "ogretmen", "danisman" or "veli". Filters are
    // sent only when not empty.
    static Task kurumPersonelIstatistikler(qint64 kurumId, const QString &rol);
    static Task kurumPersonelListesi(qint64 kurumId,
                                     const QString &rol,
                                     const QString &grupAdi = {},
                                     const QString &etiket = {},
                                     const QString &arama = {});
    static Task kurumPersonelGruplar(qint64 kurumId, const QString &rol);
    static Task kurumPersonelOzelEtiketListesi(qint64 kurumId, const QString &rol);
    static Task kurumPersonelEkle(const Json &map, qint64 kurumId, const QString &rol);
    static Task
    kurumPersonelGuncelle(const Json &map, qint64 id, qint64 kurumId, const QString &rol);
    static Task kurumPersonelSil(qint64 id, qint64 kurumId, const QString &rol);
    static Task kurumPersonelTopluSil(const QList<qint64> &ids, qint64 kurumId, const QString &rol);
    static Task kurumPersonelTopluEkle(qint64 kurumId, const Json &personeller, const QString &rol);
    static Task kurumPersonelGrupOlustur(qint64 kurumId,
                                         const QString &rol,
                                         const QString &grupAdi,
                                         const QString &grupRenk,
                                         const std::optional<QString> &aciklama = {});
    static Task kurumPersonelGrupAta(const QString &grupAdi,
                                     const QString &grupRenk,
                                     const QList<qint64> &ids,
                                     qint64 kurumId,
                                     const QString &rol);
    static Task kurumPersonelEtiketGuncelle(const QString &etiket,
                                            const QList<qint64> &ids,
                                            qint64 kurumId,
                                            const QString &rol);
    static Task kurumPersonelOzelEtiketOlustur(const QString &etiketAdi,
                                               const QString &etiketKodu,
                                               qint64 kurumId,
                                               const QString &renk,
                                               const QString &rol);
    static Task
    kurumPersonelOzelEtiketSil(const QString &etiketKodu, qint64 kurumId, const QString &rol);

    // Duty roster.
    static Task nobetlerGetir(qint64 kurumId);
    static Task nobetEkle(const Json &map);
};
