/*
 * Keeps the level, course and topic lists and the current choice in step while loads overlap. Each
 * load takes a number from its list's counter before it suspends and compares it on resuming, so a
 * load overtaken by a newer pick drops its result. Picking a level runs the course load, which
 * goes on to the topic load only when a course to keep is still in the fresh list. Code that
 * empties or replaces a list raises the same counters, which cancels whatever is still running.
 */
#include "sorubankas_kategori.h"

#include "services/api_services/akademi_api_service.h"

#include <QPointer>

SoruKategoriSecimi::SoruKategoriSecimi(QObject *parent)
    : QObject(parent)
    , m_dersYukleyici([](qint64 id) { return AkademiApiService::dersler(id); })
    , m_konuYukleyici([](qint64 id) { return AkademiApiService::konular(id); })
{}

// Affects later loads only: one already running works on its own copy of the loader.
void SoruKategoriSecimi::setYukleyiciler(DersYukleyici dersler, KonuYukleyici konular)
{
    m_dersYukleyici = std::move(dersler);
    m_konuYukleyici = std::move(konular);
}

QCoro::Task<> SoruKategoriSecimi::seviyeleriYukle()
{
    QPointer<SoruKategoriSecimi> self(this);
    const quint64 okuma = ++m_seviyeOkuma;
    QList<AkademiSeviye> list = co_await AkademiApiService::seviyeler();
    // `self` has to be tested first, since reading the counter of a destroyed object would be
    // invalid.
    if (!self || okuma != m_seviyeOkuma)
        co_return;
    seviyeler = std::move(list);
}

QCoro::Task<> SoruKategoriSecimi::seviyeSec(int index,
                                            std::optional<AkademiDers> kalanDers,
                                            std::optional<AkademiKonu> kalanKonu)
{
    if (kilitli())
        co_return;
    const QList<AkademiSeviye> &list = seviyeler();
    if (index < 0 || index >= list.size()) {
        // Without new numbers a load still running would refill the lists cleared below. A dropped
        // load returns before it resets its loading flag, so the flags are reset here too.
        ++m_dersOkuma;
        ++m_konuOkuma;
        seviye = std::nullopt;
        ders = std::nullopt;
        konu = std::nullopt;
        dersler = QList<AkademiDers>();
        konular = QList<AkademiKonu>();
        derslerYukleniyor = false;
        konularYukleniyor = false;
        co_return;
    }
    seviye = list.at(index);
    QCoro::Task<> load
        = dersleriYukle(list.at(index).id, std::move(kalanDers), std::move(kalanKonu));
    co_await std::move(load);
}

QCoro::Task<> SoruKategoriSecimi::dersSec(int index, std::optional<AkademiKonu> kalanKonu)
{
    if (kilitli())
        co_return;
    const QList<AkademiDers> &list = dersler();
    if (index < 0 || index >= list.size()) {
        ++m_konuOkuma;
        ders = std::nullopt;
        konu = std::nullopt;
        konular = QList<AkademiKonu>();
        konularYukleniyor = false;
        co_return;
    }
    ders = list.at(index);
    QCoro::Task<> load = konulariYukle(list.at(index).id, std::move(kalanKonu));
    co_await std::move(load);
}

void SoruKategoriSecimi::konuSec(int index)
{
    if (kilitli())
        return;
    const QList<AkademiKonu> &list = konular();
    // With three topics, 0 to 2 choose one; -1 or 3 clears the choice.
    konu = index >= 0 && index < list.size() ? std::optional(list.at(index)) : std::nullopt;
}

QCoro::Task<> SoruKategoriSecimi::baslat(SoruKategori secim)
{
    if (!secim.seviye)
        co_return;
    seviye = *secim.seviye;
    QCoro::Task<> load
        = dersleriYukle(secim.seviye->id, std::move(secim.ders), std::move(secim.konu));
    co_await std::move(load);
}

void SoruKategoriSecimi::uygula(const SoruKategori &secim)
{
    ++m_dersOkuma;
    ++m_konuOkuma;
    derslerYukleniyor = false;
    konularYukleniyor = false;
    seviye = secim.seviye;
    dersler = secim.ders ? QList<AkademiDers>{*secim.ders} : QList<AkademiDers>();
    ders = secim.ders;
    konular = secim.konu ? QList<AkademiKonu>{*secim.konu} : QList<AkademiKonu>();
    konu = secim.konu;
}

QCoro::Task<> SoruKategoriSecimi::dersleriYukle(qint64 seviyeId,
                                                std::optional<AkademiDers> kalanDers,
                                                std::optional<AkademiKonu> kalanKonu)
{
    QPointer<SoruKategoriSecimi> self(this);
    const quint64 okuma = ++m_dersOkuma;
    // Topics on their way belong to the previous course, so they are dropped as well. If two level
    // picks take numbers 5 and 6, the first resumes with 5, finds 6 and leaves everything to the
    // second.
    ++m_konuOkuma;
    ders = std::nullopt;
    konu = std::nullopt;
    dersler = QList<AkademiDers>();
    konular = QList<AkademiKonu>();
    konularYukleniyor = false;
    derslerYukleniyor = true;
    // The copy lives in the coroutine's frame, so a lambda's captures outlast the suspension even
    // if the member is replaced or destroyed.
    const DersYukleyici loader = m_dersYukleyici;
    QList<AkademiDers> list = co_await loader(seviyeId);
    if (!self || okuma != m_dersOkuma)
        co_return;
    dersler = list;
    derslerYukleniyor = false;
    std::optional<AkademiDers> kalan;
    // Matched by id, but the fresh entry is stored, so changed details are picked up.
    if (kalanDers) {
        for (const AkademiDers &d : list) {
            if (d.id == kalanDers->id)
                kalan = d;
        }
    }
    if (!kalan)
        co_return;
    ders = *kalan;
    QCoro::Task<> load = konulariYukle(kalan->id, std::move(kalanKonu));
    co_await std::move(load);
}

QCoro::Task<> SoruKategoriSecimi::konulariYukle(qint64 dersId, std::optional<AkademiKonu> kalanKonu)
{
    QPointer<SoruKategoriSecimi> self(this);
    const quint64 okuma = ++m_konuOkuma;
    konu = std::nullopt;
    konular = QList<AkademiKonu>();
    konularYukleniyor = true;
    const KonuYukleyici loader = m_konuYukleyici;
    QList<AkademiKonu> list = co_await loader(dersId);
    if (!self || okuma != m_konuOkuma)
        co_return;
    konular = list;
    konularYukleniyor = false;
    // The topic was already cleared before the load, so nothing stays chosen here or when no id
    // below matches.
    if (!kalanKonu)
        co_return;
    for (const AkademiKonu &k : list) {
        if (k.id == kalanKonu->id)
            konu = k;
    }
}
