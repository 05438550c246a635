/*
 * Keeps the list of plans and the details of one selected plan as observable state, and passes
 * reads and writes to the service. yukle() and detayYukle() publish into that state, whereas
 * ogrencininBepleri(), detay() and ayrinti() return their result and leave it alone. Saving or
 * creating a plan reloads the list, while deleting one removes it from the list in place. Service
 * errors in loading, saving, creating and deleting plans are logged here; the remaining methods
 * let them through to the caller.
 */
#include "bep_controller.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/services/bep_service.h"

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kaynak = u"BepController"_s;
constexpr auto kat = LogKategori::controller;
} // namespace

BepController::BepController(std::shared_ptr<BepService> service)
    : m_service(std::move(service))
{}

void BepController::onInit()
{
    Guarded::start(yukle());
    connect(AppDatabase::instance().get(), &AppDatabase::hazir, this, [this] {
        Guarded::start(yukle());
    });
}

// Uses the filters as they are at the call. On an exception the previous list stays, and the error
// does not reach the caller, so kaydet() and olustur() can await this after a successful write.
QCoro::Task<> BepController::yukle()
{
    yukleniyor = true;
    logger().info(kaynak, u"BEP listesi yükleniyor"_s, kat);
    try {
        bepler = co_await m_service->listele(ogrenciFiltresi(), durumFiltresi());
    } catch (const std::exception &e) {
        logger().hata(kaynak, u"BEP listesi yüklenemedi"_s, hataMetni(e), kat);
    }
    yukleniyor = false;
}

QCoro::Task<QList<Bep>> BepController::ogrencininBepleri(qint64 ogrenciId)
{
    // A local owner keeps the service alive across the co_await even if the controller is gone by
    // then.
    const std::shared_ptr<BepService> service = m_service;
    // Named first: GCC 12 destroys a temporary optional of a co_await operand twice.
    const std::optional<qint64> ogrenci = ogrenciId;
    // Left empty on purpose: the call names a student but no status.
    const std::optional<BepDurum> hepsi;
    QList<Bep> liste = co_await service->listele(ogrenci, hepsi);
    co_return liste;
}

QCoro::Task<> BepController::detayYukle(qint64 id)
{
    yukleniyor = true;
    try {
        // Each part is published as soon as it arrives, the plan itself before its goals, members
        // and support services.
        seciliBep = co_await m_service->detay(id);
        amaclar = co_await m_service->amaclariGetir(id);
        uyeler = co_await m_service->uyeleriGetir(id);
        destekHizmetleri = co_await m_service->destekHizmetleriGetir(id);
    } catch (const std::exception &e) {
        logger().hata(kaynak, u"BEP detay yüklenemedi"_s, hataMetni(e), kat);
    }
    yukleniyor = false;
}

QCoro::Task<std::optional<Bep>> BepController::detay(qint64 id)
{
    co_return co_await m_service->detay(id);
}

// Gathers a plan and its three lists into one value. A missing plan gives nullopt before the lists
// are queried, and the service is held locally because four waits follow.
QCoro::Task<std::optional<BepAyrintisi>> BepController::ayrinti(qint64 id)
{
    const std::shared_ptr<BepService> service = m_service;
    std::optional<Bep> bep = co_await service->detay(id);
    if (!bep)
        co_return std::nullopt;
    BepAyrintisi a{std::move(*bep), {}, {}, {}};
    a.amaclar = co_await service->amaclariGetir(id);
    a.uyeler = co_await service->uyeleriGetir(id);
    a.destekHizmetleri = co_await service->destekHizmetleriGetir(id);
    co_return a;
}

QCoro::Task<std::optional<qint64>> BepController::kaydet(Bep bep)
{
    qint64 id = 0;
    try {
        id = co_await m_service->kaydet(bep);
    } catch (const std::exception &e) {
        logger().hata(kaynak, u"BEP kaydedilemedi"_s, hataMetni(e), kat);
        UserNotifier::error(u"Hata"_s, hataMetni(e));
        co_return std::nullopt;
    }
    // Reached only after a successful save. A reload that fails is handled inside yukle(), so the
    // new id is still returned.
    co_await yukle();
    co_return id;
}

// The parameters amaclar and uyeler hide the members of the same names, which are not changed
// here.
QCoro::Task<std::optional<qint64>> BepController::olustur(Bep bep,
                                                          QList<BepAmac> amaclar,
                                                          QList<BepUyesi> uyeler,
                                                          QList<BepDestekHizmeti> hizmetler)
{
    qint64 id = 0;
    try {
        id = co_await m_service->olustur(bep, amaclar, uyeler, hizmetler);
    } catch (const std::exception &e) {
        logger().hata(kaynak, u"BEP kaydedilemedi"_s, hataMetni(e), kat);
        // The text tells the user that no record was written, so the service's olustur() has to
        // store the plan and its lists together or not at all.
        UserNotifier::error(u"Hata"_s,
                            u"BEP kaydedilemedi, hiçbir kayıt yazılmadı: "_s + hataMetni(e));
        co_return std::nullopt;
    }
    co_await yukle();
    co_return id;
}

QCoro::Task<> BepController::amaclariKaydet(qint64 bepId, QList<BepAmac> rows)
{
    co_await m_service->amaclariKaydet(bepId, rows);
    // Read back after writing, so the state shows the rows as stored and not as passed in.
    amaclar = co_await m_service->amaclariGetir(bepId);
}

QCoro::Task<> BepController::uyeleriKaydet(qint64 bepId, QList<BepUyesi> rows)
{
    // The service gets the rows alone; bepId serves only to read the members back.
    co_await m_service->uyeleriKaydet(rows);
    uyeler = co_await m_service->uyeleriGetir(bepId);
}

QCoro::Task<> BepController::destekHizmetleriKaydet(qint64 bepId, QList<BepDestekHizmeti> rows)
{
    co_await m_service->destekHizmetleriKaydet(bepId, rows);
    destekHizmetleri = co_await m_service->destekHizmetleriGetir(bepId);
}

QCoro::Task<> BepController::sil(qint64 id)
{
    try {
        co_await m_service->sil(id);
    } catch (const std::exception &e) {
        logger().hata(kaynak, u"BEP silinemedi"_s, hataMetni(e), kat);
        // Leaves the list as it is and skips the success message.
        co_return;
    }
    // Removes the entry locally, without another query, so the filters are not applied again.
    bepler.update(
        [id](QList<Bep> &liste) { liste.removeIf([id](const Bep &b) { return b.id == id; }); });
    UserNotifier::info(u"Bilgi"_s, u"BEP silindi"_s);
}

} // namespace bep
