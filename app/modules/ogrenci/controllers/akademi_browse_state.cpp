/*
 * Walks a student from a level's courses to topics, contents and the player, keeping the
 * observable lists, the step and the loading flags in line with that walk. The three loaders share
 * one pattern: show the cached list, raise m_istek, wait for the service, then apply the reply if
 * the object still lives and no later load has begun. Because they share that counter, a load on
 * one step voids a reply still on its way for another. A loaded content list goes on to baslikAra,
 * which feeds a small queue of title lookups.
 */
#include "akademi_browse_state.h"

#include "akademi_kurallari.h"
#include "akademi_oembed.h"
#include "services/akademi_cache_service.h"
#include "services/api_services/akademi_api_service.h"

#include <QPointer>

#include <exception>

AkademiBrowseState::AkademiBrowseState(AkademiSeviye seviye,
                                       AkademiTip tip,
                                       OgrenciId ogrenciId,
                                       QObject *parent)
    : QObject(parent)
    , m_seviye(std::move(seviye))
    , m_tip(tip)
    , m_ogrenciId(std::move(ogrenciId))
{}

AkademiBrowseState::~AkademiBrowseState() = default;

QCoro::Task<> AkademiBrowseState::yukleDersler(bool force)
{
    // An empty cached list counts as no cache, so a level that really has no courses shows the
    // loading state on each load.
    const QList<AkademiDers> cached = AkademiApiService::derslerCache(m_seviye.id);
    if (!cached.isEmpty() && !force) {
        dersler = cached;
        yukleniyor = false;
    } else {
        yukleniyor = true;
    }
    // yukleniyor is for a load with nothing cached or a forced one; yenileniyor is raised beside a
    // cached list too, while the service is asked again.
    yenileniyor = true;
    const int istek = ++m_istek;
    QPointer<AkademiBrowseState> self(this);
    const qint64 seviyeId = m_seviye.id;
    QCoro::Task<QList<AkademiDers>> istekGorevi = AkademiApiService::dersler(seviyeId, force);
    QList<AkademiDers> sonuc = co_await std::move(istekGorevi);
    // self is tested first, because m_istek belongs to an object that may have gone during the
    // wait. An outdated reply leaves the flags alone; the newer load clears them.
    if (!self || istek != m_istek)
        co_return;
    dersler = std::move(sonuc);
    yukleniyor = false;
    yenileniyor = false;
}

QCoro::Task<> AkademiBrowseState::yukleKonular(AkademiDers ders, bool force)
{
    const QList<AkademiKonu> cached = AkademiApiService::konularCache(ders.id);
    // The selection is set before the wait, so baslik(), breadcrumb() and yenile() already know
    // the course while its topics load.
    m_seciliDers = ders;
    if (!cached.isEmpty() && !force) {
        konular = cached;
        yukleniyor = false;
    } else {
        yukleniyor = true;
    }
    yenileniyor = true;
    // The step changes before the reply, so the topic page opens at once instead of waiting for
    // the network.
    adim = Adim::konu;
    const int istek = ++m_istek;
    QPointer<AkademiBrowseState> self(this);
    QCoro::Task<QList<AkademiKonu>> istekGorevi = AkademiApiService::konular(ders.id, force);
    QList<AkademiKonu> sonuc = co_await std::move(istekGorevi);
    if (!self || istek != m_istek)
        co_return;
    konular = std::move(sonuc);
    yukleniyor = false;
    yenileniyor = false;
}

QCoro::Task<> AkademiBrowseState::yukleIcerikler(AkademiKonu konu, bool force)
{
    const qint64 ogrenci = ogrenciId();
    const QString kod = AkademiKod::kod(m_tip);
    const QList<AkademiIcerik> cached = AkademiApiService::iceriklerCache(konu.id, kod);
    m_seciliKonu = konu;
    if (!cached.isEmpty() && !force) {
        icerikler = cached;
        yukleniyor = false;
    } else {
        yukleniyor = true;
    }
    yenileniyor = true;
    adim = Adim::icerik;
    const int istek = ++m_istek;
    QList<AkademiIcerik> sonuc;
    // Unlike the courses and topics, contents still fresh in the cache are not asked for again. A
    // forced load skips this branch.
    if (!cached.isEmpty() && !force && AkademiCacheService::isIceriklerFresh(konu.id, kod)) {
        sonuc = cached;
    } else {
        QPointer<AkademiBrowseState> self(this);
        std::optional<qint64> kimin;
        // An id of 0 or below means no student is known; the request then goes out without one.
        if (ogrenci > 0)
            kimin = ogrenci;
        QCoro::Task<QList<AkademiIcerik>> istekGorevi
            = AkademiApiService::icerikler(force, konu.id, kimin, kod);
        sonuc = co_await std::move(istekGorevi);
        if (!self)
            co_return;
    }
    // The counter is compared after both branches, but only the one that waited had to check that
    // the object still exists.
    if (istek != m_istek)
        co_return;
    icerikler = sonuc;
    yukleniyor = false;
    yenileniyor = false;
    // The lookups start last, once the list is in place, as their signal is tied to the contents
    // being shown.
    baslikAra(sonuc);
}

// Waits for the loader it picks, so a caller awaiting it resumes when the reload has ended. The
// player step, or a step without a selection, returns at once.
QCoro::Task<> AkademiBrowseState::yenile()
{
    switch (adim()) {
    case Adim::ders:
        co_await yukleDersler(true);
        break;
    case Adim::konu:
        if (m_seciliDers) {
            const AkademiDers ders = *m_seciliDers;
            co_await yukleKonular(ders, true);
        }
        break;
    case Adim::icerik:
        if (m_seciliKonu) {
            const AkademiKonu konu = *m_seciliKonu;
            co_await yukleIcerikler(konu, true);
        }
        break;
    case Adim::oynat:
        break;
    }
}

void AkademiBrowseState::icerikAc(const AkademiIcerik &icerik)
{
    m_seciliIcerik = icerik;
    adim = Adim::oynat;
}

bool AkademiBrowseState::geri()
{
    switch (adim()) {
    case Adim::oynat:
        m_seciliIcerik.reset();
        adim = Adim::icerik;
        // The contents are loaded again without force: the cached list shows at once and the
        // service is asked only when that copy is no longer fresh. The steps further back just
        // change adim and show the lists already held.
        if (m_seciliKonu)
            yukleIcerikler(*m_seciliKonu);
        return true;
    case Adim::icerik:
        adim = Adim::konu;
        return true;
    case Adim::konu:
        adim = Adim::ders;
        return true;
    case Adim::ders:
        break;
    }
    return false;
}

QString AkademiBrowseState::baslik() const
{
    switch (adim()) {
    case Adim::ders:
        return m_seviye.ad;
    case Adim::konu:
        return m_seciliDers ? m_seciliDers->ad : QString();
    case Adim::icerik:
        return m_seciliKonu ? m_seciliKonu->ad : QString();
    case Adim::oynat:
        return m_seciliIcerik ? m_seciliIcerik->baslik : QString();
    }
    return {};
}

QStringList AkademiBrowseState::breadcrumb() const
{
    QStringList iz{m_seviye.ad};
    if (m_seciliDers)
        iz.append(m_seciliDers->ad);
    // m_seciliKonu stays set after a step back to the topics, so the step is checked too;
    // otherwise the trail would still name the topic just left.
    if ((adim() == Adim::icerik || adim() == Adim::oynat) && m_seciliKonu)
        iz.append(m_seciliKonu->ad);
    return iz;
}

QString AkademiBrowseState::sayiSatiri() const
{
    const QString ek = AkademiKurallari::tipEki(m_tip);
    switch (adim()) {
    case Adim::ders:
        // The course step shows the totals carried by the level, not the size of the loaded list;
        // the later steps count their loaded lists.
        return QStringLiteral("%1 ders • %2 %3")
            .arg(m_seviye.dersSayisi)
            .arg(m_tip == AkademiTip::video ? m_seviye.videoSayisi : m_seviye.pdfSayisi)
            .arg(ek);
    case Adim::konu:
        return QStringLiteral("%1 konu").arg(konular().size());
    case Adim::icerik:
        return QStringLiteral("%1 %2").arg(icerikler().size()).arg(ek);
    case Adim::oynat:
        break;
    }
    return {};
}

bool AkademiBrowseState::hicVeriYok() const
{
    switch (adim()) {
    case Adim::ders:
        return dersler().isEmpty();
    case Adim::konu:
        return konular().isEmpty();
    case Adim::icerik:
        return icerikler().isEmpty();
    case Adim::oynat:
        // The player has no list, so it never counts as empty.
        break;
    }
    return false;
}

QString AkademiBrowseState::kartBasligi(const AkademiIcerik &icerik)
{
    if (icerik.tip == AkademiTip::video && icerik.videoKaynak == AkademiVideoKaynak::youtube) {
        if (const std::optional<QString> id = icerik.youtubeId(); id && !id->isEmpty()) {
            // The cached title is used even when it is no longer fresh; freshness only decides
            // whether baslikAra looks it up again.
            if (const std::optional<Json> meta = AkademiCacheService::getYtMeta(*id)) {
                const QString baslik = json::stringAt(*meta, "baslik");
                if (!baslik.isEmpty())
                    return baslik;
            }
        }
    }
    return icerik.baslik;
}

void AkademiBrowseState::baslikAra(const QList<AkademiIcerik> &liste)
{
    // The new number marks lookups already running as belonging to an older list. They are not
    // cancelled and keep their places in m_calisan until they end.
    ++m_baslikListesi;
    m_bekleyen.clear();
    for (const AkademiIcerik &ic : liste) {
        if (ic.tip != AkademiTip::video || ic.videoKaynak != AkademiVideoKaynak::youtube)
            continue;
        const std::optional<QString> id = ic.youtubeId();
        if (!id || id->isEmpty() || AkademiCacheService::isYtMetaFresh(*id))
            continue;
        m_bekleyen.append({ic.youtubeUrl.value_or(QString()), *id});
    }
    siradakiBaslik();
}

void AkademiBrowseState::siradakiBaslik()
{
    // baslikCek runs up to its first wait inside this call, so m_calisan has already risen when
    // the condition is tested again. With six candidates, four start and two stay queued until a
    // running one ends.
    while (m_calisan < kAzamiBaslikIstegi && !m_bekleyen.isEmpty())
        baslikCek(m_bekleyen.takeFirst(), m_baslikListesi);
}

QCoro::Task<> AkademiBrowseState::baslikCek(Aday aday, int liste)
{
    // Returns before the count is raised, so a candidate without an address takes no place and the
    // loop above moves on to the next.
    if (aday.url.isEmpty())
        co_return;
    ++m_calisan;
    QPointer<AkademiBrowseState> self(this);
    const std::optional<QString> baslik
        = co_await AkademiOembed::baslik(aday.url, kBaslikZamanAsimi);
    // The title is kept even when the page has gone.
    if (baslik) {
        try {
            AkademiCacheService::setYtMeta(aday.videoId, *baslik);
        } catch (const std::exception &e) {
            AkademiOembed::log(QStringLiteral("oEmbed kaydı yazılamadı → ")
                               + QString::fromUtf8(e.what()));
        }
    }
    // The counter and the queue are members, so nothing below may run once the object has gone.
    if (!self)
        co_return;
    --m_calisan;
    // A title fetched for an older list is kept in the cache but not announced, and neither is one
    // that arrives on another step.
    if (baslik && liste == m_baslikListesi && adim() == Adim::icerik)
        Q_EMIT baslikGeldi();
    // The place freed above goes to the next waiting title, which keeps the queue moving until it
    // is empty.
    siradakiBaslik();
}
