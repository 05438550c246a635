#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// The institution back office: its account, member users and change
// markers, public profile, class levels and sections, branches and classes.
class KurumApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    // kurum/kurum/kurumlar.php
    static Task kurumLogin(const QString &telefon, const QString &sifre);
    static Task kurumRegister(const Json &map);
    static Task kurumSendPhoneCode(const QString &telefon);
    static Task kurumVerifyPhoneCode(const QString &telefon, const QString &code);
    static Task kurumResetPasswordSendCode(const QString &telefon);
    static Task kurumResetPassword(const QString &telefon, const QString &code,
                                   const QString &yeniSifre);
    static Task kurumLogout(qint64 id);
    static Task kurumDashboard(qint64 kurumId);
    static Task getKurumlar();
    static Task getKurum(qint64 id);

    // kurum/kurum/kurum_kullanici_yonetimi.php
    static Task kurumListesiDropdown();
    static Task kurumSifresiyleGiris(qint64 kurumId, const QString &adSoyad, const QString &sifre,
                                     const QString &rol);
    static Task kurumKullanicilari(qint64 kurumId, const QString &rol);
    static Task kurumKullanicilariMeta(qint64 kurumId, const QString &rol);
    static Task kurumKullanicilariDelta(qint64 kurumId, const QString &since, const QString &rol);
    static Task kurumVeliListesi(qint64 kurumId);
    static Task kurumHizliVeliEkle(qint64 kurumId, const QString &adSoyad, const QString &sifre,
                                   const QString &telefon = {}, const QString &email = {});
    static Task kurumKullaniciSifreGuncelle(qint64 kurumId, qint64 kullaniciId,
                                           const QString &yeniSifre);
    static Task kurumKullaniciSil(qint64 kurumId, qint64 kullaniciId);
    static Task kurumProfilMeta(qint64 kurumId);

    // kurum/kurum/kurum_ozellikler.php
    struct Ozellik
    {
        QString kodu;
        QString deger; // "" when none
        bool aktif = false;
    };
    static Task kurumOzellikleriGetir(qint64 kurumId);
    static Task kurumOzellikGuncelle(qint64 kurumId, const QString &ozellikKodu,
                                     const QString &deger, bool aktif);
    static Task kurumOzelliklerTopluGuncelle(qint64 kurumId, const QList<Ozellik> &ozellikler);
    static Task kurumFotograflariGetir(qint64 kurumId);
    // fotoTipi: "galeri", "kapak", "logo", "bina", "sinif", "laboratuvar", ...
    static Task kurumFotografYukle(qint64 kurumId, const QString &fotoTipi, const QString &filePath);
    static Task kurumFotografSil(qint64 kurumId, qint64 fotoId);
    static Task kurumKapakFotoAyarla(qint64 kurumId, qint64 fotoId);
    static Task kurumDetayGuncelle(const Json &map);

    // kurum/kurum/kurum_sinif_yonetimi.php
    static Task kurumSinifDuzeySubeTumu(qint64 kurumId);
    static Task kurumSinifDuzeyEkle(qint64 kurumId, const QString &ad,
                                    const std::optional<QString> &kategori, int sira);
    static Task kurumSinifDuzeyGuncelle(qint64 kurumId, qint64 id, const QString &ad,
                                        const std::optional<QString> &kategori, int sira);
    static Task kurumSinifDuzeySil(qint64 kurumId, qint64 id);
    static Task kurumVarsayilanDuzeyleriOlustur(qint64 kurumId);
    static Task kurumSinifSubeEkle(qint64 kurumId, qint64 sinifDuzeyiId, const QString &ad, int sira);
    static Task kurumSinifSubeGuncelle(qint64 kurumId, qint64 id, const QString &ad, int sira);
    static Task kurumSinifSubeSil(qint64 kurumId, qint64 id);

    // kurum/kurum/kurum_subeler.php
    static Task kurumSubeler(qint64 kurumId);
    static Task kurumOgretmenleri(qint64 kurumId);
    static Task kurumSiniflar(qint64 kurumId, std::optional<qint64> subeId = std::nullopt);
    static Task siniflar(qint64 kurumId);
    static Task kurumSubesizOgrenciler(qint64 kurumId);
    static Task kurumSubeOgrencileri(qint64 kurumId, qint64 subeId);
    static Task kurumSinifOgrencileri(qint64 kurumId, qint64 sinifId);
    static Task kurumSinifsizOgrenciler(qint64 kurumId, qint64 subeId);
    static Task kurumSubeEkle(const Json &map);
    static Task kurumSubeGuncelle(const Json &map);
    static Task kurumSubeSil(qint64 kurumId, qint64 subeId);
    static Task kurumSinifEkle(const Json &map);
    static Task kurumSinifGuncelle(const Json &map);
    static Task kurumSinifSil(qint64 kurumId, qint64 sinifId);
    static Task kurumOgrenciSubeCikar(qint64 kurumId, qint64 ogrenciId);
    static Task kurumTopluOgrenciSubeAta(qint64 kurumId, const QList<qint64> &ogrenciIds,
                                         qint64 subeId);
    static Task kurumOgrenciSinifCikar(qint64 kurumId, qint64 ogrenciId);
    static Task kurumTopluOgrenciSinifAta(qint64 kurumId, const QList<qint64> &ogrenciIds,
                                          qint64 sinifId);
    static Task kurumOgretmenSubeAta(qint64 kurumId, qint64 ogretmenId, qint64 subeId);
    // Removes the branch's teacher; only the branch is named.
    static Task kurumOgretmenSubeCikar(qint64 kurumId, qint64 subeId);
};
