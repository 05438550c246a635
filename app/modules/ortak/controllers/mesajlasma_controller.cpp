#include "mesajlasma_controller.h"

#include "core/guarded.h"
#include "models/model_json.h"
#include "services/nv_cache.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
const QString kSohbet = QStringLiteral("sohbet");
// Marks a cached row that holds one of our own sends, not yet confirmed by a load.
constexpr const char *kGonderim = "_gonderim";
std::chrono::milliseconds g_listeAraligi = 12s;
std::chrono::milliseconds g_detayAraligi = 5s;

QString mesajTuru(qint64 sohbetId)
{
    return QStringLiteral("mesaj_") + QString::number(sohbetId);
}

qint64 satirId(const Json &row)
{
    return ModelJson::integer(row, "id");
}

QDateTime siralamaZamani(const Json &row)
{
    QString t = json::stringAt(row, "son_mesaj_tarihi");
    if (json::member(row, "son_mesaj_tarihi").is_null())
        t = json::stringAt(row, "updated_at");
    const QDateTime dt = ModelJson::isoDateTime(t);
    return dt.isValid() ? dt : QDateTime(QDate(1970, 1, 1), QTime(0, 0));
}

qint64 onayliImlec(const QList<Json> &rows)
{
    qint64 enBuyuk = 0;
    for (const Json &r : rows) {
        if (!json::toBool(json::member(r, kGonderim)))
            enBuyuk = std::max(enBuyuk, satirId(r));
    }
    return enBuyuk;
}
} // namespace

MesajlasmaController::MesajlasmaController()
{
    connect(&m_listeTimer, &QTimer::timeout, this, [this] { Guarded::start(sohbetleriYukle()); });
    connect(&m_detayTimer, &QTimer::timeout, this, [this] {
        if (aktifSohbetId() <= 0)
            return;
        auto self = sharedAs<MesajlasmaController>();
        Guarded::start([](std::shared_ptr<MesajlasmaController> c) -> QCoro::Task<> {
            co_await c->mesajlariYukle();
            co_await c->okunduIsaretle();
        }(self));
    });
}

QString MesajlasmaController::etiket(const QString &rol, qint64 id)
{
    return QStringLiteral("mesajlasma_%1_%2").arg(rol).arg(id);
}

void MesajlasmaController::setPollIntervalsForTests(std::chrono::milliseconds liste,
                                                    std::chrono::milliseconds detay)
{
    g_listeAraligi = liste;
    g_detayAraligi = detay;
}

void MesajlasmaController::init(qint64 id, std::optional<qint64> kurumId, const QString &rol)
{
    const bool degisti = rol != m_rol || id != m_id;
    m_rol = rol;
    m_id = id;
    m_kurumId = kurumId;
    if (!degisti)
        return;
    m_log.info(QStringLiteral("Mesajlaşma controller başlatıldı"),
               Json{{"rol", rol.toStdString()},
                    {"id", id},
                    {"kurum_id", kurumId ? Json(*kurumId) : Json(nullptr)}});
    sohbetler.set({});
    mesajlar.set({});
    aktifSohbetId = 0;
    m_imlec.clear();
    m_sohbetlerSirali = false;
    sohbetCachetenYukle();
    Guarded::start(sohbetleriYukle());
}

void MesajlasmaController::sohbetCachetenYukle()
{
    if (!kullaniciVar())
        return;
    const QList<Json> rows = NvCache::getList(kSohbet, m_rol, m_id);
    if (rows.isEmpty())
        return;
    QList<MesajSohbet> liste;
    liste.reserve(rows.size());
    for (const Json &r : rows)
        liste.append(MesajSohbet::fromJson(r));
    sohbetler = std::move(liste);
}

QCoro::Task<> MesajlasmaController::sohbetleriYukle()
{
    if (!kullaniciVar())
        co_return;
    auto self = sharedAs<MesajlasmaController>();
    const QString rol = m_rol;
    const qint64 id = m_id;
    yukleniyor = sohbetler->isEmpty();
    const auto since = NvCache::lastUpdatedAt(kSohbet, rol, id);
    const QList<Json> rows = co_await MesajlasmaApiService::sohbetlerRaw(id, rol, since);
    if (rol != m_rol || id != m_id) {
        if (!rows.isEmpty())
            NvCache::upsertMany(kSohbet, rol, id, rows);
        co_return;
    }
    // Nothing new and the list already shown in order: leave it as it is.
    if (rows.isEmpty() && m_sohbetlerSirali && !sohbetler->isEmpty()) {
        yukleniyor = false;
        co_return;
    }
    if (!rows.isEmpty())
        NvCache::upsertMany(kSohbet, rol, id, rows);
    QList<Json> cached = NvCache::getList(kSohbet, rol, id);
    if (!cached.isEmpty()) {
        QList<std::pair<QDateTime, Json>> sirali;
        sirali.reserve(cached.size());
        for (Json &r : cached)
            sirali.append({siralamaZamani(r), std::move(r)});
        std::stable_sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) {
            return a.first > b.first;
        });
        QList<MesajSohbet> liste;
        liste.reserve(sirali.size());
        for (const auto &[zaman, r] : sirali)
            liste.append(MesajSohbet::fromJson(r));
        sohbetler = std::move(liste);
        m_sohbetlerSirali = true;
    }
    yukleniyor = false;
}

QList<Mesaj> MesajlasmaController::mesajlarCachten(qint64 sohbetId)
{
    QList<Json> rows = NvCache::getList(mesajTuru(sohbetId), m_rol, m_id);
    m_imlec[sohbetId] = std::max(m_imlec.value(sohbetId), onayliImlec(rows));
    QList<Mesaj> liste;
    liste.reserve(rows.size());
    for (const Json &r : rows)
        liste.append(Mesaj::fromJson(r));
    std::stable_sort(
        liste.begin(), liste.end(), [](const Mesaj &a, const Mesaj &b) { return a.id < b.id; });
    return liste;
}

QCoro::Task<> MesajlasmaController::sohbetAc(qint64 sohbetId)
{
    auto self = sharedAs<MesajlasmaController>();
    aktifSohbetId = sohbetId;
    mesajlar = mesajlarCachten(sohbetId);
    co_await mesajlariYukle();
    if (aktifSohbetId() != sohbetId)
        co_return;
    co_await okunduIsaretle();
    if (aktifSohbetId() == sohbetId)
        detayPollingBaslat();
}

void MesajlasmaController::sohbetKapat()
{
    detayPollingDurdur();
    aktifSohbetId = 0;
    mesajlar.set({});
}

QCoro::Task<> MesajlasmaController::mesajlariYukle()
{
    const qint64 sohbetId = aktifSohbetId();
    if (sohbetId <= 0 || !kullaniciVar())
        co_return;
    auto self = sharedAs<MesajlasmaController>();
    const QString rol = m_rol;
    const qint64 id = m_id;
    const QString tur = mesajTuru(sohbetId);
    mesajlarYukleniyor = mesajlar->isEmpty();
    if (!m_imlec.contains(sohbetId))
        m_imlec[sohbetId] = onayliImlec(NvCache::getList(tur, rol, id));
    const qint64 imlec = m_imlec.value(sohbetId);
    QList<Json> rows = co_await MesajlasmaApiService::mesajlarRaw(
        id,
        imlec >= 1 ? 100 : 50,
        rol,
        imlec >= 1 ? std::optional<qint64>(imlec) : std::nullopt,
        sohbetId);
    if (rol != m_rol || id != m_id)
        co_return;
    const bool hala = aktifSohbetId() == sohbetId;
    if (!rows.isEmpty()) {
        qint64 enBuyuk = m_imlec.value(sohbetId);
        for (Json &r : rows) {
            r[kGonderim] = false;
            enBuyuk = std::max(enBuyuk, satirId(r));
        }
        NvCache::upsertMany(tur, rol, id, rows);
        m_imlec[sohbetId] = enBuyuk;
        // A late load of a conversation no longer open only feeds its cache.
        if (hala)
            mesajlar = mesajlarCachten(sohbetId);
    } else if (hala && mesajlar->isEmpty()) {
        mesajlar = mesajlarCachten(sohbetId);
    }
    if (hala)
        mesajlarYukleniyor = false;
}

QCoro::Task<> MesajlasmaController::okunduIsaretle()
{
    const qint64 sohbetId = aktifSohbetId();
    if (sohbetId <= 0 || !kullaniciVar())
        co_return;
    auto self = sharedAs<MesajlasmaController>();
    const std::optional<qint64> son
        = mesajlar->isEmpty() ? std::nullopt : std::optional<qint64>(mesajlar->last().id);
    const QString rol = m_rol;
    const qint64 id = m_id;
    co_await MesajlasmaApiService::okunduIsaretle(id, rol, sohbetId, son);
    if (rol != m_rol || id != m_id)
        co_return;
    const QList<MesajSohbet> &liste = sohbetler();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].id != sohbetId)
            continue;
        if (liste[i].okunmamis <= 0)
            break;
        sohbetler.update([&](QList<MesajSohbet> &l) { l[i].okunmamis = 0; });
        QList<Json> rows = NvCache::getList(kSohbet, m_rol, m_id);
        for (Json &r : rows) {
            if (satirId(r) == sohbetId || ModelJson::integer(r, "sohbet_id") == sohbetId) {
                r["okunmamis"] = 0;
                break;
            }
        }
        NvCache::setList(kSohbet, m_rol, m_id, rows);
        break;
    }
}

QCoro::Task<bool> MesajlasmaController::mesajGonder(Gonderim mesaj, std::optional<qint64> icin)
{
    const qint64 sohbetId = aktifSohbetId();
    if (sohbetId <= 0 || (icin && *icin != sohbetId))
        co_return false;
    auto self = sharedAs<MesajlasmaController>();
    const QString rol = m_rol;
    const qint64 id = m_id;
    const Json baglam{{"sohbet_id", sohbetId}, {"tip", mesajTipiAdi(mesaj.tip).toStdString()}};
    gonderiliyor = true;
    const std::optional<Mesaj> kayit
        = co_await MesajlasmaApiService::mesajGonder(rol, id, sohbetId, std::move(mesaj));
    gonderiliyor = false;
    if (!kayit) {
        m_log.warn(QStringLiteral("Mesaj gönderilemedi"), baglam);
        co_return false;
    }
    if (rol == m_rol && id == m_id) {
        Json row = kayit->toJsonForCache();
        row[kGonderim] = true;
        NvCache::upsert(mesajTuru(sohbetId), rol, id, row);
        if (aktifSohbetId() == sohbetId) {
            mesajlar.update([&](QList<Mesaj> &l) {
                if (std::none_of(
                        l.cbegin(), l.cend(), [&](const Mesaj &m) { return m.id == kayit->id; }))
                    l.append(*kayit);
            });
        }
    }
    m_log.info(QStringLiteral("Mesaj gönderildi"), baglam);
    Guarded::start(sohbetleriYukle());
    co_return true;
}

QCoro::Task<std::optional<Json>> MesajlasmaController::medyaYukle(QString dosyaYolu,
                                                                  QString tip,
                                                                  QString fileName,
                                                                  std::optional<qint64> icin)
{
    const qint64 sohbetId = aktifSohbetId();
    if (sohbetId <= 0 || (icin && *icin != sohbetId))
        co_return std::nullopt;
    auto self = sharedAs<MesajlasmaController>();
    co_return co_await MesajlasmaApiService::medyaYukle(
        fileName, dosyaYolu, m_id, m_rol, sohbetId, tip);
}

QCoro::Task<bool> MesajlasmaController::mesajSil(qint64 mesajId)
{
    auto self = sharedAs<MesajlasmaController>();
    const qint64 sohbetId = aktifSohbetId();
    const bool ok = co_await MesajlasmaApiService::mesajSil(m_id, mesajId, m_rol);
    if (!ok)
        co_return false;
    const QList<Mesaj> &liste = mesajlar();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].id == mesajId) {
            mesajlar.update([&](QList<Mesaj> &l) { l[i] = l[i].silinmis(); });
            break;
        }
    }
    if (sohbetId > 0 && kullaniciVar())
        NvCache::upsert(mesajTuru(sohbetId), m_rol, m_id, Json{{"id", mesajId}, {"silindi", 1}});
    co_return true;
}

QCoro::Task<bool> MesajlasmaController::sohbetSil(qint64 sohbetId)
{
    auto self = sharedAs<MesajlasmaController>();
    const bool ok = co_await MesajlasmaApiService::sohbetSil(m_id, m_rol, sohbetId);
    if (!ok) {
        m_log.warn(QStringLiteral("Sohbet silme başarısız"), Json{{"sohbet_id", sohbetId}});
        co_return false;
    }
    sohbetler.update([&](QList<MesajSohbet> &l) {
        l.removeIf([&](const MesajSohbet &s) { return s.id == sohbetId; });
    });
    if (kullaniciVar()) {
        NvCache::removeItem(kSohbet, m_rol, m_id, sohbetId);
        NvCache::clear(mesajTuru(sohbetId), m_rol, m_id);
    }
    m_imlec.remove(sohbetId);
    m_log.info(QStringLiteral("Sohbet silindi"), Json{{"sohbet_id", sohbetId}});
    co_return true;
}

QCoro::Task<std::optional<qint64>> MesajlasmaController::sohbetBaslatVeAc(qint64 hedefId,
                                                                          QString hedefRol)
{
    auto self = sharedAs<MesajlasmaController>();
    const std::optional<qint64> sohbetId
        = co_await MesajlasmaApiService::sohbetBaslat(hedefId, hedefRol, m_id, m_rol);
    if (!sohbetId)
        co_return std::nullopt;
    co_await sohbetleriYukle();
    co_await sohbetAc(*sohbetId);
    co_return sohbetId;
}

QCoro::Task<> MesajlasmaController::kisiAra(QString q)
{
    auto self = sharedAs<MesajlasmaController>();
    const quint64 no = ++m_aramaNo;
    araniyor = true;
    QList<MesajKullanici> sonuc = co_await MesajlasmaApiService::kisiAra(m_id, m_kurumId, m_rol, q);
    // A search overtaken by a newer one leaves the newer one's results.
    if (no != m_aramaNo)
        co_return;
    aramaSonuclari = std::move(sonuc);
    araniyor = false;
}

std::optional<MesajSohbet> MesajlasmaController::sohbet(qint64 sohbetId) const
{
    for (const MesajSohbet &s : sohbetler()) {
        if (s.id == sohbetId)
            return s;
    }
    return std::nullopt;
}

void MesajlasmaController::listePollingBaslat()
{
    ++m_listeIzleyen;
    if (!m_listeTimer.isActive())
        m_listeTimer.start(g_listeAraligi);
}

void MesajlasmaController::listePollingDurdur()
{
    // A page that goes while another still shows the list leaves its poll running.
    if (m_listeIzleyen > 0)
        --m_listeIzleyen;
    if (m_listeIzleyen == 0)
        m_listeTimer.stop();
}

void MesajlasmaController::detayPollingBaslat()
{
    m_detayTimer.start(g_detayAraligi);
}

void MesajlasmaController::detayPollingDurdur()
{
    m_detayTimer.stop();
}

void MesajlasmaController::onClose()
{
    m_listeTimer.stop();
    m_detayTimer.stop();
}
