#include "kurum_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = KurumApiService::Task;

namespace {
const QString kKurumHesap = QStringLiteral("kurum/kurum/kurumlar.php");
const QString kKullanici = QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php");
const QString kOzellik = QStringLiteral("kurum/kurum/kurum_ozellikler.php");
const QString kDuzey = QStringLiteral("kurum/kurum/kurum_sinif_yonetimi.php");
const QString kSube = QStringLiteral("kurum/kurum/kurum_subeler.php");

// GET <path>?action=<action>&kurum_id=<id>
Task listOf(const QString &path, const QString &name, qint64 kurumId)
{
    return ApiBase::get(action(path, name).add("kurum_id", kurumId));
}

Json idList(const QList<qint64> &ids)
{
    Json list = Json::array();
    for (qint64 id : ids)
        list.push_back(id);
    return list;
}

Json orNull(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}
} // namespace

// Account

Task KurumApiService::kurumLogin(const QString &telefon, const QString &sifre)
{
    return post(kKurumHesap, "login", {{"telefon", telefon}, {"sifre", sifre}});
}

Task KurumApiService::kurumRegister(const Json &map)
{
    return postMap(kKurumHesap, "register", map);
}

Task KurumApiService::kurumSendPhoneCode(const QString &telefon)
{
    return post(kKurumHesap, "send_phone_code", {{"telefon", telefon}});
}

Task KurumApiService::kurumVerifyPhoneCode(const QString &telefon, const QString &code)
{
    return post(kKurumHesap, "verify_phone_code", {{"telefon", telefon}, {"code", code}});
}

Task KurumApiService::kurumResetPasswordSendCode(const QString &telefon)
{
    return post(kKurumHesap, "reset_password_send_code", {{"telefon", telefon}});
}

Task KurumApiService::kurumResetPassword(const QString &telefon,
                                         const QString &code,
                                         const QString &yeniSifre)
{
    return post(kKurumHesap,
                "reset_password",
                {{"telefon", telefon}, {"code", code}, {"yeni_sifre", yeniSifre}});
}

Task KurumApiService::kurumLogout(qint64 id)
{
    return post(kKurumHesap, "logout", {{"id", id}});
}

Task KurumApiService::kurumDashboard(qint64 kurumId)
{
    return listOf(kKurumHesap, "dashboard", kurumId);
}

Task KurumApiService::getKurumlar()
{
    return ApiBase::get(ApiQuery(url(kKurumHesap)).add("sayfa", 1).add("limit", 20));
}

Task KurumApiService::getKurum(qint64 id)
{
    return ApiBase::get(ApiQuery(url(kKurumHesap)).add("id", id));
}

// Member users and change markers

Task KurumApiService::kurumListesiDropdown()
{
    return ApiBase::get(action(kKullanici, "kurum_listesi"));
}

Task KurumApiService::kurumSifresiyleGiris(qint64 kurumId,
                                           const QString &adSoyad,
                                           const QString &sifre,
                                           const QString &rol)
{
    return post(kKullanici,
                "kurum_login",
                {{"kurum_id", kurumId}, {"ad_soyad", adSoyad}, {"sifre", sifre}, {"rol", rol}});
}

Task KurumApiService::kurumKullanicilari(qint64 kurumId, const QString &rol)
{
    return ApiBase::get(
        action(kKullanici, "kurum_kullanicilari").add("kurum_id", kurumId).add("rol", rol));
}

Task KurumApiService::kurumKullanicilariMeta(qint64 kurumId, const QString &rol)
{
    return ApiBase::get(
        action(kKullanici, "kurum_kullanicilari_meta").add("kurum_id", kurumId).add("rol", rol));
}

Task KurumApiService::kurumKullanicilariDelta(qint64 kurumId,
                                              const QString &since,
                                              const QString &rol)
{
    return ApiBase::get(action(kKullanici, "kurum_kullanicilari")
                            .add("kurum_id", kurumId)
                            .add("aktif", "all")
                            .add("since", since)
                            .add("rol", rol));
}

Task KurumApiService::kurumVeliListesi(qint64 kurumId)
{
    return kurumKullanicilari(kurumId, QStringLiteral("veli"));
}

Task KurumApiService::kurumHizliVeliEkle(qint64 kurumId,
                                         const QString &adSoyad,
                                         const QString &sifre,
                                         const QString &telefon,
                                         const QString &email)
{
    Json b
        = body("kullanici_ekle",
               {{"rol", "veli"}, {"kurum_id", kurumId}, {"ad_soyad", adSoyad}, {"sifre", sifre}});
    ApiBody::putIf(b, !telefon.isEmpty(), "telefon", telefon);
    ApiBody::putIf(b, !email.isEmpty(), "email", email);
    return ApiBase::post(url(kKullanici), b);
}

Task KurumApiService::kurumKullaniciSifreGuncelle(qint64 kurumId,
                                                  qint64 kullaniciId,
                                                  const QString &yeniSifre)
{
    return post(kKullanici,
                "sifre_guncelle",
                {{"kurum_id", kurumId},
                 {"kullanici_id", kullaniciId},
                 {"rol", "ogrenci"},
                 {"yeni_sifre", yeniSifre}});
}

Task KurumApiService::kurumKullaniciSil(qint64 kurumId, qint64 kullaniciId)
{
    return post(kKullanici,
                "kullanici_sil",
                {{"kurum_id", kurumId}, {"kullanici_id", kullaniciId}, {"rol", "ogrenci"}});
}

Task KurumApiService::kurumProfilMeta(qint64 kurumId)
{
    return listOf(kKullanici, "kurum_profil_meta", kurumId);
}

// Public profile

Task KurumApiService::kurumOzellikleriGetir(qint64 kurumId)
{
    return listOf(kOzellik, "ozellikler", kurumId);
}

Task KurumApiService::kurumOzellikGuncelle(qint64 kurumId,
                                           const QString &ozellikKodu,
                                           const QString &deger,
                                           bool aktif)
{
    return post(
        kOzellik,
        "ozellik_guncelle",
        {{"kurum_id", kurumId}, {"ozellik_kodu", ozellikKodu}, {"deger", deger}, {"aktif", aktif}});
}

Task KurumApiService::kurumOzelliklerTopluGuncelle(qint64 kurumId, const QList<Ozellik> &ozellikler)
{
    Json list = Json::array();
    for (const Ozellik &o : ozellikler)
        list.push_back(
            ApiBody::of({{"ozellik_kodu", o.kodu}, {"deger", o.deger}, {"aktif", o.aktif}}));
    return post(kOzellik, "toplu_ozellik_guncelle", {{"kurum_id", kurumId}, {"ozellikler", list}});
}

Task KurumApiService::kurumFotograflariGetir(qint64 kurumId)
{
    return listOf(kOzellik, "fotograflar", kurumId);
}

Task KurumApiService::kurumFotografYukle(qint64 kurumId,
                                         const QString &fotoTipi,
                                         const QString &filePath)
{
    return upload(url(kOzellik),
                  {{"kurum_id", QString::number(kurumId)},
                   {"foto_tipi", fotoTipi},
                   {"baslik", QString()},
                   {"aciklama", QString()}},
                  filePath,
                  {},
                  QStringLiteral("file"),
                  std::chrono::seconds(60));
}

Task KurumApiService::kurumFotografSil(qint64 kurumId, qint64 fotoId)
{
    return post(kOzellik, "foto_sil", {{"kurum_id", kurumId}, {"foto_id", fotoId}});
}

Task KurumApiService::kurumKapakFotoAyarla(qint64 kurumId, qint64 fotoId)
{
    return post(kOzellik, "foto_kapak_ayarla", {{"kurum_id", kurumId}, {"foto_id", fotoId}});
}

Task KurumApiService::kurumDetayGuncelle(const Json &map)
{
    return postMap(kOzellik, "detay_guncelle", map);
}

// Class levels and their sections

Task KurumApiService::kurumSinifDuzeySubeTumu(qint64 kurumId)
{
    return listOf(kDuzey, "tumu", kurumId);
}

Task KurumApiService::kurumSinifDuzeyEkle(qint64 kurumId,
                                          const QString &ad,
                                          const std::optional<QString> &kategori,
                                          int sira)
{
    return post(
        kDuzey,
        "duzey_ekle",
        {{"kurum_id", kurumId}, {"ad", ad}, {"kategori", orNull(kategori)}, {"sira", sira}});
}

Task KurumApiService::kurumSinifDuzeyGuncelle(
    qint64 kurumId, qint64 id, const QString &ad, const std::optional<QString> &kategori, int sira)
{
    return post(kDuzey,
                "duzey_guncelle",
                {{"kurum_id", kurumId},
                 {"id", id},
                 {"ad", ad},
                 {"kategori", orNull(kategori)},
                 {"sira", sira}});
}

Task KurumApiService::kurumSinifDuzeySil(qint64 kurumId, qint64 id)
{
    return post(kDuzey, "duzey_sil", {{"kurum_id", kurumId}, {"id", id}});
}

Task KurumApiService::kurumVarsayilanDuzeyleriOlustur(qint64 kurumId)
{
    return post(kDuzey, "varsayilan_duzeyleri_olustur", {{"kurum_id", kurumId}});
}

Task KurumApiService::kurumSinifSubeEkle(qint64 kurumId,
                                         qint64 sinifDuzeyiId,
                                         const QString &ad,
                                         int sira)
{
    return post(
        kDuzey,
        "sube_ekle",
        {{"kurum_id", kurumId}, {"sinif_duzeyi_id", sinifDuzeyiId}, {"ad", ad}, {"sira", sira}});
}

Task KurumApiService::kurumSinifSubeGuncelle(qint64 kurumId, qint64 id, const QString &ad, int sira)
{
    return post(
        kDuzey, "sube_guncelle", {{"kurum_id", kurumId}, {"id", id}, {"ad", ad}, {"sira", sira}});
}

Task KurumApiService::kurumSinifSubeSil(qint64 kurumId, qint64 id)
{
    return post(kDuzey, "sube_sil", {{"kurum_id", kurumId}, {"id", id}});
}

// Branches, classes and their members

Task KurumApiService::kurumSubeler(qint64 kurumId)
{
    return listOf(kSube, "subeler", kurumId);
}

Task KurumApiService::kurumOgretmenleri(qint64 kurumId)
{
    return listOf(kSube, "kurum_ogretmenleri", kurumId);
}

Task KurumApiService::kurumSiniflar(qint64 kurumId, std::optional<qint64> subeId)
{
    return ApiBase::get(action(kSube, "siniflar")
                            .add("kurum_id", kurumId)
                            .addIf(subeId.has_value(), "sube_id", subeId.value_or(0)));
}

Task KurumApiService::siniflar(qint64 kurumId)
{
    return kurumSiniflar(kurumId);
}

Task KurumApiService::kurumSubesizOgrenciler(qint64 kurumId)
{
    return listOf(kSube, "subesiz_ogrenciler", kurumId);
}

Task KurumApiService::kurumSubeOgrencileri(qint64 kurumId, qint64 subeId)
{
    return ApiBase::get(
        action(kSube, "sube_ogrencileri").add("kurum_id", kurumId).add("sube_id", subeId));
}

Task KurumApiService::kurumSinifOgrencileri(qint64 kurumId, qint64 sinifId)
{
    return ApiBase::get(
        action(kSube, "sinif_ogrencileri").add("kurum_id", kurumId).add("sinif_id", sinifId));
}

Task KurumApiService::kurumSinifsizOgrenciler(qint64 kurumId, qint64 subeId)
{
    return ApiBase::get(
        action(kSube, "sinifsiz_ogrenciler").add("kurum_id", kurumId).add("sube_id", subeId));
}

Task KurumApiService::kurumSubeEkle(const Json &map)
{
    return postMap(kSube, "sube_ekle", map);
}

Task KurumApiService::kurumSubeGuncelle(const Json &map)
{
    return postMap(kSube, "sube_guncelle", map);
}

Task KurumApiService::kurumSubeSil(qint64 kurumId, qint64 subeId)
{
    return post(kSube, "sube_sil", {{"kurum_id", kurumId}, {"sube_id", subeId}});
}

Task KurumApiService::kurumSinifEkle(const Json &map)
{
    return postMap(kSube, "sinif_ekle", map);
}

Task KurumApiService::kurumSinifGuncelle(const Json &map)
{
    return postMap(kSube, "sinif_guncelle", map);
}

Task KurumApiService::kurumSinifSil(qint64 kurumId, qint64 sinifId)
{
    return post(kSube, "sinif_sil", {{"kurum_id", kurumId}, {"sinif_id", sinifId}});
}

Task KurumApiService::kurumOgrenciSubeCikar(qint64 kurumId, qint64 ogrenciId)
{
    return post(kSube, "ogrenci_sube_cikar", {{"kurum_id", kurumId}, {"ogrenci_id", ogrenciId}});
}

Task KurumApiService::kurumTopluOgrenciSubeAta(qint64 kurumId,
                                               const QList<qint64> &ogrenciIds,
                                               qint64 subeId)
{
    return post(kSube,
                "toplu_ogrenci_sube_ata",
                {{"kurum_id", kurumId}, {"ogrenci_ids", idList(ogrenciIds)}, {"sube_id", subeId}});
}

Task KurumApiService::kurumOgrenciSinifCikar(qint64 kurumId, qint64 ogrenciId)
{
    return post(kSube, "ogrenci_sinif_cikar", {{"kurum_id", kurumId}, {"ogrenci_id", ogrenciId}});
}

Task KurumApiService::kurumTopluOgrenciSinifAta(qint64 kurumId,
                                                const QList<qint64> &ogrenciIds,
                                                qint64 sinifId)
{
    return post(
        kSube,
        "toplu_ogrenci_sinif_ata",
        {{"kurum_id", kurumId}, {"ogrenci_ids", idList(ogrenciIds)}, {"sinif_id", sinifId}});
}

Task KurumApiService::kurumOgretmenSubeAta(qint64 kurumId, qint64 ogretmenId, qint64 subeId)
{
    return post(kSube,
                "ogretmen_sube_ata",
                {{"kurum_id", kurumId}, {"ogretmen_id", ogretmenId}, {"sube_id", subeId}});
}

Task KurumApiService::kurumOgretmenSubeCikar(qint64 kurumId, qint64 subeId)
{
    return post(kSube, "ogretmen_sube_cikar", {{"kurum_id", kurumId}, {"sube_id", subeId}});
}
