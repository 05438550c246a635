#include "kurum_sube_controller.h"

#include "core/guarded.h"
#include "services/api_services/kurum_api_service.h"

namespace {
using Baglam = Ofis::Baglam;

qint64 parametreId(const Json &p)
{
    return json::toInt(p);
}

Ofis::Okuma isteNe(const QString &liste, Ofis::Okuma::Parametreli p)
{
    Ofis::Okuma o;
    o.liste = liste;
    o.parametreli = std::move(p);
    return o;
}

Json idListesi(const QList<qint64> &ids)
{
    Json out = Json::array();
    for (qint64 id : ids)
        out.push_back(id);
    return out;
}

QList<qint64> idler(const Json &dizi)
{
    QList<qint64> out;
    for (const Json &v : dizi)
        out.append(json::toInt(v));
    return out;
}

Json ogretmen(const std::optional<qint64> &id)
{
    return id.value_or(0);
}

} // namespace

KurumSubeController::KurumSubeController()
{
    okumalar(
        {{QStringLiteral("subeler"), [](const Baglam &b) { return KurumApiService::kurumSubeler(b.kurumId); }},
         {QStringLiteral("ogretmenler"),
          [](const Baglam &b) { return KurumApiService::kurumOgretmenleri(b.kurumId); }},
         isteNe(kSiniflar,
                [](const Baglam &b, const Json &p) { return KurumApiService::kurumSiniflar(b.kurumId, parametreId(p)); }),
         isteNe(kSubeOgrencileri,
                [](const Baglam &b, const Json &p) {
                    return KurumApiService::kurumSubeOgrencileri(b.kurumId, parametreId(p));
                }),
         isteNe(kSubesizOgrenciler,
                [](const Baglam &b, const Json &) { return KurumApiService::kurumSubesizOgrenciler(b.kurumId); }),
         isteNe(kSinifOgrencileri,
                [](const Baglam &b, const Json &p) {
                    return KurumApiService::kurumSinifOgrencileri(b.kurumId, parametreId(p));
                }),
         isteNe(kSinifsizOgrenciler, [](const Baglam &b, const Json &p) {
             return KurumApiService::kurumSinifsizOgrenciler(b.kurumId, parametreId(p));
         })},
        Sira::birlikte);
}

QCoro::Task<> KurumSubeController::loadSubeler()
{
    return yenile({QStringLiteral("subeler")});
}

QCoro::Task<> KurumSubeController::loadOgretmenler()
{
    return yenile({QStringLiteral("ogretmenler")});
}

QCoro::Task<> KurumSubeController::loadSiniflar(qint64 subeId)
{
    return Guarded::discardResult(iste(kSiniflar, subeId));
}

QCoro::Task<> KurumSubeController::loadSubeOgrencileri(qint64 subeId)
{
    return Guarded::discardResult(iste(kSubeOgrencileri, subeId));
}

QCoro::Task<> KurumSubeController::loadSubesizOgrenciler()
{
    return Guarded::discardResult(iste(kSubesizOgrenciler, Json()));
}

QCoro::Task<> KurumSubeController::loadSinifOgrencileri(qint64 sinifId)
{
    return Guarded::discardResult(iste(kSinifOgrencileri, sinifId));
}

QCoro::Task<> KurumSubeController::loadSinifsizOgrenciler(qint64 subeId)
{
    return Guarded::discardResult(iste(kSinifsizOgrenciler, subeId));
}

void KurumSubeController::subeleriYenile()
{
    Guarded::start(loadSubeler());
}

void KurumSubeController::subeleriVeOgretmenleriYenile()
{
    Guarded::start(loadSubeler());
    Guarded::start(loadOgretmenler());
}

void KurumSubeController::sinifYenile(qint64 sinifId, qint64 subeId)
{
    Guarded::start(loadSinifOgrencileri(sinifId));
    Guarded::start(loadSinifsizOgrenciler(subeId));
    Guarded::start(loadSiniflar(subeId));
}

QCoro::Task<bool> KurumSubeController::degistir(Json govde, Gonderim g, std::function<void()> sonra)
{
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    g.yenile = false; // each change names its own reloads
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    const bool ok = co_await std::move(is);
    if (ok && ayniKurum(nesil) && !isClosed() && sonra)
        sonra();
    co_return ok;
}

QCoro::Task<bool> KurumSubeController::subeEkle()
{
    return subeKaydet(std::nullopt);
}

QCoro::Task<bool> KurumSubeController::subeGuncelle(qint64 subeId)
{
    return subeKaydet(subeId);
}

QCoro::Task<bool> KurumSubeController::subeKaydet(std::optional<qint64> subeId)
{
    Json govde{{"kurum_id", 0}};
    if (subeId)
        govde["sube_id"] = *subeId;
    govde["sube_adi"] = json::toStd(subeAdiController().trimmed());
    govde["sinif_seviyesi"] = json::toStd(sinifSeviyesiController().trimmed());
    govde["ogretmen_id"] = ogretmen(seciliOgretmenId());
    govde["aciklama"] = json::toStd(aciklamaController().trimmed());
    Gonderim g{.istek = subeId ? Ofis::Yazma([](const Json &b) { return KurumApiService::kurumSubeGuncelle(b); })
                               : Ofis::Yazma([](const Json &b) { return KurumApiService::kurumSubeEkle(b); }),
               .basari = subeId ? QStringLiteral("Şube güncellendi") : QStringLiteral("Şube başarıyla eklendi"),
               .zorunlu = "sube_adi",
               .zorunluMetin = QStringLiteral("Şube adı zorunludur")};
    return degistir(std::move(govde), std::move(g), [this] {
        clearForm();
        subeleriVeOgretmenleriYenile();
    });
}

QCoro::Task<bool> KurumSubeController::subeSil(qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"sube_id", subeId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumSubeSil(json::intAt(b, "kurum_id"),
                                                                  json::intAt(b, "sube_id"));
                         },
                     .basari = QStringLiteral("Şube silindi")},
                    [this] { subeleriVeOgretmenleriYenile(); });
}

QCoro::Task<bool> KurumSubeController::sinifEkle(qint64 subeId)
{
    return sinifKaydet(std::nullopt, subeId);
}

QCoro::Task<bool> KurumSubeController::sinifGuncelle(qint64 sinifId, qint64 subeId)
{
    return sinifKaydet(sinifId, subeId);
}

QCoro::Task<bool> KurumSubeController::sinifKaydet(std::optional<qint64> sinifId, qint64 subeId)
{
    Json govde{{"kurum_id", 0}};
    if (sinifId)
        govde["sinif_id"] = *sinifId;
    govde["sube_id"] = subeId;
    govde["sinif_adi"] = json::toStd(sinifAdiController().trimmed());
    govde["ogretmen_id"] = ogretmen(seciliSinifOgretmenId());
    govde["aciklama"] = json::toStd(sinifAciklamaController().trimmed());
    Gonderim g{.istek = sinifId ? Ofis::Yazma([](const Json &b) { return KurumApiService::kurumSinifGuncelle(b); })
                                : Ofis::Yazma([](const Json &b) { return KurumApiService::kurumSinifEkle(b); }),
               .basari = sinifId ? QStringLiteral("Sınıf güncellendi") : QStringLiteral("Sınıf başarıyla eklendi"),
               .zorunlu = "sinif_adi",
               .zorunluMetin = QStringLiteral("Sınıf adı zorunludur")};
    return degistir(std::move(govde), std::move(g), [this, subeId] {
        clearSinifForm();
        Guarded::start(loadSiniflar(subeId));
        subeleriYenile();
    });
}

QCoro::Task<bool> KurumSubeController::sinifSil(qint64 sinifId, qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"sinif_id", sinifId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumSinifSil(json::intAt(b, "kurum_id"),
                                                                   json::intAt(b, "sinif_id"));
                         },
                     .basari = QStringLiteral("Sınıf silindi")},
                    [this, subeId] {
                        Guarded::start(loadSiniflar(subeId));
                        subeleriYenile();
                    });
}

QCoro::Task<bool> KurumSubeController::topluOgrenciSubeAta(QList<qint64> ogrenciIds, qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"ogrenci_ids", idListesi(ogrenciIds)}, {"sube_id", subeId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumTopluOgrenciSubeAta(
                                 json::intAt(b, "kurum_id"), idler(json::member(b, "ogrenci_ids")),
                                 json::intAt(b, "sube_id"));
                         },
                     .basari = QStringLiteral("Öğrenciler atandı"),
                     .mesgul = false,
                     .yanitMesaji = true},
                    [this, subeId] {
                        Guarded::start(loadSubeOgrencileri(subeId));
                        Guarded::start(loadSubesizOgrenciler());
                        subeleriYenile();
                    });
}

QCoro::Task<bool>
KurumSubeController::topluOgrenciSinifAta(QList<qint64> ogrenciIds, qint64 sinifId, qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"ogrenci_ids", idListesi(ogrenciIds)}, {"sinif_id", sinifId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumTopluOgrenciSinifAta(
                                 json::intAt(b, "kurum_id"), idler(json::member(b, "ogrenci_ids")),
                                 json::intAt(b, "sinif_id"));
                         },
                     .basari = QStringLiteral("Öğrenciler sınıfa atandı"),
                     .mesgul = false,
                     .yanitMesaji = true},
                    [this, sinifId, subeId] {
                        sinifYenile(sinifId, subeId);
                        subeleriYenile();
                    });
}

QCoro::Task<bool> KurumSubeController::ogrenciSubeCikar(qint64 ogrenciId, qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"ogrenci_id", ogrenciId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumOgrenciSubeCikar(json::intAt(b, "kurum_id"),
                                                                           json::intAt(b, "ogrenci_id"));
                         },
                     .basari = QStringLiteral("Öğrenci şubeden çıkarıldı"),
                     .mesgul = false},
                    [this, subeId] {
                        Guarded::start(loadSubeOgrencileri(subeId));
                        Guarded::start(loadSubesizOgrenciler());
                        subeleriYenile();
                    });
}

QCoro::Task<bool> KurumSubeController::ogrenciSinifCikar(qint64 ogrenciId, qint64 sinifId, qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"ogrenci_id", ogrenciId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumOgrenciSinifCikar(json::intAt(b, "kurum_id"),
                                                                            json::intAt(b, "ogrenci_id"));
                         },
                     .basari = QStringLiteral("Öğrenci sınıftan çıkarıldı"),
                     .mesgul = false},
                    [this, sinifId, subeId] { sinifYenile(sinifId, subeId); });
}

QCoro::Task<bool> KurumSubeController::ogretmenSubeAta(qint64 ogretmenId, qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"ogretmen_id", ogretmenId}, {"sube_id", subeId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumOgretmenSubeAta(json::intAt(b, "kurum_id"),
                                                                          json::intAt(b, "ogretmen_id"),
                                                                          json::intAt(b, "sube_id"));
                         },
                     .basari = QStringLiteral("Öğretmen şubeye atandı"),
                     .mesgul = false},
                    [this] { subeleriVeOgretmenleriYenile(); });
}

QCoro::Task<bool> KurumSubeController::ogretmenSubeCikar(qint64 subeId)
{
    return degistir(Json{{"kurum_id", 0}, {"sube_id", subeId}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumOgretmenSubeCikar(json::intAt(b, "kurum_id"),
                                                                            json::intAt(b, "sube_id"));
                         },
                     .basari = QStringLiteral("Öğretmen şubeden çıkarıldı"),
                     .mesgul = false},
                    [this] { subeleriVeOgretmenleriYenile(); });
}

namespace {
std::optional<qint64> ogretmenIdOf(const Json &satir)
{
    const Json &v = json::member(satir, "ogretmen_id");
    if (v.is_null())
        return std::nullopt;
    const qint64 id = Ofis::satirId(Json{{"id", v}});
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}
} // namespace

void KurumSubeController::fillForm(const Json &sube)
{
    subeAdiController = json::stringAt(sube, "sube_adi");
    sinifSeviyesiController = json::stringAt(sube, "sinif_seviyesi");
    aciklamaController = json::stringAt(sube, "aciklama");
    seciliOgretmenId = ogretmenIdOf(sube);
}

void KurumSubeController::clearForm()
{
    subeAdiController = QString();
    sinifSeviyesiController = QString();
    aciklamaController = QString();
    seciliOgretmenId = std::nullopt;
}

void KurumSubeController::fillSinifForm(const Json &sinif)
{
    sinifAdiController = json::stringAt(sinif, "sinif_adi");
    sinifAciklamaController = json::stringAt(sinif, "aciklama");
    seciliSinifOgretmenId = ogretmenIdOf(sinif);
}

void KurumSubeController::clearSinifForm()
{
    sinifAdiController = QString();
    sinifAciklamaController = QString();
    seciliSinifOgretmenId = std::nullopt;
}

void KurumSubeController::sifirla()
{
    KurumListeController::sifirla();
    clearForm();
    clearSinifForm();
}
