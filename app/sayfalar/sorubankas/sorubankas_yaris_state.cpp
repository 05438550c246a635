/*
 * Polls the standings of one assignment on a repeating timer and sends degisti() when they are
 * replaced, reset or a poll fails. m_suruyor is set while a reply is awaited; start() and the
 * timer check it, whereas yukle() itself does not.
 */
#include "sorubankas_yaris_state.h"

#include "core/guarded.h"
#include "services/api_services/soru_bankasi_api_service.h"

#include <QPointer>

YarisState::YarisState(qint64 atamaId, std::chrono::milliseconds aralik, QObject *parent)
    : QObject(parent)
    , m_atamaId(atamaId)
{
    m_timer.setInterval(aralik);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_suruyor)
            Guarded::start(yukle());
    });
}

void YarisState::setAtamaId(qint64 atamaId)
{
    if (atamaId == m_atamaId)
        return;
    m_atamaId = atamaId;
    m_kayitlar.clear();
    m_yukleniyor = true;
    Q_EMIT degisti();
}

int YarisState::tamamlayan() const
{
    int n = 0;
    for (const Json &k : m_kayitlar)
        n += json::stringAt(k, "durum") == u"tamamlandi" ? 1 : 0;
    return n;
}

void YarisState::start()
{
    if (m_timer.isActive())
        return;
    m_timer.start();
    if (!m_suruyor)
        Guarded::start(yukle());
}

void YarisState::stop()
{
    m_timer.stop();
}

QCoro::Task<> YarisState::yukle()
{
    QPointer<YarisState> self(this);
    const qint64 atama = m_atamaId;
    m_suruyor = true;
    QCoro::Task<std::optional<QList<Json>>> call = SoruBankasiApiService::yarisCanliOku(atama);
    std::optional<QList<Json>> list = co_await std::move(call);
    if (!self)
        co_return;
    // Cleared before the id check, because a dropped reply also ends its poll; left set, it would
    // make every later tick skip.
    m_suruyor = false;
    if (atama != m_atamaId)
        co_return; // a reply for the assignment shown before
    if (list)
        m_kayitlar = std::move(*list);
    // Cleared after a failed poll too, so the board replaces the spinner.
    m_yukleniyor = false;
    Q_EMIT degisti();
}
