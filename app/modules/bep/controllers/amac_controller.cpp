/*
 * Drives a three-level selection: a level gives lessons, a lesson its long-term goals, and a
 * long-term goal its short-term ones. Choosing something stores the selection and loads the list
 * below it, while lists and selections further down are cleared so that they do not belong to an
 * old choice. Adding and deleting write through the service first and then load the affected list
 * again. Failures are caught and logged only while loading lessons; in the other methods an
 * exception passes to whoever awaits them.
 */
#include "amac_controller.h"

#include "core/guarded.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/services/amac_service.h"

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Clears the flag however the scope is left.
struct BayrakKoruyucu
{
    // Lives in the coroutine frame, so the flag stays set across each co_await and is cleared on a
    // return or an exception alike.
    explicit BayrakKoruyucu(Rx<bool> &b)
        : bayrak(b)
    {
        bayrak = true;
    }
    ~BayrakKoruyucu() { bayrak = false; }
    Rx<bool> &bayrak;
};
} // namespace

AmacController::AmacController(std::shared_ptr<AmacService> service)
    : m_service(std::move(service))
{}

void AmacController::onInit()
{
    Guarded::start(derslerYukle());
    // Lessons are loaded again each time the database reports ready, in addition to the first
    // attempt above.
    connect(AppDatabase::instance().get(), &AppDatabase::hazir, this, [this] {
        Guarded::start(derslerYukle());
    });
}

QCoro::Task<> AmacController::derslerYukle()
{
    BayrakKoruyucu bayrak(yukleniyor);
    try {
        // Assigned only after the service has answered; on an exception the earlier lessons stay
        // in place.
        dersler = co_await m_service->dersler(kademe());
        logger().info(u"AmacController"_s,
                      QString::number(dersler().size()) + u" ders yüklendi (" + kademe::etiket(kademe()) + u')',
                      LogKategori::controller);
    } catch (const std::exception &e) {
        logger().hata(u"AmacController"_s, u"Dersler yüklenemedi"_s, hataMetni(e), LogKategori::controller);
    }
}

QCoro::Task<> AmacController::kademeDegistir(Kademe yeni)
{
    // Choosing the current level again keeps the selection and loads nothing.
    if (yeni == kademe())
        co_return;
    kademe = yeni;
    seciliDers = std::nullopt;
    seciliUzun = std::nullopt;
    uzunlar.set({});
    kisalar.set({});
    co_await derslerYukle();
}

QCoro::Task<> AmacController::dersSec(Ders ders)
{
    // The selection has to be set before uzunlariYukle(), which takes the lesson id from it.
    seciliDers = ders;
    seciliUzun = std::nullopt;
    kisalar.set({});
    co_await uzunlariYukle();
}

QCoro::Task<> AmacController::uzunlariYukle()
{
    // Both the selection and its id are optional, and both are checked before the double
    // dereference below.
    if (!seciliDers() || !seciliDers()->id)
        co_return;
    BayrakKoruyucu bayrak(yukleniyor);
    uzunlar = co_await m_service->uzunlar(*seciliDers()->id);
}

QCoro::Task<> AmacController::uzunSec(UzunDonemAmac amac)
{
    seciliUzun = amac;
    co_await kisalariYukle();
}

QCoro::Task<> AmacController::kisalariYukle()
{
    if (!seciliUzun() || !seciliUzun()->id)
        co_return;
    BayrakKoruyucu bayrak(yukleniyor);
    kisalar = co_await m_service->kisalar(*seciliUzun()->id);
}

QCoro::Task<> AmacController::dersEkle(QString ad)
{
    // "  Matematik " is stored as "Matematik", and a name of blanks alone is not stored.
    const QString temiz = ad.trimmed();
    if (temiz.isEmpty())
        co_return;
    Ders ders;
    ders.ad = temiz;
    ders.kademe = kademe();
    ders.sira = 0;
    co_await m_service->dersEkle(ders);
    co_await derslerYukle();
}

QCoro::Task<> AmacController::uzunEkle(QString metin)
{
    const QString temiz = metin.trimmed();
    // A new goal needs a selected lesson with an id, as that id links the two.
    if (!seciliDers() || !seciliDers()->id || temiz.isEmpty())
        co_return;
    UzunDonemAmac amac;
    amac.dersId = *seciliDers()->id;
    amac.metin = temiz;
    co_await m_service->uzunEkle(amac);
    co_await uzunlariYukle();
}

QCoro::Task<> AmacController::kisaEkle(QString metin)
{
    const QString temiz = metin.trimmed();
    if (!seciliUzun() || !seciliUzun()->id || temiz.isEmpty())
        co_return;
    KisaDonemAmac amac;
    amac.uzunDonemId = *seciliUzun()->id;
    amac.metin = temiz;
    co_await m_service->kisaEkle(amac);
    co_await kisalariYukle();
}

QCoro::Task<> AmacController::dersSilFn(qint64 id)
{
    co_await m_service->dersSil(id);
    // Done after the deletion, so an exception there leaves the selection untouched. Deleting a
    // lesson other than the selected one keeps the goals on display.
    if (seciliDers() && seciliDers()->id == id) {
        seciliDers = std::nullopt;
        seciliUzun = std::nullopt;
        uzunlar.set({});
        kisalar.set({});
    }
    co_await derslerYukle();
}

QCoro::Task<> AmacController::uzunSilFn(qint64 id)
{
    co_await m_service->uzunSil(id);
    if (seciliUzun() && seciliUzun()->id == id) {
        seciliUzun = std::nullopt;
        kisalar.set({});
    }
    // Reloads for the lesson still selected; with none selected this does nothing.
    co_await uzunlariYukle();
}

QCoro::Task<> AmacController::kisaSilFn(qint64 id)
{
    co_await m_service->kisaSil(id);
    co_await kisalariYukle();
}

} // namespace bep
