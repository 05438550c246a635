/*
 * Loads the dismissals and their statistics, sorts the waiting rows into time windows, and sends
 * dismissal, anonymisation, reactivation and severance requests. The three Pencere filters share
 * bekliyor and cikBitis, so a row leaves all the windows once its `durum` changes. The actions go
 * through gonder; cikar and tazminatHesapla await it themselves because they have work to do after
 * the reply, while the other two simply return its task.
 */
#include "kurum_personel_cikarma_controller.h"

#include "kurum_personel_controller.h"

#include "core/di.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;

// Turns a success whose payload is no object into a failure, so that code running on success can
// rely on an object. A message the service gave is kept; the general one fills in only when it is
// empty.
QCoro::Task<ApiResponse> cikNesneIste(QCoro::Task<ApiResponse> istek)
{
    ApiResponse r = co_await std::move(istek);
    if (r.success && !r.payload().is_object()) {
        r.success = false;
        if (r.message.isEmpty())
            r.message = KurumListeController::kBeklenmeyen;
    }
    co_return r;
}

// The end of the waiting period, or none when it does not read. A value that is no string is
// turned into text first, so zamanOku is handed a string in either case.
std::optional<QDateTime> cikBitis(const Json &satir)
{
    const Json &deger = json::member(satir, "bekleme_bitis");
    return PersonelAlt::zamanOku(deger.is_string() ? deger : Json(json::toString(deger).toStdString()), false);
}
} // namespace

// The first window looks at the status alone; the other two also need a readable end. A waiting
// row without one is therefore in bekleyenler but in neither timed window, and a row ending
// exactly now is in suresiDolanlar.
KurumPersonelCikarmaController::KurumPersonelCikarmaController()
    : m_bekleyen(PersonelAlt::Pencere::suzgec([](const Json &r, const QDateTime &) { return bekliyor(r); }))
    , m_yaklasan(PersonelAlt::Pencere::suzgec([](const Json &r, const QDateTime &simdi) {
        const auto son = bekliyor(r) ? cikBitis(r) : std::nullopt;
        return son && PersonelAlt::pencerede(*son, simdi, kYaklasanPenceresi);
    }))
    , m_dolan(PersonelAlt::Pencere::suzgec([](const Json &r, const QDateTime &simdi) {
        const auto son = bekliyor(r) ? cikBitis(r) : std::nullopt;
        return son && *son <= simdi;
    }))
{
    okumalar({{.liste = QStringLiteral("cikarmalar"),
               .istek = [](const Ofis::Baglam &b) { return Api::cikarmaListesi(b.kurumId); },
               .onbellek = kOnbellek,
               .tazelikHepsine = true},
              // Never cached: after a start from cache they wait for the reply.
              {.liste = QStringLiteral("cikarmaIstatistik"),
               .istek = [](const Ofis::Baglam &b) { return Api::cikarmaIstatistik(b.kurumId); },
               .kaynak = Kaynak::butun,
               .uye = "data",
               .eksik = Eksik::bosaltilir}});
}

bool KurumPersonelCikarmaController::bekliyor(const Json &satir)
{
    return json::stringAt(satir, "durum") == u"bekliyor";
}

// An end 36 hours ahead gives 1. An end 12 hours ago gives 0, the same as one 12 hours ahead, so 0
// alone does not tell whether the period is over.
std::optional<qint64> KurumPersonelCikarmaController::kalanGun(const Json &satir, const QDateTime &simdi)
{
    const auto son = cikBitis(satir);
    if (!son)
        return std::nullopt;
    return simdi.secsTo(*son) / (24 * 3600);
}

QList<PersonelUyari> KurumPersonelCikarmaController::uyariSatirlari() const
{
    const int dolan = int(suresiDolanlar().size());
    const int yaklasan = int(suresiYaklasanlar().size());
    return {{6,
             QStringLiteral("cikarma"),
             QStringLiteral("%1 personelin bekleme süresi doldu (kalıcı silinebilir)").arg(dolan),
             MaterialIcon::logout,
             8,
             dolan},
            {7,
             QStringLiteral("cikarma"),
             QStringLiteral("%1 personelin bekleme süresi 30 gün içinde dolacak").arg(yaklasan),
             MaterialIcon::hourglassEmpty,
             8,
             yaklasan}};
}

QCoro::Task<bool> KurumPersonelCikarmaController::cikar(Json kayit)
{
    if (!PersonelAlt::personelSecili(kayit))
        co_return false;
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::personelCikar);
    g.basari = QStringLiteral("Personel işten çıkarıldı");
    // The reload is left out of gonder because it is awaited below, before the staff list is read
    // again.
    g.yenile = false;
    // Holds the controller while the coroutine is suspended; yukle is called on it after the wait.
    auto self = shared_from_this();
    if (!co_await gonder(std::move(kayit), std::move(g)))
        co_return false;
    co_await yukle(true);
    // The dismissed member shows as passive elsewhere; a failure here is not the dismissal's.
    if (Di::instance().isRegistered<KurumPersonelController>()) {
        // Looked up only when already registered; otherwise there is no staff list on show to
        // bring up to date.
        const auto personel = Di::instance().find<KurumPersonelController>();
        co_await personel->yukle(true);
    }
    co_return true;
}

QCoro::Task<bool> KurumPersonelCikarmaController::kaliciSil(qint64 id, QString onay)
{
    Gonderim g;
    g.istek = [id, onay](const Json &b) {
        return Api::cikarmaKaliciSil(json::intAt(b, "kurum_id"), id, onay);
    };
    g.basari = QStringLiteral("Kalıcı olarak anonimleştirildi");
    return gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelCikarmaController::aktifeAl(qint64 id)
{
    Gonderim g;
    g.istek = PersonelAlt::idIle(&Api::cikarmaAktifeAl, id);
    g.basari = QStringLiteral("Aktife alındı");
    return gonder(Json::object(), std::move(g));
}

QCoro::Task<ApiResponse> KurumPersonelCikarmaController::tazminatIstegi(qint64 kurumId, qint64 personelId)
{
    return cikNesneIste(Api::tazminatHesapla(kurumId, personelId));
}

QCoro::Task<std::optional<Json>> KurumPersonelCikarmaController::tazminatHesapla(qint64 personelId)
{
    if (personelId <= 0)
        co_return std::nullopt;
    // The reply handler writes its result here and the coroutine reads it after gonder. Shared
    // ownership keeps the slot valid for the handler, whichever of the two ends first.
    auto sonuc = std::make_shared<std::optional<Json>>();
    Gonderim g;
    g.istek = [personelId](const Json &b) {
        return tazminatIstegi(json::intAt(b, "kurum_id"), personelId);
    };
    g.yenile = false;
    g.sessiz = true;
    g.yanit = [sonuc](const ApiResponse &r, const Json &) {
        *sonuc = r.payload();
        return QString();
    };
    auto self = shared_from_this();
    if (!co_await gonder(Json::object(), std::move(g)))
        co_return std::nullopt;
    co_return *sonuc;
}
