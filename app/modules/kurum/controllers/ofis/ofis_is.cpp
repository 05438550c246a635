/*
 * Works through item indexes on a private thread pool and brings each outcome back to the job's
 * own thread. Workers claim the next index from the shared `Ortak` and watch its stop flag;
 * counts, progress text and signals change only in calls queued to this object, so they need no
 * lock. The step, the settings and `hataMetni` are read from the workers without one, so they must
 * be set before `baslat` and left alone while it runs.
 */
#include "ofis_is.h"

#include <QCoroSignal>
#include <QPointer>

#include <algorithm>
#include <exception>

// What the workers share with the job: the next item and the stop flags.
struct OfisIs::Ortak
{
    std::atomic<qsizetype> sonraki{0};
    std::atomic<bool> dur{false};
    qsizetype toplam = 0;
};

OfisIs::OfisIs(qsizetype toplam, Adim adim, Ayar ayar, QObject *parent)
    : QObject(parent)
    , m_ortak(std::make_shared<Ortak>())
    , m_adim(std::move(adim))
    , m_ayar(ayar)
{
    m_ortak->toplam = std::max<qsizetype>(toplam, 0);
    m_sonuc.toplam = m_ortak->toplam;
    m_havuz.setMaxThreadCount(std::max(1, m_ayar.enFazla));
    ilerleme = QStringLiteral("0 / %1").arg(m_sonuc.toplam);
}

OfisIs::~OfisIs()
{
    // The flag goes first, or the wait would last through every remaining item. The wait itself is
    // needed because workers use this object's members.
    m_ortak->dur = true;
    m_havuz.waitForDone();
}

void OfisIs::baslat()
{
    if (m_basladi)
        return;
    m_basladi = true;
    if (m_sonuc.toplam == 0) {
        m_bitti = true;
        // Queued, so a caller that connects or awaits right after `baslat` still hears the end of
        // an empty job.
        QMetaObject::invokeMethod(this, &OfisIs::bitti, Qt::QueuedConnection);
        return;
    }
    // 4 allowed and 2 items give 2 workers; a limit of 0 still gives one.
    m_isciler = int(std::min<qsizetype>(std::max(1, m_ayar.enFazla), m_sonuc.toplam));
    for (int i = 0; i < m_isciler; ++i)
        m_havuz.start([this] { isciCalistir(); });
}

void OfisIs::isciCalistir()
{
    // Runs on a worker: takes items until none is left or the job stops.
    const std::shared_ptr<Ortak> ortak = m_ortak;
    for (;;) {
        if (ortak->dur)
            break;
        // Each index is handed out once. The counter may pass the total: 4 workers over 10 items
        // leave it at 14.
        const qsizetype i = ortak->sonraki.fetch_add(1);
        if (i >= ortak->toplam)
            break;
        bool tamam = true;
        QString hata;
        try {
            m_adim(i);
        } catch (...) {
            tamam = false;
            const std::exception_ptr e = std::current_exception();
            // Called on the worker thread, so it must not touch UI state.
            if (hataMetni) {
                hata = hataMetni(e);
            } else {
                try {
                    std::rethrow_exception(e);
                } catch (const std::exception &x) {
                    hata = QString::fromUtf8(x.what());
                } catch (...) {
                    hata = QStringLiteral("Bilinmeyen hata");
                }
            }
            if (m_ayar.ilkHatadaDur)
                ortak->dur = true;
        }
        QMetaObject::invokeMethod(this, [this, tamam, hata] { birBitti(tamam, hata); }, Qt::QueuedConnection);
    }
    // One worker left: the end is said after every item's word.
    QMetaObject::invokeMethod(this, [this] {
        // With 3 workers this counts 2, 1, 0, and only the last one emits.
        if (--m_isciler > 0 || m_bitti)
            return;
        m_bitti = true;
        // A cancel that came too late to leave any item undone is not reported as one.
        m_sonuc.iptalEdildi = m_sonuc.iptalEdildi && m_biten < m_sonuc.toplam;
        Q_EMIT bitti();
    }, Qt::QueuedConnection);
}

void OfisIs::birBitti(bool basarili, const QString &hata)
{
    ++m_biten;
    if (basarili) {
        ++m_sonuc.basarili;
    } else {
        ++m_sonuc.basarisiz;
        // First by arrival on this thread, not by index.
        if (m_sonuc.ilkHata.isEmpty())
            m_sonuc.ilkHata = hata.isEmpty() ? QStringLiteral("Bilinmeyen hata") : hata;
    }
    ilerleme = QStringLiteral("%1 / %2").arg(m_biten).arg(m_sonuc.toplam);
    Q_EMIT ilerledi(m_biten, m_sonuc.toplam);
}

void OfisIs::iptal()
{
    // A job already stopped by a failed item stays a failure, not a cancellation.
    if (m_bitti || m_ortak->dur)
        return;
    m_sonuc.iptalEdildi = true;
    m_ortak->dur = true;
}

QCoro::Task<OfisIs::Sonuc> OfisIs::calistir()
{
    QPointer<OfisIs> self(this);
    // A finished job will not emit `bitti` again, so awaiting it would hang; the stored result is
    // returned.
    if (!m_bitti) {
        // The end is always said from the event loop, after this awaits it.
        baslat();
        co_await qCoro(this, &OfisIs::bitti);
    }
    co_return self ? self->m_sonuc : Sonuc{};
}
