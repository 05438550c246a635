/*
 * Turns wall-clock time between marks into a total of watched seconds and sends that total to the
 * academy service. say() moves time from the mark m_sonSayim into izlenenSaniye; the heartbeat,
 * pausing, resuming and closing call it before they report, so each report includes the latest
 * seconds. Reports pass through gonder, which holds them while the known total is awaited and
 * otherwise hands them to a shared queue. Once the object is closed, starting, pausing, resuming
 * and ticking do nothing.
 */
#include "akademi_izleme_sayaci.h"

#include "core/clock.h"
#include "services/api_services/akademi_api_service.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {
constexpr std::chrono::milliseconds kVarsayilanAralik{15000};
std::chrono::milliseconds g_aralik = kVarsayilanAralik;
} // namespace

AkademiIzlemeSayaci::AkademiIzlemeSayaci(Icerik icerik, OgrenciId ogrenciId, QObject *parent)
    : QObject(parent)
    , izlenenSaniye(std::max<qint64>(0, icerik.izlenenSaniye))
    , tamamlandi(icerik.tamamlandi)
    , m_icerik(icerik)
    , m_ogrenciId(std::move(ogrenciId))
{
    // The interval is read once here, so a later setHeartbeatAraligi affects only counters created
    // after it.
    m_heartbeat.setInterval(g_aralik);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { tick(); });
}

AkademiIzlemeSayaci::~AkademiIzlemeSayaci()
{
    if (!m_kapandi)
        kapat();
}

std::chrono::milliseconds AkademiIzlemeSayaci::heartbeatAraligi()
{
    return g_aralik;
}

void AkademiIzlemeSayaci::setHeartbeatAraligi(std::chrono::milliseconds aralik)
{
    g_aralik = aralik.count() > 0 ? aralik : kVarsayilanAralik;
}

double AkademiIzlemeSayaci::ilerleme() const
{
    // Without a known duration there is no ratio, so the bar is either empty or full.
    if (m_icerik.sureSaniye < 1)
        return tamamlandi() ? 1.0 : 0.0;
    return std::clamp(double(izlenenSaniye()) / double(m_icerik.sureSaniye), 0.0, 1.0);
}

void AkademiIzlemeSayaci::basla()
{
    if (m_kapandi)
        return;
    // The count starts from this moment; time before the new mark is not added.
    m_sonSayim = Clock::now();
    m_heartbeat.start();
}

void AkademiIzlemeSayaci::durdur(bool disaridaSuruyor)
{
    if (m_kapandi)
        return;
    m_heartbeat.stop();
    // Counted before the mark is dropped and before the flush, or the last seconds would be lost.
    // When the mark is kept, say() has already moved it forward, so the return adds only the time
    // away.
    say();
    if (!disaridaSuruyor)
        m_sonSayim.reset();
    flush();
    if (esikAsildi())
        tamamla();
}

void AkademiIzlemeSayaci::surdur()
{
    // A running heartbeat is already counting, so there is nothing to resume.
    if (m_kapandi || !m_sonSayim || m_heartbeat.isActive())
        return;
    say();
    flush();
    if (esikAsildi())
        tamamla();
    m_heartbeat.start();
}

void AkademiIzlemeSayaci::kapat()
{
    if (m_kapandi)
        return;
    m_heartbeat.stop();
    say();
    m_sonSayim.reset();
    flush();
    m_kapandi = true;
}

void AkademiIzlemeSayaci::ilerlemeBekle()
{
    m_ilerlemeBekleniyor = true;
}

void AkademiIzlemeSayaci::ilerlemeGeldi(qint64 izlenen, bool tamamlandiMi)
{
    if (!m_ilerlemeBekleniyor)
        return;
    // Cleared before the flush and the threshold test, since both hold back while it is set.
    m_ilerlemeBekleniyor = false;
    const qint64 bilinen = std::max<qint64>(0, izlenen);
    const qint64 sayilan = std::max<qint64>(0, izlenenSaniye() - m_icerik.izlenenSaniye);
    // If the item opened with 0, 40 s were counted and the service knows 100, the total is 140.
    // With a duration of 120 it is cut to 120; with a duration of 80 the known 100 stands.
    qint64 toplam = bilinen + sayilan;
    if (m_icerik.sureSaniye > 0 && toplam > m_icerik.sureSaniye)
        toplam = std::max(bilinen, m_icerik.sureSaniye);
    m_icerik.izlenenSaniye = bilinen;
    izlenenSaniye = std::max(toplam, izlenenSaniye());
    if (tamamlandiMi)
        tamamlandi = true;
    if (std::exchange(m_raporBekliyor, false))
        flush();
    if (!m_kapandi && esikAsildi())
        tamamla();
}

void AkademiIzlemeSayaci::say()
{
    if (!m_sonSayim)
        return;
    const QDateTime now = Clock::now();
    const qint64 gecen = m_sonSayim->msecsTo(now) / 1000;
    if (gecen <= 0)
        return;
    // The mark moves by the whole seconds only: after 2.7 s the total grows by 2 and the other 0.7
    // s stay for the next count. A clock that has gone backwards adds nothing and leaves the mark
    // alone.
    m_sonSayim = m_sonSayim->addSecs(gecen);
    qint64 toplam = izlenenSaniye() + gecen;
    // Counted time stops at the duration; a larger known total is kept.
    if (m_icerik.sureSaniye > 0 && toplam > m_icerik.sureSaniye)
        toplam = std::max(izlenenSaniye(), m_icerik.sureSaniye);
    izlenenSaniye = toplam;
}

QCoro::Task<> AkademiIzlemeSayaci::tick()
{
    if (m_kapandi)
        co_return;
    QPointer<AkademiIzlemeSayaci> self(this);
    say();
    const qint64 ogrenci = m_ogrenciId ? m_ogrenciId() : 0;
    if (ogrenci > 0)
        co_await gonder(ogrenci);
    // The object may have been deleted or closed while the report was on its way, so both are
    // checked before the threshold.
    if (!self || m_kapandi)
        co_return;
    if (esikAsildi())
        tamamla();
}

QCoro::Task<> AkademiIzlemeSayaci::tamamla()
{
    const qint64 ogrenci = m_ogrenciId ? m_ogrenciId() : 0;
    if (ogrenci <= 0 || tamamlandi())
        co_return;
    QPointer<AkademiIzlemeSayaci> self(this);
    // Set before the request, so a second call during the wait returns early and the completion is
    // sent once.
    tamamlandi = true;
    const qint64 id = m_icerik.id;
    co_await AkademiApiService::tamamlandi(id, ogrenci);
    if (self && !m_kapandi)
        Q_EMIT tamamlandiBildirildi();
}

void AkademiIzlemeSayaci::flush()
{
    const qint64 ogrenci = m_ogrenciId ? m_ogrenciId() : 0;
    // Zero seconds are not worth a report unless the item is completed, as a completed PDF can be.
    if (ogrenci <= 0 || (izlenenSaniye() <= 0 && !tamamlandi()))
        return;
    gonder(ogrenci);
}

bool AkademiIzlemeSayaci::esikAsildi() const
{
    // With 600 s the rule fires at 540. It cannot fire without a duration, or before the awaited
    // progress has arrived.
    return !m_ilerlemeBekleniyor && !tamamlandi() && m_icerik.sureSaniye > 0
           && double(izlenenSaniye()) / double(m_icerik.sureSaniye) >= kTamamlanmaOrani;
}

QCoro::Task<> AkademiIzlemeSayaci::gonder(qint64 ogrenciId)
{
    // A total counted without the known one would lower what the service keeps.
    if (m_ilerlemeBekleniyor) {
        m_raporBekliyor = true;
        co_return;
    }
    const Rapor rapor{izlenenSaniye(), tamamlandi()};
    // A report is already out, so this one waits in the single slot and replaces any older one
    // there: with 15 on its way, 30 and then 45 leave only 45 to follow.
    if (m_sira->gidiyor) {
        m_sira->bekleyen = rapor;
        co_return;
    }
    co_await gonderSirayla(m_sira, m_icerik.id, ogrenciId, rapor);
}

// Static and given the queue by shared pointer, so the loop touches no member and can finish after
// the counter has been deleted.
QCoro::Task<> AkademiIzlemeSayaci::gonderSirayla(std::shared_ptr<RaporSirasi> sira,
                                                 qint64 icerikId,
                                                 qint64 ogrenciId,
                                                 Rapor rapor)
{
    sira->gidiyor = true;
    std::optional<Rapor> sonraki = rapor;
    while (sonraki) {
        co_await AkademiApiService::izlemeKaydet(
            icerikId, sonraki->izlenen, ogrenciId, sonraki->tamamlandi);
        sonraki = std::exchange(sira->bekleyen, std::nullopt);
    }
    sira->gidiyor = false;
}
