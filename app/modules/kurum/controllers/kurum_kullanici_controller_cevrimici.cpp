// The online poll: every 30 s the lists on screen take the accounts'
// online flags and last sign-ins afresh.
#include "kurum_kullanici_controller.h"

#include "core/guarded.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"

#include <QTimer>

namespace {
// Updates is_online and son_giris of the rows found in `fresh`; true when one changed.
bool applyOnlineFlags(KurumKullaniciController::Rows &rows, const QHash<qint64, Json> &fresh)
{
    bool changed = false;
    for (Json &row : rows) {
        const std::optional<qint64> id = KurumKullaniciController::integerId(row);
        if (!id || !fresh.contains(*id))
            continue;
        const Json &f = fresh[*id];
        const Json &online = json::member(f, "is_online");
        const Json &seen = json::member(f, "son_giris");
        if (json::member(row, "is_online") != online || json::member(row, "son_giris") != seen) {
            row["is_online"] = online;
            row["son_giris"] = seen;
            changed = true;
        }
    }
    return changed;
}

QHash<qint64, Json> indexOnlineRowsById(const Json &list)
{
    QHash<qint64, Json> index;
    for (const Json &element : list) {
        if (!element.is_object())
            continue;
        if (const std::optional<qint64> id = KurumKullaniciController::integerId(element))
            index.insert(*id, element);
    }
    return index;
}
} // namespace

void KurumKullaniciController::startOnlinePolling(const QObject *viewer)
{
    if (!viewer || m_viewers.contains(viewer))
        return;
    m_viewers.insert(viewer);
    connect(viewer, &QObject::destroyed, this, [this, viewer] { stopOnlinePolling(viewer); });
    updatePollTimer();
}

void KurumKullaniciController::stopOnlinePolling(const QObject *viewer)
{
    if (!m_viewers.remove(viewer))
        return;
    disconnect(viewer, &QObject::destroyed, this, nullptr);
    // A list hidden for another (a tab change) leaves the poll running: it
    // stops only when no list is shown after this turn, and a restart is
    // what refreshes at once.
    QTimer::singleShot(0, this, [this] { updatePollTimer(); });
}

void KurumKullaniciController::updatePollTimer()
{
    if (!m_pollTimer)
        return;
    const bool wanted = !m_viewers.isEmpty() && kurumId() > 0 && !isClosed();
    if (wanted && !m_pollTimer->isActive()) {
        m_pollTimer->start();
        Guarded::start(refreshOnlineDurumlar());
    } else if (!wanted) {
        m_pollTimer->stop();
    }
}

bool KurumKullaniciController::isPolling() const
{
    return m_pollTimer && m_pollTimer->isActive();
}

void KurumKullaniciController::setPollInterval(std::chrono::milliseconds interval)
{
    if (m_pollTimer)
        m_pollTimer->setInterval(interval);
}

QCoro::Task<> KurumKullaniciController::refreshRole(qint64 id, QString rol)
{
    if (rolListesi(rol)->isEmpty())
        co_return;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    const ApiResponse r = co_await KurumApiService::kurumKullanicilari(id, rol);
    if (generation != m_generation || !r.success || !r.payload().is_array())
        co_return;
    const QHash<qint64, Json> fresh = indexOnlineRowsById(r.payload());
    Rows rows = rolListesi(rol)();
    if (applyOnlineFlags(rows, fresh))
        rolListesi(rol) = rows;
}

QCoro::Task<> KurumKullaniciController::refreshOnlineDurumlar()
{
    const qint64 id = kurumId();
    if (id <= 0 || m_polling)
        co_return;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    m_polling = true;
    if (!ogrenciler->isEmpty()) {
        const ApiResponse r = co_await KurumEgitimApiService::kurumOgrenciOnlineDurumlar(id);
        if (generation == m_generation && r.success && r.payload().is_array()) {
            const QHash<qint64, Json> fresh = indexOnlineRowsById(r.payload());
            // The rows as they are now: a load may have replaced them meanwhile.
            Rows rows = ogrenciler();
            if (applyOnlineFlags(rows, fresh))
                ogrenciler = rows;
        }
    }
    for (const QString &rol : {kVeli, kOgretmen, kDanisman}) {
        if (generation != m_generation)
            break;
        co_await refreshRole(id, rol);
    }
    m_polling = false;
}
