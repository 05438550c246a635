/*
 * Keeps the inbox state current through two timers and single requests. The conversation timer
 * starts in onInit and refreshes the list and the unread total; the message timer starts only when
 * openSohbet picks a party, and then appends what came after the last known message. Each request
 * first asks currentUserId and does nothing while nobody is signed in. A failed reply leaves the
 * previous data in place.
 */
#include "danisman_mesaj_controller.h"

#include "core/di.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "services/api_services/api_records.h"
#include "services/api_services/danisman_api_service.h"

namespace {
// Read by the constructor, so a change reaches only controllers made afterwards.
std::chrono::milliseconds g_konusmaInterval{10000};
std::chrono::milliseconds g_sohbetInterval{4000};
} // namespace

void DanismanMesajController::setPollIntervalsForTests(std::chrono::milliseconds konusma,
                                                       std::chrono::milliseconds sohbet)
{
    g_konusmaInterval = konusma;
    g_sohbetInterval = sohbet;
}

DanismanMesajController::DanismanMesajController()
    : authController(Di::instance().find<DanismanAuthController>())
{
    m_konusmaPoll.setInterval(g_konusmaInterval);
    m_sohbetPoll.setInterval(g_sohbetInterval);
    // The returned tasks are dropped: a QCoro task starts at once and runs on without its owner.
    connect(&m_konusmaPoll, &QTimer::timeout, this, [this] {
        fetchKonusmalar();
        fetchOkunmamisSayisi();
    });
    connect(&m_sohbetPoll, &QTimer::timeout, this, [this] { pollNewMessages(); });
}

void DanismanMesajController::onInit()
{
    // The timer first fires after a full interval, so the first load is requested here.
    fetchKonusmalar();
    fetchOkunmamisSayisi();
    m_konusmaPoll.start();
}

void DanismanMesajController::onClose()
{
    m_sohbetPoll.stop();
    m_konusmaPoll.stop();
}

qint64 DanismanMesajController::currentUserId() const
{
    // 0 stands for nobody signed in; callers return on it before they send anything.
    if (!authController || !authController->currentUser().has_value())
        return 0;
    return authController->currentUser()->id;
}

QCoro::Task<> DanismanMesajController::fetchKonusmalar()
{
    const qint64 id = currentUserId();
    if (id == 0)
        co_return;
    // Holds a reference to this controller across the co_await, since members are written after
    // it.
    auto self = sharedAs<DanismanMesajController>();
    isKonusmaLoading = true;
    const ApiResponse response = co_await DanismanApiService::danismanMesajKonusmalar(id);
    // Cleared before the checks, so a failed reply cannot leave the loading flag set.
    isKonusmaLoading = false;
    if (!response.success || !response.payload().is_array())
        co_return;
    QList<DanismanKonusmaModel> rows;
    // Rows with 2, 0 and 3 unread give a total of 5.
    qint64 unread = 0;
    for (const Json &row : ApiRecords::objectsIn(response.payload(), "konusmalar")) {
        rows.append(DanismanKonusmaModel::fromJson(row));
        unread += rows.last().okunmamisSayisi;
    }
    konusmalar = rows;
    okunmamisSayisi = unread;
}

QCoro::Task<> DanismanMesajController::fetchOkunmamisSayisi()
{
    const qint64 id = currentUserId();
    if (id == 0)
        co_return;
    auto self = sharedAs<DanismanMesajController>();
    const ApiResponse response = co_await DanismanApiService::danismanMesajOkunmamisSayisi(id);
    if (!response.success || response.payload().is_null())
        co_return;
    const Json &count = json::member(response.payload(), "okunmamis_sayisi");
    // A null count means none unread; another type, such as a text or a fraction, leaves the last
    // count standing.
    if (count.is_number_integer())
        okunmamisSayisi = count.get<qint64>();
    else if (count.is_null())
        okunmamisSayisi = 0;
}

void DanismanMesajController::openSohbet(const QString &ad,
                                         const QString &foto,
                                         qint64 id,
                                         bool online)
{
    // Set before fetchMesajlar is called, which reads the party from here.
    karsiTarafId = id;
    karsiTarafAd = ad;
    karsiTarafFoto = foto;
    karsiTarafOnline = online;
    // Also returns the poll's cursor to 0, so an id from the previous party is not used for this
    // one.
    mesajlar = QList<DanismanMesajModel>();
    fetchMesajlar();
    m_sohbetPoll.stop();
    m_sohbetPoll.start();
}

QCoro::Task<> DanismanMesajController::fetchMesajlar()
{
    const qint64 id = currentUserId();
    const qint64 other = karsiTarafId();
    if (id == 0 || other == 0)
        co_return;
    auto self = sharedAs<DanismanMesajController>();
    isMesajLoading = true;
    const ApiResponse response = co_await DanismanApiService::danismanMesajlar(id, other);
    isMesajLoading = false;
    if (!response.success || !response.payload().is_array())
        co_return;
    QList<DanismanMesajModel> rows;
    for (const Json &row : ApiRecords::objectsIn(response.payload(), "mesajlar"))
        rows.append(DanismanMesajModel::fromJson(row));
    mesajlar = rows;
}

QCoro::Task<> DanismanMesajController::pollNewMessages()
{
    const qint64 id = currentUserId();
    const qint64 other = karsiTarafId();
    if (id == 0 || other == 0)
        co_return;
    auto self = sharedAs<DanismanMesajController>();
    // Rows with ids 4, 7 and 9 ask with 9; an empty list asks with 0. The last row supplies the
    // cursor, so the order of the rows matters.
    const qint64 cursor = mesajlar().isEmpty() ? 0 : mesajlar().last().id;
    const ApiResponse response = co_await DanismanApiService::danismanMesajlar(id, other, cursor);
    // A reply for a party no longer open is dropped.
    if (!response.success || !response.payload().is_array() || response.payload().empty()
        || karsiTarafId() != other)
        co_return;
    mesajlar.update([&](QList<DanismanMesajModel> &rows) {
        for (const Json &row : ApiRecords::objectsIn(response.payload(), "mesajlar"))
            rows.append(DanismanMesajModel::fromJson(row));
    });
}
