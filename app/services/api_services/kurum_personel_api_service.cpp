#include "kurum_personel_api_service.h"

#include "kurum_api_request.h"


using Task = KurumPersonelApiService::Task;
using Req = KurumApiRequest;

namespace {

constexpr char kModul[] = "kurum/kurum_personel/kurum_personel_modulu.php";
constexpr char kPersonel[] = "kurum/kurum_personel/kurum_personel.php";
constexpr char kFoto[] = "kurum/kurum_personel/kurum_personel_foto_yukle.php";
constexpr char kYonetim[] = "kurum/kurum/kurum_personel_yonetimi.php";
constexpr char kNobet[] = "kurum/kurum/kurum_personel.php";

// The personnel module names its action before the institution.
ApiQuery pmQuery(const char *action, qint64 kurumId)
{
    return Req::actionFirst(kModul, action, kurumId);
}

Task pmGet(const char *action, qint64 kurumId)
{
    return ApiBase::get(pmQuery(action, kurumId));
}

Task pmPost(const char *action, qint64 kurumId, const Json &map)
{
    return Req::write(kModul, map, {{"action", action}, {"kurum_id", kurumId}});
}

Task pmPostId(const char *action, qint64 kurumId, const char *key, qint64 id)
{
    return pmPost(action, kurumId, ApiBody::of({{key, id}}));
}

// The staff form calls the mail address `eposta`; the service reads `email`.
Json normalizePersonelPayload(const Json &map)
{
    Json copy = map;
    if (copy.is_object() && copy.contains("eposta") && !copy.contains("email")) {
        Json eposta = std::move(copy["eposta"]);
        copy.erase("eposta");
        copy["email"] = std::move(eposta);
    }
    return copy;
}

ApiQuery memberQuery(const char *action, qint64 kurumId, const QString &rol)
{
    return Req::actionFirst(kYonetim, action, kurumId).add(QStringLiteral("rol"), rol);
}

} // namespace

// Personnel module reads.

Task KurumPersonelApiService::mesaiListesi(qint64 kurumId)
{
    return pmGet("mesai_liste", kurumId);
}
Task KurumPersonelApiService::mesaiBugunTum(qint64 kurumId)
{
    return pmGet("mesai_bugun_tum", kurumId);
}

Task KurumPersonelApiService::mesaiAylikTum(qint64 kurumId, int yil, int ay)
{
    return ApiBase::get(pmQuery("mesai_aylik_tum", kurumId).add("yil", yil).add("ay", ay));
}

Task KurumPersonelApiService::vardiyaListesi(qint64 kurumId)
{
    return pmGet("vardiya_liste", kurumId);
}
Task KurumPersonelApiService::maasAyarListesi(qint64 kurumId)
{
    return pmGet("maas_ayar_liste", kurumId);
}

Task KurumPersonelApiService::bordroListesi(qint64 kurumId, int ay, int yil)
{
    return ApiBase::get(pmQuery("bordro_liste", kurumId).add("yil", yil).add("ay", ay));
}

Task KurumPersonelApiService::sigortaListesi(qint64 kurumId)
{
    return pmGet("sigorta_liste", kurumId);
}
Task KurumPersonelApiService::cikarmaIstatistik(qint64 kurumId)
{
    return pmGet("cikarma_istatistik", kurumId);
}
Task KurumPersonelApiService::cikarmaListesi(qint64 kurumId)
{
    return pmGet("cikarma_liste", kurumId);
}

Task KurumPersonelApiService::tazminatHesapla(qint64 kurumId, qint64 personelId)
{
    return ApiBase::get(pmQuery("tazminat_hesapla", kurumId).add("personel_id", personelId));
}

Task KurumPersonelApiService::performansListesi(qint64 kurumId)
{
    return pmGet("performans_liste", kurumId);
}
Task KurumPersonelApiService::sozlesmeListesi(qint64 kurumId)
{
    return pmGet("sozlesme_liste", kurumId);
}
Task KurumPersonelApiService::sertifikaListesi(qint64 kurumId)
{
    return pmGet("sertifika_liste", kurumId);
}
Task KurumPersonelApiService::atamaListesi(qint64 kurumId)
{
    return pmGet("atama_liste", kurumId);
}
Task KurumPersonelApiService::egitimKatalogu(qint64 kurumId)
{
    return pmGet("egitim_katalog", kurumId);
}
Task KurumPersonelApiService::onboardingListesi(qint64 kurumId)
{
    return pmGet("onboarding_liste", kurumId);
}
Task KurumPersonelApiService::talepListesi(qint64 kurumId)
{
    return pmGet("talep_liste", kurumId);
}
Task KurumPersonelApiService::bildirimListesi(qint64 kurumId)
{
    return pmGet("bildirim_liste", kurumId);
}
Task KurumPersonelApiService::organizasyonAgaci(qint64 kurumId)
{
    return pmGet("organizasyon_agaci", kurumId);
}
Task KurumPersonelApiService::kadroDurumu(qint64 kurumId)
{
    return pmGet("kadro_durumu", kurumId);
}
Task KurumPersonelApiService::personelAnalitik(qint64 kurumId)
{
    return pmGet("analitik", kurumId);
}
Task KurumPersonelApiService::personelNotListesi(qint64 kurumId)
{
    return pmGet("not_liste", kurumId);
}

// Personnel module writes.

Task KurumPersonelApiService::vardiyaEkle(qint64 kurumId, const Json &map)
{
    return pmPost("vardiya_ekle", kurumId, map);
}
Task KurumPersonelApiService::vardiyaSil(qint64 kurumId, qint64 id)
{
    return pmPostId("vardiya_sil", kurumId, "id", id);
}

Task KurumPersonelApiService::mesaiGiris(qint64 kurumId, qint64 personelId)
{
    return pmPostId("mesai_giris", kurumId, "personel_id", personelId);
}

Task KurumPersonelApiService::mesaiCikis(qint64 kurumId, qint64 personelId)
{
    return pmPostId("mesai_cikis", kurumId, "personel_id", personelId);
}

Task KurumPersonelApiService::maasAyarKaydet(qint64 kurumId, const Json &map)
{
    return pmPost("maas_ayar_kaydet", kurumId, map);
}
Task KurumPersonelApiService::personelBordroOlustur(qint64 kurumId, const Json &map)
{
    return pmPost("bordro_olustur", kurumId, map);
}
Task KurumPersonelApiService::bordroOdendi(qint64 kurumId, qint64 id)
{
    return pmPostId("bordro_odendi", kurumId, "id", id);
}
Task KurumPersonelApiService::sigortaKaydet(qint64 kurumId, const Json &map)
{
    return pmPost("sigorta_kaydet", kurumId, map);
}
Task KurumPersonelApiService::personelCikar(qint64 kurumId, const Json &map)
{
    return pmPost("cikar", kurumId, map);
}
Task KurumPersonelApiService::cikarmaAktifeAl(qint64 kurumId, qint64 id)
{
    return pmPostId("aktife_al", kurumId, "id", id);
}

Task KurumPersonelApiService::cikarmaKaliciSil(qint64 kurumId, qint64 id, const QString &onay)
{
    return pmPost("kalici_sil", kurumId, ApiBody::of({{"id", id}, {"onay", onay}}));
}

Task KurumPersonelApiService::performansEkle(qint64 kurumId, const Json &map)
{
    return pmPost("performans_ekle", kurumId, map);
}
Task KurumPersonelApiService::performansSil(qint64 kurumId, qint64 id)
{
    return pmPostId("performans_sil", kurumId, "id", id);
}
Task KurumPersonelApiService::personelSozlesmeEkle(qint64 kurumId, const Json &map)
{
    return pmPost("sozlesme_ekle", kurumId, map);
}
Task KurumPersonelApiService::sozlesmeFeshet(qint64 kurumId, qint64 id)
{
    return pmPostId("sozlesme_feshet", kurumId, "id", id);
}
Task KurumPersonelApiService::sertifikaSil(qint64 kurumId, qint64 id)
{
    return pmPostId("sertifika_sil", kurumId, "id", id);
}
Task KurumPersonelApiService::egitimEkle(qint64 kurumId, const Json &map)
{
    return pmPost("egitim_ekle", kurumId, map);
}
Task KurumPersonelApiService::egitimSil(qint64 kurumId, qint64 id)
{
    return pmPostId("egitim_sil", kurumId, "id", id);
}
Task KurumPersonelApiService::atamaEkle(qint64 kurumId, const Json &map)
{
    return pmPost("atama_ekle", kurumId, map);
}
Task KurumPersonelApiService::atamaTamamla(qint64 kurumId, qint64 id)
{
    return pmPostId("atama_tamamla", kurumId, "id", id);
}
Task KurumPersonelApiService::onboardingBaslat(qint64 kurumId, const Json &map)
{
    return pmPost("onboarding_baslat", kurumId, map);
}

Task KurumPersonelApiService::onboardingGorevTamamla(qint64 kurumId, qint64 id, int gorevIndex)
{
    return pmPost(
        "onboarding_gorev", kurumId, ApiBody::of({{"id", id}, {"gorev_index", gorevIndex}}));
}

Task KurumPersonelApiService::talepEkle(qint64 kurumId, const Json &map)
{
    return pmPost("talep_ekle", kurumId, map);
}

Task KurumPersonelApiService::talepCevapla(qint64 kurumId,
                                           qint64 id,
                                           const QString &cevap,
                                           const QString &durum)
{
    return pmPost(
        "talep_cevapla",
        kurumId,
        ApiBody::of({{"id", id}, {"cevap", cevap}, {"durum", durum}, {"cevaplayan", "Yönetim"}}));
}

Task KurumPersonelApiService::bildirimOtomatik(qint64 kurumId)
{
    return pmPost("bildirim_otomatik", kurumId, Json::object());
}
Task KurumPersonelApiService::bildirimOkundu(qint64 kurumId, qint64 id)
{
    return pmPostId("bildirim_okundu", kurumId, "id", id);
}
Task KurumPersonelApiService::personelNotEkle(qint64 kurumId, const Json &map)
{
    return pmPost("not_ekle", kurumId, map);
}
Task KurumPersonelApiService::personelBelgeEkle(qint64 kurumId, const Json &map)
{
    return pmPost("belge_ekle", kurumId, map);
}
Task KurumPersonelApiService::personelBelgeSil(qint64 kurumId, qint64 id)
{
    return pmPostId("belge_sil", kurumId, "id", id);
}

Task KurumPersonelApiService::personelAktifPasif(qint64 kurumId, qint64 personelId)
{
    return pmPostId("aktif_pasif", kurumId, "personel_id", personelId);
}

// Staff register.

Task KurumPersonelApiService::personelListesi(qint64 kurumId, const QString &since)
{
    return ApiBase::get(Req::action(kPersonel, kurumId, "liste").addNonEmpty("since", since));
}

Task KurumPersonelApiService::personelDetay(qint64 kurumId, qint64 id)
{
    return ApiBase::get(Req::action(kPersonel, kurumId, "detay").add("id", id));
}

Task KurumPersonelApiService::personelEkle(const Json &map)
{
    return Req::write(kPersonel, normalizePersonelPayload(map), {{"action", "ekle"}});
}

Task KurumPersonelApiService::personelGuncelle(const Json &map)
{
    return Req::write(kPersonel, normalizePersonelPayload(map), {{"action", "guncelle"}});
}

Task KurumPersonelApiService::personelSil(qint64 id, qint64 kurumId)
{
    return Req::post(kPersonel, {{"action", "sil"}, {"id", id}, {"kurum_id", kurumId}});
}

Task KurumPersonelApiService::personelKredensiyelGonder(qint64 kurumId, qint64 id)
{
    return Req::post(kPersonel,
                     {{"action", "kredensiyel_gonder"}, {"kurum_id", kurumId}, {"id", id}});
}

Task KurumPersonelApiService::personelSifreSifirla(qint64 kurumId, qint64 id)
{
    return Req::post(
        kPersonel,
        {{"action", "sifre_sifirla"}, {"kurum_id", kurumId}, {"id", id}, {"bildir", true}});
}

Task KurumPersonelApiService::departmanListesi(qint64 kurumId)
{
    return Req::read(kPersonel, kurumId, "departman_liste");
}

Task KurumPersonelApiService::departmanEkle(const QString &ad, qint64 kurumId)
{
    return Req::post(kPersonel, {{"action", "departman_ekle"}, {"kurum_id", kurumId}, {"ad", ad}});
}

Task KurumPersonelApiService::departmanSil(const QString &kod, qint64 kurumId)
{
    return Req::post(kPersonel, {{"action", "departman_sil"}, {"kurum_id", kurumId}, {"kod", kod}});
}

Task KurumPersonelApiService::pozisyonListesi(qint64 kurumId)
{
    return Req::read(kPersonel, kurumId, "pozisyon_liste");
}

Task KurumPersonelApiService::pozisyonEkle(const QString &departman,
                                           qint64 kurumId,
                                           const QString &pozisyon)
{
    return Req::post(kPersonel,
                     {{"action", "pozisyon_ekle"},
                      {"kurum_id", kurumId},
                      {"departman", departman},
                      {"pozisyon", pozisyon}});
}

Task KurumPersonelApiService::pozisyonSil(qint64 id, qint64 kurumId)
{
    return Req::post(kPersonel, {{"action", "pozisyon_sil"}, {"kurum_id", kurumId}, {"id", id}});
}

Task KurumPersonelApiService::personelIzinleri(qint64 kurumId)
{
    return Req::read(kPersonel, kurumId, "izinler");
}
Task KurumPersonelApiService::personelIzinEkle(const Json &map)
{
    return Req::write(kPersonel, map, {{"action", "izin_ekle"}});
}
Task KurumPersonelApiService::personelIzinGuncelle(const Json &map)
{
    return Req::write(kPersonel, map, {{"action", "izin_guncelle"}});
}
Task KurumPersonelApiService::personelIzinDurum(const Json &map)
{
    return Req::write(kPersonel, map, {{"action", "izin_durum"}});
}

Task KurumPersonelApiService::personelIzinSil(qint64 id, qint64 kurumId)
{
    return Req::post(kPersonel, {{"action", "izin_sil"}, {"kurum_id", kurumId}, {"id", id}});
}

Task KurumPersonelApiService::personelPortalLogin(const QString &adSoyad,
                                                  const QString &sifre,
                                                  qint64 kurumId)
{
    return Req::post(
        kPersonel,
        {{"action", "login"}, {"ad_soyad", adSoyad}, {"sifre", sifre}, {"kurum_id", kurumId}});
}

// Profile photo.

Task KurumPersonelApiService::personelFotoYukle(QString filePath, qint64 kurumId, qint64 personelId)
{
    const ApiFormFields fields{
        {QStringLiteral("upload_type"), QStringLiteral("profil_foto")},
        {QStringLiteral("kurum_id"), QString::number(kurumId)},
        {QStringLiteral("personel_id"), QString::number(personelId)}};
    ApiResponse reply
        = co_await ApiBase::upload(fields, filePath, Req::url(kFoto), ApiBase::UploadOptions{});
    if (!reply.success)
        co_return reply;

    QString fotoUrl;
    for (const char *key : {"foto_url", "url", "file_url"}) {
        if (const Json &value = reply.member(key); !value.is_null()) {
            fotoUrl = json::toString(value);
            break;
        }
    }
    if (fotoUrl.isEmpty())
        co_return ApiResponse{.success = false,
                              .message = QStringLiteral("Yükleme yanıtında URL yok")};

    Json data = ApiBody::of({{"foto_url", fotoUrl}});
    for (const auto &[key, value] : reply.data->items())
        data[key] = value;
    co_return ApiResponse{.success = true,
                          .message = QStringLiteral("Fotoğraf güncellendi"),
                          .data = std::move(data),
                          .statusCode = reply.statusCode};
}

// Member lists.

Task KurumPersonelApiService::kurumPersonelIstatistikler(qint64 kurumId, const QString &rol)
{
    return ApiBase::get(memberQuery("istatistikler", kurumId, rol));
}

Task KurumPersonelApiService::kurumPersonelListesi(qint64 kurumId,
                                                   const QString &rol,
                                                   const QString &grupAdi,
                                                   const QString &etiket,
                                                   const QString &arama)
{
    return ApiBase::get(ApiQuery(Req::url(kYonetim))
                            .add("kurum_id", kurumId)
                            .add("rol", rol)
                            .add("action", "personel_listesi")
                            .addNonEmpty("grup_adi", grupAdi)
                            .addNonEmpty("etiket", etiket)
                            .addNonEmpty("arama", arama));
}

Task KurumPersonelApiService::kurumPersonelGruplar(qint64 kurumId, const QString &rol)
{
    return ApiBase::get(memberQuery("grup_listesi", kurumId, rol));
}

Task KurumPersonelApiService::kurumPersonelOzelEtiketListesi(qint64 kurumId, const QString &rol)
{
    return ApiBase::get(memberQuery("ozel_etiket_listesi", kurumId, rol));
}

Task KurumPersonelApiService::kurumPersonelEkle(const Json &map, qint64 kurumId, const QString &rol)
{
    return Req::write(
        kYonetim, map, {{"action", "personel_ekle"}, {"kurum_id", kurumId}, {"rol", rol}});
}

Task KurumPersonelApiService::kurumPersonelGuncelle(const Json &map,
                                                    qint64 id,
                                                    qint64 kurumId,
                                                    const QString &rol)
{
    return Req::write(
        kYonetim,
        map,
        {{"action", "personel_guncelle"}, {"kurum_id", kurumId}, {"rol", rol}, {"id", id}});
}

Task KurumPersonelApiService::kurumPersonelSil(qint64 id, qint64 kurumId, const QString &rol)
{
    return Req::post(kYonetim,
                     {{"action", "personel_sil"}, {"kurum_id", kurumId}, {"rol", rol}, {"id", id}});
}

Task KurumPersonelApiService::kurumPersonelTopluSil(const QList<qint64> &ids,
                                                    qint64 kurumId,
                                                    const QString &rol)
{
    return Req::post(
        kYonetim,
        {{"action", "toplu_personel_sil"}, {"kurum_id", kurumId}, {"rol", rol}, {"ids", ids}});
}

Task KurumPersonelApiService::kurumPersonelTopluEkle(qint64 kurumId,
                                                     const Json &personeller,
                                                     const QString &rol)
{
    return Req::post(kYonetim,
                     {{"action", "toplu_personel_ekle"},
                      {"kurum_id", kurumId},
                      {"rol", rol},
                      {"personeller", personeller}});
}

Task KurumPersonelApiService::kurumPersonelGrupOlustur(qint64 kurumId,
                                                       const QString &rol,
                                                       const QString &grupAdi,
                                                       const QString &grupRenk,
                                                       const std::optional<QString> &aciklama)
{
    Json body = ApiBody::of({{"action", "grup_olustur"},
                             {"kurum_id", kurumId},
                             {"rol", rol},
                             {"grup_adi", grupAdi},
                             {"grup_renk", grupRenk}});
    ApiBody::putIf(body, aciklama.has_value(), "aciklama", aciklama.value_or(QString()));
    return ApiBase::post(Req::url(kYonetim), body);
}

Task KurumPersonelApiService::kurumPersonelGrupAta(const QString &grupAdi,
                                                   const QString &grupRenk,
                                                   const QList<qint64> &ids,
                                                   qint64 kurumId,
                                                   const QString &rol)
{
    return Req::post(kYonetim,
                     {{"action", "grup_ata"},
                      {"kurum_id", kurumId},
                      {"rol", rol},
                      {"ids", ids},
                      {"grup_adi", grupAdi},
                      {"grup_renk", grupRenk}});
}

Task KurumPersonelApiService::kurumPersonelEtiketGuncelle(const QString &etiket,
                                                          const QList<qint64> &ids,
                                                          qint64 kurumId,
                                                          const QString &rol)
{
    return Req::post(kYonetim,
                     {{"action", "etiket_guncelle"},
                      {"kurum_id", kurumId},
                      {"rol", rol},
                      {"ids", ids},
                      {"etiket", etiket}});
}

Task KurumPersonelApiService::kurumPersonelOzelEtiketOlustur(const QString &etiketAdi,
                                                             const QString &etiketKodu,
                                                             qint64 kurumId,
                                                             const QString &renk,
                                                             const QString &rol)
{
    return Req::post(kYonetim,
                     {{"action", "ozel_etiket_olustur"},
                      {"kurum_id", kurumId},
                      {"rol", rol},
                      {"etiket_kodu", etiketKodu},
                      {"etiket_adi", etiketAdi},
                      {"renk", renk},
                      {"ikon", "label"}});
}

Task KurumPersonelApiService::kurumPersonelOzelEtiketSil(const QString &etiketKodu,
                                                         qint64 kurumId,
                                                         const QString &rol)
{
    return Req::post(kYonetim,
                     {{"action", "ozel_etiket_sil"},
                      {"kurum_id", kurumId},
                      {"rol", rol},
                      {"etiket_kodu", etiketKodu}});
}

// Duty roster.

Task KurumPersonelApiService::nobetlerGetir(qint64 kurumId)
{
    return ApiBase::get(
        Req::action(kNobet, kurumId, "listele").add("hafta", "true").add("tablo", "nobetler"));
}

Task KurumPersonelApiService::nobetEkle(const Json &map)
{
    return Req::write(kNobet, map, {{"action", "nobet_ekle"}});
}
