#include "kurum_egitim_api_service.h"

#include "kurum_api_request.h"

#include <chrono>

using Task = KurumEgitimApiService::Task;
using Req = KurumApiRequest;

namespace {

constexpr char kEgitimDeneme[] = "sinav/deneme_sinavlari.php";
constexpr char kLgs[] = "sinav/lgs_deneme_sinavlari.php";
constexpr char kEgitimDevamsizlik[] = "kurum/kurum_egitim/devamsizlik.php";
constexpr char kDersProgrami[] = "kurum/kurum/kurum_ders_programi.php";
constexpr char kNotlar[] = "kurum/kurum/kurum_notlar.php";
constexpr char kOdevler[] = "kurum/kurum/kurum_odevler.php";
constexpr char kSinavTakvimi[] = "kurum/kurum/kurum_sinav_takvimi.php";
constexpr char kKurumsal[] = "kurum/kurum/kurum_kurumsal.php";
constexpr char kEgitimPlan[] = "kurum/kurum/kurum_egitim_plan.php";
constexpr char kOgrenciTakip[] = "kurum/kurum/kurum_ogrenci_takip.php";
constexpr char kSinavAnaliz[] = "kurum/kurum/kurum_sinav_analiz.php";
constexpr char kOgrenciYonetimi[] = "kurum/kurum/kurum_ogrenci_yonetimi.php";

Task removeExam(const char *path, qint64 kurumId, qint64 sinavId)
{
    return Req::post(path, {{"action", "sil"}, {"kurum_id", kurumId}, {"sinav_id", sinavId}});
}

// The service imports the results of a trial-exam PDF; no action is named.
Task sonucPdfYukle(const char *path, KurumEgitimApiService::SonucPdf pdf)
{
    ApiFormFields fields{{QStringLiteral("kurum_id"), QString::number(pdf.kurumId)},
                         {QStringLiteral("sinav_adi"), pdf.sinavAdi}};
    if (!pdf.pdfText.isEmpty())
        fields.append({QStringLiteral("pdf_text"), pdf.pdfText});
    ApiBase::UploadOptions options;
    options.timeout = std::chrono::seconds(120);
    options.fieldName = QStringLiteral("pdf_file");
    options.fileName = pdf.fileName;
    co_return co_await ApiBase::upload(fields, pdf.filePath, Req::url(path), options);
}

ApiQuery
roll(const char *action, qint64 kurumId, const QString &tarih, qint64 subeId, qint64 sinifId)
{
    return Req::actionFirst(kEgitimDevamsizlik, action, kurumId)
        .add("tarih", tarih)
        .addIf(subeId > 0, "sube_id", subeId)
        .addIf(sinifId > 0, "sinif_id", sinifId);
}

Task removeRow(const char *path, qint64 id, qint64 kurumId)
{
    return Req::post(path, {{"action", "sil"}, {"id", id}, {"kurum_id", kurumId}});
}

// Student tracking tables: an optional filter, then `tablo` last.
Task takip(qint64 kurumId,
           const char *tablo,
           const char *key = "",
           const std::optional<QString> &value = {})
{
    return ApiBase::get(Req::action(kOgrenciTakip, kurumId, "listele")
                            .addOptional(QLatin1String(key), value)
                            .add("tablo", tablo));
}

Task online(qint64 kurumId, const char *action)
{
    return ApiBase::get(Req::action(kSinavAnaliz, kurumId, action).add("tablo", "online"));
}

} // namespace

// Trial exams.

Task KurumEgitimApiService::denemeSinavlariListele(qint64 kurumId)
{
    return ApiBase::get(Req::actionFirst(kEgitimDeneme, "listele", kurumId));
}

Task KurumEgitimApiService::denemeSinavSonuclari(qint64 sinavId, std::optional<qint64> kurumId)
{
    return ApiBase::get(Req::query(kEgitimDeneme, "action", "sonuclar")
                            .add("sinav_id", sinavId)
                            .addOptional("kurum_id", kurumId));
}

Task KurumEgitimApiService::denemeSinaviSil(qint64 kurumId, qint64 sinavId)
{
    return removeExam(kEgitimDeneme, kurumId, sinavId);
}
Task KurumEgitimApiService::denemeSinaviYukle(SonucPdf pdf)
{
    return sonucPdfYukle(kEgitimDeneme, std::move(pdf));
}

Task KurumEgitimApiService::lgsDenemeListele(qint64 kurumId)
{
    return ApiBase::get(Req::actionFirst(kLgs, "listele", kurumId));
}

Task KurumEgitimApiService::lgsDenemeSonuclari(qint64 sinavId, qint64 kurumId)
{
    return ApiBase::get(
        Req::query(kLgs, "action", "sonuclar").add("sinav_id", sinavId).add("kurum_id", kurumId));
}

Task KurumEgitimApiService::lgsDenemeSil(qint64 kurumId, qint64 sinavId)
{
    return removeExam(kLgs, kurumId, sinavId);
}
Task KurumEgitimApiService::lgsDenemeYukle(SonucPdf pdf)
{
    return sonucPdfYukle(kLgs, std::move(pdf));
}

// Attendance.

Task KurumEgitimApiService::sinifDevamsizlik(qint64 kurumId,
                                             const QString &tarih,
                                             qint64 subeId,
                                             qint64 sinifId)
{
    return ApiBase::get(roll("sinif_devamsizlik", kurumId, tarih, subeId, sinifId));
}

Task KurumEgitimApiService::devamsizlikListele(qint64 kurumId,
                                               const QString &tarih,
                                               qint64 subeId,
                                               qint64 sinifId)
{
    return ApiBase::get(roll("listele", kurumId, tarih, subeId, sinifId));
}

Task KurumEgitimApiService::devamsizlikOzet(qint64 kurumId, int ay, int yil)
{
    return ApiBase::get(
        Req::actionFirst(kEgitimDevamsizlik, "ozet", kurumId).add("ay", ay).add("yil", yil));
}

Task KurumEgitimApiService::devamsizlikEkle(const Json &map)
{
    return Req::write(kEgitimDevamsizlik, map, {{"action", "devamsizlik_ekle"}});
}

Task KurumEgitimApiService::devamsizlikGuncelle(const Json &map)
{
    return Req::write(kEgitimDevamsizlik, map, {{"action", "devamsizlik_guncelle"}});
}

Task KurumEgitimApiService::devamsizlikSil(qint64 kurumId, qint64 id)
{
    return Req::post(kEgitimDevamsizlik,
                     {{"action", "devamsizlik_sil"}, {"kurum_id", kurumId}, {"id", id}});
}

Task KurumEgitimApiService::topluDevamsizlikEkle(const Json &map)
{
    return Req::write(kEgitimDevamsizlik, map, {{"action", "toplu_devamsizlik_ekle"}});
}

// Timetable, grades, homework and exam calendar.

Task KurumEgitimApiService::dersProgramiGetir(qint64 kurumId, const QString &gun)
{
    return ApiBase::get(ApiQuery(Req::url(kDersProgrami)).add("kurum_id", kurumId).add("gun", gun));
}

Task KurumEgitimApiService::dersProgramiKaydet(const Json &map)
{
    return Req::write(kDersProgrami, map, {{"action", "ekle"}});
}
Task KurumEgitimApiService::dersProgramiSil(qint64 id, qint64 kurumId)
{
    return removeRow(kDersProgrami, id, kurumId);
}
Task KurumEgitimApiService::notlarGetir(qint64 kurumId)
{
    return Req::read(kNotlar, kurumId, "liste");
}
Task KurumEgitimApiService::notEkle(const Json &map)
{
    return Req::write(kNotlar, map, {{"action", "ekle"}});
}
Task KurumEgitimApiService::odevlerGetir(qint64 kurumId)
{
    return Req::read(kOdevler, kurumId, "liste");
}
Task KurumEgitimApiService::odevEkle(const Json &map)
{
    return Req::write(kOdevler, map, {{"action", "ekle"}});
}
Task KurumEgitimApiService::odevSil(qint64 id, qint64 kurumId)
{
    return removeRow(kOdevler, id, kurumId);
}

Task KurumEgitimApiService::sinavTakvimiGetir(qint64 kurumId)
{
    return ApiBase::get(ApiQuery(Req::url(kSinavTakvimi)).add("kurum_id", kurumId));
}

Task KurumEgitimApiService::sinavEkle(const Json &map)
{
    return Req::write(kSinavTakvimi, map, {{"action", "ekle"}});
}
Task KurumEgitimApiService::sinavSil(qint64 id, qint64 kurumId)
{
    return removeRow(kSinavTakvimi, id, kurumId);
}

// Curriculum and education plans.

Task KurumEgitimApiService::mufredatGetir(qint64 kurumId)
{
    return ApiBase::get(Req::query(kKurumsal, kurumId, "modul", "mufredat"));
}

Task KurumEgitimApiService::mufredatEkle(const Json &map)
{
    return Req::write(kKurumsal, map, {{"action", "ekle"}, {"modul", "mufredat"}});
}

Task KurumEgitimApiService::mufredatIslenme(qint64 id, qint64 kurumId, bool islendi)
{
    return Req::post(kKurumsal,
                     {{"action", "mufredat_islenme"},
                      {"id", id},
                      {"kurum_id", kurumId},
                      {"islendi", islendi},
                      {"modul", "mufredat"}});
}

Task KurumEgitimApiService::egitimPlanIstatistik(qint64 kurumId)
{
    return Req::read(kEgitimPlan, kurumId, "plan_istatistik");
}

Task KurumEgitimApiService::egitimPlanlar(qint64 kurumId,
                                          std::optional<qint64> sinifId,
                                          const Filter &donem)
{
    return ApiBase::get(Req::action(kEgitimPlan, kurumId, "planlar")
                            .addOptional("sinif_id", sinifId)
                            .addOptional("donem", donem));
}

Task KurumEgitimApiService::egitimPlanDetay(qint64 planId)
{
    return ApiBase::get(Req::query(kEgitimPlan, "action", "plan_detay").add("plan_id", planId));
}

Task KurumEgitimApiService::egitimKonuGuncelle(const Json &map)
{
    return Req::write(kEgitimPlan, map, {{"action", "konu_guncelle"}});
}

// Student tracking.

Task KurumEgitimApiService::sertifikalarGetir(qint64 kurumId)
{
    return takip(kurumId, "sertifika");
}
Task KurumEgitimApiService::saglikKayitlariGetir(qint64 kurumId)
{
    return takip(kurumId, "saglik");
}
Task KurumEgitimApiService::rehberlikGetir(qint64 kurumId)
{
    return takip(kurumId, "rehberlik");
}
Task KurumEgitimApiService::portfolyolarGetir(qint64 kurumId)
{
    return takip(kurumId, "portfolyo");
}

Task KurumEgitimApiService::saglikGetirFiltreli(qint64 kurumId, const Filter &arama)
{
    return takip(kurumId, "saglik", "arama", arama);
}

Task KurumEgitimApiService::rehberlikGetirFiltreli(qint64 kurumId, const Filter &tip)
{
    return takip(kurumId, "rehberlik", "tip", tip);
}

Task KurumEgitimApiService::portfolyoGetirFiltreli(qint64 kurumId, const Filter &tur)
{
    return takip(kurumId, "portfolyo", "tur", tur);
}

Task KurumEgitimApiService::sertifikaEkle(const Json &map)
{
    return Req::write(kOgrenciTakip, map, {{"action", "ekle"}, {"tablo", "sertifika"}});
}

Task KurumEgitimApiService::saglikKayitEkle(const Json &map)
{
    return Req::write(kOgrenciTakip, map, {{"action", "ekle"}, {"tablo", "saglik"}});
}

Task KurumEgitimApiService::rehberlikEkle(const Json &map)
{
    return Req::write(kOgrenciTakip, map, {{"action", "ekle"}, {"tablo", "rehberlik"}});
}

Task KurumEgitimApiService::rehberlikTamamla(const Json &map)
{
    return Req::write(kOgrenciTakip, map, {{"action", "tamamla"}, {"tablo", "rehberlik"}});
}

Task KurumEgitimApiService::portfolyoEkle(const Json &map)
{
    return Req::write(kOgrenciTakip, map, {{"action", "ekle"}, {"tablo", "portfolyo"}});
}

// Online exams and exam analysis.

Task KurumEgitimApiService::onlineSinavlarGetir(qint64 kurumId)
{
    return online(kurumId, "listele");
}
Task KurumEgitimApiService::soruBankasiGetir(qint64 kurumId)
{
    return online(kurumId, "soru_bankasi");
}

Task KurumEgitimApiService::onlineSinavOlustur(const Json &map)
{
    return Req::write(kSinavAnaliz, map, {{"action", "olustur"}, {"tablo", "online"}});
}

Task KurumEgitimApiService::soruEkle(const Json &map)
{
    return Req::write(kSinavAnaliz, map, {{"action", "soru_ekle"}, {"tablo", "online"}});
}

Task KurumEgitimApiService::sinavGenelAnalizGetir(qint64 kurumId)
{
    return Req::read(kSinavAnaliz, kurumId, "genel_analiz");
}
Task KurumEgitimApiService::sinavTrendAnaliz(qint64 kurumId)
{
    return Req::read(kSinavAnaliz, kurumId, "trend_analiz");
}

Task KurumEgitimApiService::sinavBasariliOgrenciler(qint64 kurumId)
{
    return Req::read(kSinavAnaliz, kurumId, "basarili_ogrenciler");
}

Task KurumEgitimApiService::sinavRiskliOgrenciler(qint64 kurumId)
{
    return Req::read(kSinavAnaliz, kurumId, "riskli_ogrenciler");
}

Task KurumEgitimApiService::sinavOgrenciAnaliz(qint64 kurumId, qint64 ogrenciId)
{
    return ApiBase::get(
        Req::action(kSinavAnaliz, kurumId, "ogrenci_analiz").add("ogrenci_id", ogrenciId));
}

// Student administration.

Task KurumEgitimApiService::kurumOgrenciListesi(qint64 kurumId, const OgrenciFiltre &filtre)
{
    return ApiBase::get(Req::action(kOgrenciYonetimi, kurumId, "ogrenci_listesi")
                            .addOptional("grup_adi", filtre.grupAdi)
                            .addOptional("etiket", filtre.etiket)
                            .addOptional("arama", filtre.arama)
                            .addOptional("limit", filtre.limit));
}

Task KurumEgitimApiService::kurumOgrenciDetay(qint64 kurumId, qint64 ogrenciId)
{
    return ApiBase::get(
        Req::action(kOgrenciYonetimi, kurumId, "ogrenci_detay").add("ogrenci_id", ogrenciId));
}

Task KurumEgitimApiService::kurumOgrenciIstatistikler(qint64 kurumId)
{
    return Req::read(kOgrenciYonetimi, kurumId, "istatistikler");
}

Task KurumEgitimApiService::kurumOgrenciOnlineDurumlar(qint64 kurumId)
{
    return Req::read(kOgrenciYonetimi, kurumId, "online_durumlar");
}

Task KurumEgitimApiService::kurumOgrenciEkle(const Json &map)
{
    return Req::write(kOgrenciYonetimi, map, {{"action", "ogrenci_ekle"}});
}

Task KurumEgitimApiService::kurumOgrenciGuncelle(qint64 kurumId, qint64 ogrenciId, const Json &map)
{
    return Req::write(
        kOgrenciYonetimi,
        map,
        {{"action", "ogrenci_guncelle"}, {"kurum_id", kurumId}, {"ogrenci_id", ogrenciId}});
}

Task KurumEgitimApiService::kurumDersAta(const Json &map)
{
    return Req::write(kOgrenciYonetimi, map, {{"action", "ders_ata"}});
}
Task KurumEgitimApiService::kurumHedefAta(const Json &map)
{
    return Req::write(kOgrenciYonetimi, map, {{"action", "hedef_ata"}});
}

Task KurumEgitimApiService::kurumOzelEtiketListesi(qint64 kurumId)
{
    return ApiBase::get(Req::actionFirst(kOgrenciYonetimi, "ozel_etiket_listesi", kurumId));
}

Task KurumEgitimApiService::kurumOzelEtiketOlustur(qint64 kurumId,
                                                   const QString &etiketKodu,
                                                   const QString &etiketAdi,
                                                   const QString &renk)
{
    return Req::post(kOgrenciYonetimi,
                     {{"action", "ozel_etiket_olustur"},
                      {"kurum_id", kurumId},
                      {"etiket_kodu", etiketKodu},
                      {"etiket_adi", etiketAdi},
                      {"renk", renk},
                      {"ikon", "label"}});
}

Task KurumEgitimApiService::kurumOgrenciGruplar(qint64 kurumId)
{
    return Req::read(kOgrenciYonetimi, kurumId, "grup_listesi");
}

Task KurumEgitimApiService::kurumGrupOlustur(qint64 kurumId,
                                             const QString &grupAdi,
                                             const QString &grupRenk,
                                             const std::optional<QString> &aciklama)
{
    return Req::post(kOgrenciYonetimi,
                     {{"action", "grup_olustur"},
                      {"kurum_id", kurumId},
                      {"grup_adi", grupAdi},
                      {"grup_renk", grupRenk},
                      {"aciklama", aciklama ? Json(aciklama->toStdString()) : Json()}});
}

Task KurumEgitimApiService::kurumTopluEtiketGuncelle(qint64 kurumId,
                                                     const QList<qint64> &ogrenciIds,
                                                     const QString &etiket)
{
    return Req::post(kOgrenciYonetimi,
                     {{"action", "etiket_guncelle"},
                      {"kurum_id", kurumId},
                      {"ogrenci_ids", ogrenciIds},
                      {"etiket", etiket}});
}

Task KurumEgitimApiService::kurumTopluGrupAta(qint64 kurumId,
                                              const QList<qint64> &ogrenciIds,
                                              const QString &grupAdi,
                                              const QString &grupRenk)
{
    return Req::post(kOgrenciYonetimi,
                     {{"action", "grup_ata"},
                      {"kurum_id", kurumId},
                      {"ogrenci_ids", ogrenciIds},
                      {"grup_adi", grupAdi},
                      {"grup_renk", grupRenk}});
}

Task KurumEgitimApiService::kurumTopluOgrenciEkle(qint64 kurumId,
                                                  const Json &ogrenciler,
                                                  const QString &dosyaAdi)
{
    return Req::post(kOgrenciYonetimi,
                     {{"action", "toplu_ogrenci_ekle"},
                      {"kurum_id", kurumId},
                      {"ogrenciler", ogrenciler},
                      {"dosya_adi", dosyaAdi}});
}
