/*
 * Loads the lists and counters of the admin home and sends the administrator's decisions and
 * status switches. Each fetch takes a new number from its own counter, awaits the service and
 * stores the reply only if its number is still the newest and the controller is open. Actions mark
 * their target as being processed before they suspend, which stops a second request for the same
 * target, and reload the affected data after success. Without a signed-in administrator, fetches
 * return at once and actions give false.
 */
#include "admin_dashboard_controller.h"

#include "admin_auth_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "services/api_services/admin_api_service.h"

#include <algorithm>

namespace {
// These two codes are sent to the service as the decision, and karar() also compares against
// kOnaylandi to choose its texts.
const QString kOnaylandi = QStringLiteral("onaylandi");
const QString kReddedildi = QStringLiteral("reddedildi");
const QString kDashboardHata = QStringLiteral("Hata");

// The table is part of the key because an id alone may occur in several tables: id 12 gives
// "ogretmenler:12" and "veliler:12", which do not block each other.
QString kullaniciAnahtari(qint64 id, const QString &tablo)
{
    return tablo + u':' + QString::number(id);
}
} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const QList<AdminDashboardController::RolSecenegi> &AdminDashboardController::roller()
{
    static const QList<RolSecenegi> list{
        {QStringLiteral("danisman"), QStringLiteral("Danışman"), QStringLiteral("danismanlar")},
        {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen"), QStringLiteral("ogretmenler")},
        {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), QStringLiteral("ogrenciler")},
        {QStringLiteral("veli"), QStringLiteral("Veli"), QStringLiteral("veliler")},
    };
    return list;
}

// Also serves as the test for a known role: callers treat an empty result as a reason to do
// nothing.
QString AdminDashboardController::tabloAdi(const QString &rol)
{
    for (const RolSecenegi &r : roller()) {
        if (r.key == rol)
            return r.tablo;
    }
    return {};
}

qint64 AdminDashboardController::sayac(const Json &value)
{
    return ModelJson::safeInt(value);
}

AdminDashboardController::AdminDashboardController()
    : m_log(QStringLiteral("AdminDashboard"))
{}

// The session controller removes this object when its session is cleared, so the next
// administrator starts with a fresh one and sees no rows from the former.
std::shared_ptr<AdminDashboardController> AdminDashboardController::bul()
{
    return Di::instance().findOrPut<AdminDashboardController>([] {
        auto c = makeController<AdminDashboardController>();
        c->init();
        return c;
    });
}

void AdminDashboardController::onInit()
{
    Controller::onInit();
    // The three loads are started without waiting for one another; separate counters and flags
    // keep them independent. They call shared_from_this(), so they could not be started from the
    // constructor, when no shared pointer owns the object yet.
    Guarded::start(fetchDashboardStats());
    Guarded::start(fetchBekleyenDanismanlar());
    Guarded::start(fetchBekleyenUzmanliklar());
}

qint64 AdminDashboardController::adminId()
{
    const std::optional<AdminModel> admin = AdminAuthController::signedInAdmin();
    // Real ids are positive, so 0 fails the "adminId() <= 0" test at the start of each request.
    return admin ? admin->id : 0;
}

// No value means "keep what is shown", while an empty list means "there are none". Elements that
// are not objects are skipped, so [{"id":1}, null, 5] gives one row.
std::optional<AdminDashboardController::Rows>
AdminDashboardController::rowsOf(const ApiResponse &response)
{
    const Json &list = response.payload();
    if (!response.success || !list.is_array())
        return std::nullopt;
    Rows rows;
    rows.reserve(qsizetype(list.size()));
    for (const Json &row : list) {
        if (row.is_object())
            rows.append(row);
    }
    return rows;
}

QCoro::Task<> AdminDashboardController::fetchDashboardStats()
{
    if (adminId() <= 0)
        co_return;
    auto self = shared_from_this();
    // Two overlapping calls take, say, 1 and 2. When reply 1 arrives the counter stands at 2, so
    // it is dropped and also leaves the loading flag alone, because call 2 is still responsible
    // for it.
    const quint64 token = ++m_statsToken;
    isLoadingStats = true;
    const ApiResponse response = co_await AdminApiService::adminDashboardStats();
    if (isClosed() || token != m_statsToken)
        co_return;
    isLoadingStats = false;
    const Json &data = response.payload();
    if (!response.success || !data.is_object())
        co_return;
    // The map is built anew and then swapped in whole, so a counter the service no longer sends
    // disappears instead of keeping its old number.
    QMap<QString, qint64> counters;
    for (auto it = data.begin(); it != data.end(); ++it)
        counters.insert(QString::fromStdString(it.key()), sayac(it.value()));
    stats = std::move(counters);
}

qint64 AdminDashboardController::getStat(const QString &key) const
{
    // A key that was never received reads as 0, the same as a real count of zero or statistics not
    // yet loaded.
    return stats().value(key, 0);
}

QCoro::Task<> AdminDashboardController::fetchBekleyenDanismanlar()
{
    if (adminId() <= 0)
        co_return;
    auto self = shared_from_this();
    const quint64 token = ++m_danismanToken;
    isLoadingDanismanlar = true;
    const ApiResponse response = co_await AdminApiService::adminBekleyenDanismanlar();
    if (isClosed() || token != m_danismanToken)
        co_return;
    isLoadingDanismanlar = false;
    // On failure the old rows stay visible; only a valid list replaces them.
    if (std::optional<Rows> rows = rowsOf(response))
        bekleyenDanismanlar = std::move(*rows);
}

QCoro::Task<> AdminDashboardController::fetchBekleyenUzmanliklar()
{
    if (adminId() <= 0)
        co_return;
    auto self = shared_from_this();
    const quint64 token = ++m_uzmanlikToken;
    isLoadingUzmanliklar = true;
    const ApiResponse response = co_await AdminApiService::adminBekleyenUzmanliklar();
    if (isClosed() || token != m_uzmanlikToken)
        co_return;
    isLoadingUzmanliklar = false;
    if (std::optional<Rows> rows = rowsOf(response))
        bekleyenUzmanliklar = std::move(*rows);
}

QCoro::Task<> AdminDashboardController::yenile()
{
    auto self = shared_from_this();
    // The fetches report no result, so an unsuccessful reply to one does not keep the next from
    // running.
    co_await fetchDashboardStats();
    co_await fetchBekleyenDanismanlar();
    co_await fetchBekleyenUzmanliklar();
}

QCoro::Task<bool> AdminDashboardController::approveDanisman(qint64 id, QString note)
{
    // Returns the task of karar() directly, without a coroutine of its own; the note is moved
    // along because karar() takes its arguments by value and keeps them while suspended.
    return karar(Tur::danisman, id, kOnaylandi, std::move(note));
}

QCoro::Task<bool> AdminDashboardController::rejectDanisman(qint64 id, QString note)
{
    return karar(Tur::danisman, id, kReddedildi, std::move(note));
}

QCoro::Task<bool> AdminDashboardController::approveUzmanlik(qint64 id, QString note)
{
    return karar(Tur::uzmanlik, id, kOnaylandi, std::move(note));
}

QCoro::Task<bool> AdminDashboardController::rejectUzmanlik(qint64 id, QString note)
{
    return karar(Tur::uzmanlik, id, kReddedildi, std::move(note));
}

// Handles approval and refusal for both kinds, with tur choosing the service call, the id set and
// the texts. The id is blocked before the request, released if the service refuses, and kept
// blocked after success.
QCoro::Task<bool> AdminDashboardController::karar(Tur tur, qint64 id, QString durum, QString note)
{
    // Each kind has its own set, so counsellor 4 and expertise application 4 can be decided at the
    // same time.
    Rx<QSet<qint64>> &islenen = tur == Tur::danisman ? islenenDanismanlar : islenenUzmanliklar;
    if (adminId() <= 0 || id <= 0 || islenen().contains(id))
        co_return false;
    auto self = shared_from_this();
    // Must happen before the first co_await: a second click during the request then finds the id
    // and returns false without sending anything.
    islenen.update([id](QSet<qint64> &ids) { ids.insert(id); });
    const bool danisman = tur == Tur::danisman;
    ApiResponse response;
    if (danisman)
        response = co_await AdminApiService::adminDanismanOnayla(id, durum, note);
    else
        response = co_await AdminApiService::adminUzmanlikOnayla(id, durum, note);
    // The controller was closed during the request, so no message is shown and nothing is
    // reloaded; false here does not mean that the service refused.
    if (isClosed())
        co_return false;
    const bool onay = durum == kOnaylandi;
    const std::string idKey = danisman ? "danisman_id" : "uzmanlik_id";
    if (!response.success) {
        // Not decided: the buttons come back.
        islenen.update([id](QSet<qint64> &ids) { ids.remove(id); });
        const QString warn = danisman ? (onay ? QStringLiteral("Danışman onayı başarısız")
                                              : QStringLiteral("Danışman ret işlemi başarısız"))
                                      : (onay ? QStringLiteral("Uzmanlık onayı başarısız")
                                              : QStringLiteral("Uzmanlık ret işlemi başarısız"));
        m_log.warn(warn, Json{{idKey, id}, {"mesaj", response.message.toStdString()}});
        RoleAuthController::showError(kDashboardHata, response.message);
        co_return false;
    }
    const QString info = danisman ? (onay ? QStringLiteral("Danışman onaylandı")
                                          : QStringLiteral("Danışman reddedildi"))
                                  : (onay ? QStringLiteral("Uzmanlık onaylandı")
                                          : QStringLiteral("Uzmanlık reddedildi"));
    // The id deliberately stays in the set on this path, so a decided entry cannot be sent again
    // even if the reload below fails and its row is still listed.
    m_log.info(info, Json{{idKey, id}, {"not", note.toStdString()}});
    const QString message = danisman ? (onay ? QStringLiteral("Danışman profili onaylandı")
                                             : QStringLiteral("Danışman profili reddedildi"))
                                     : (onay ? QStringLiteral("Uzmanlık sertifikası onaylandı")
                                             : QStringLiteral("Uzmanlık sertifikası reddedildi"));
    RoleAuthController::showSuccess(
        onay ? QStringLiteral("Onaylandı ✅") : QStringLiteral("Reddedildi"), message);
    if (danisman)
        co_await fetchBekleyenDanismanlar();
    else
        co_await fetchBekleyenUzmanliklar();
    // Runs after the pending list, since a decision can change the counters as well.
    co_await fetchDashboardStats();
    // The management list shows the decided status, not stale buttons.
    if (danisman && m_tumLoaded && !isClosed())
        co_await fetchTumDanismanlar();
    co_return true;
}

QCoro::Task<> AdminDashboardController::fetchTumDanismanlar()
{
    return fetchTumDanismanlar(danismanFiltre());
}

// The code is taken by value because a coroutine keeps its parameters across suspension; a
// reference could outlive the caller's string.
QCoro::Task<> AdminDashboardController::fetchTumDanismanlar(QString code)
{
    if (adminId() <= 0)
        co_return;
    auto self = shared_from_this();
    const quint64 token = ++m_tumToken;
    isLoadingTumDanismanlar = true;
    const ApiResponse response = co_await AdminApiService::adminTumDanismanlar(code);
    if (isClosed() || token != m_tumToken)
        co_return;
    isLoadingTumDanismanlar = false;
    if (std::optional<Rows> rows = rowsOf(response)) {
        // Set only by a successful load, so karar() does not request the full list when it has
        // never been loaded.
        m_tumLoaded = true;
        tumDanismanlar = std::move(*rows);
    }
}

void AdminDashboardController::changeDanismanFiltre(const QString &code)
{
    // Stored before the fetch, so that a later reload without an argument, such as the one after a
    // decision, uses the same filter.
    danismanFiltre = code;
    Guarded::start(fetchTumDanismanlar(code));
}

QCoro::Task<> AdminDashboardController::fetchKullanicilar()
{
    return fetchKullanicilar(seciliRol());
}

QCoro::Task<> AdminDashboardController::fetchKullanicilar(QString key)
{
    // An unknown role key ends here, before the token or the loading flag is touched, so a load
    // already under way is not disturbed.
    if (adminId() <= 0 || tabloAdi(key).isEmpty())
        co_return;
    auto self = shared_from_this();
    const QString arama = aramaMetni().trimmed();
    const quint64 token = ++m_kullaniciToken;
    isLoadingKullanicilar = true;
    const ApiResponse response = co_await AdminApiService::adminKullanicilar(key, arama);
    // A late reply for a role or search asked before the newest is dropped.
    if (isClosed() || token != m_kullaniciToken)
        co_return;
    isLoadingKullanicilar = false;
    if (std::optional<Rows> rows = rowsOf(response)) {
        // The role changes only together with its rows. While a switch from "ogretmen" to "veli"
        // is loading, seciliRol already says "veli", but the visible rows still belong to
        // "ogretmen", and this field says so.
        kullanicilarRol = key;
        kullanicilar = std::move(*rows);
    }
}

void AdminDashboardController::searchKullanicilar(const QString &text)
{
    // Must be stored first, because the fetch reads the search text from this field, not from an
    // argument.
    aramaMetni = text;
    Guarded::start(fetchKullanicilar());
}

void AdminDashboardController::changeRol(const QString &key)
{
    if (tabloAdi(key).isEmpty())
        return;
    seciliRol = key;
    Guarded::start(fetchKullanicilar(key));
}

bool AdminDashboardController::isIslenenKullanici(qint64 id, const QString &tablo) const
{
    return islenenKullanicilar().contains(kullaniciAnahtari(id, tablo));
}

// Refuses unless the user is among the loaded rows and the table fits the role they were loaded
// for. With "ogretmen" rows shown, id 12 with "veliler" returns false, even if a teacher 12 is
// listed.
QCoro::Task<bool>
AdminDashboardController::toggleKullaniciDurum(qint64 id, QString tablo, bool aktif)
{
    // Only a shown row of the loaded role's table is switched.
    const bool shown
        = std::any_of(kullanicilar().cbegin(), kullanicilar().cend(), [id](const Json &r) {
              return ModelJson::safeInt(json::member(r, "id")) == id;
          });
    const QString key = kullaniciAnahtari(id, tablo);
    if (adminId() <= 0 || id <= 0 || !shown || tablo != tabloAdi(kullanicilarRol())
        || islenenKullanicilar().contains(key))
        co_return false;
    auto self = shared_from_this();
    islenenKullanicilar.update([&key](QSet<QString> &keys) { keys.insert(key); });
    const ApiResponse response = co_await AdminApiService::adminKullaniciDurum(id, tablo, aktif);
    if (isClosed())
        co_return false;
    // Released on success and failure alike, unlike a decision in karar(), because a user may be
    // switched on and off repeatedly.
    islenenKullanicilar.update([&key](QSet<QString> &keys) { keys.remove(key); });
    if (!response.success) {
        m_log.warn(QStringLiteral("Kullanıcı durumu güncellenemedi"),
                   Json{{"tablo", tablo.toStdString()},
                        {"id", id},
                        {"mesaj", response.message.toStdString()}});
        RoleAuthController::showError(kDashboardHata, response.message);
        co_return false;
    }
    m_log.info(QStringLiteral("Kullanıcı durumu güncellendi"),
               Json{{"tablo", tablo.toStdString()}, {"id", id}, {"aktif", aktif}});
    RoleAuthController::showSuccess(aktif ? QStringLiteral("Aktif Edildi")
                                          : QStringLiteral("Pasif Edildi"),
                                    QStringLiteral("Kullanıcı durumu güncellendi"));
    // Reloads the role selected now, which may differ from the switched user's if the
    // administrator changed it during the request.
    co_await fetchKullanicilar();
    co_return true;
}
