#pragma once

#include "core/rx.h"
#include "models/akademi/akademi_models.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// A chosen level, course and topic, as one value (a save reads it once).
struct SoruKategori
{
    std::optional<AkademiSeviye> seviye;
    std::optional<AkademiDers> ders;
    std::optional<AkademiKonu> konu;

    bool tam() const { return seviye && ders && konu; }
    qint64 seviyeId() const { return seviye ? seviye->id : 0; }
    qint64 dersId() const { return ders ? ders->id : 0; }
    qint64 konuId() const { return konu ? konu->id : 0; }
};

// The level, course and topic cascade of every screen that files or filters
// questions. Choosing a level clears the course and topic and loads the
// level's courses; choosing a course clears the topic and loads its topics.
// Only the newest load of a list applies, and only while the state lives.
class SoruKategoriSecimi : public QObject
{
    Q_OBJECT
public:
    using DersYukleyici = std::function<QCoro::Task<QList<AkademiDers>>(qint64 seviyeId)>;
    using KonuYukleyici = std::function<QCoro::Task<QList<AkademiKonu>>(qint64 dersId)>;

    // Without loaders the academy service's cache-first reads are used.
    explicit SoruKategoriSecimi(QObject *parent = nullptr);
    void setYukleyiciler(DersYukleyici dersler, KonuYukleyici konular);

    Rx<QList<AkademiSeviye>> seviyeler;
    Rx<QList<AkademiDers>> dersler;
    Rx<QList<AkademiKonu>> konular;
    Rx<std::optional<AkademiSeviye>> seviye;
    Rx<std::optional<AkademiDers>> ders;
    Rx<std::optional<AkademiKonu>> konu;
    Rx<bool> derslerYukleniyor{false};
    Rx<bool> konularYukleniyor{false};
    // While a save runs the fields are locked; nothing changes the choice.
    Rx<bool> kilitli{false};

    SoruKategori secim() const { return {seviye(), ders(), konu()}; }

    QCoro::Task<> seviyeleriYukle();
    void setSeviyeler(QList<AkademiSeviye> list) { seviyeler = std::move(list); }
    // The choice of the level at `index` of the list (-1: none). A course and
    // topic to keep stay chosen when the fresh lists hold them (by id).
    QCoro::Task<> seviyeSec(int index,
                            std::optional<AkademiDers> kalanDers = std::nullopt,
                            std::optional<AkademiKonu> kalanKonu = std::nullopt);
    QCoro::Task<> dersSec(int index, std::optional<AkademiKonu> kalanKonu = std::nullopt);
    void konuSec(int index);
    // Starts from a given choice: the level's courses and the course's topics
    // are loaded, keeping what they still hold.
    QCoro::Task<> baslat(SoruKategori secim);
    // Makes a finished choice the selection, each list holding only its entry.
    void uygula(const SoruKategori &secim);

private:
    QCoro::Task<> dersleriYukle(qint64 seviyeId,
                                std::optional<AkademiDers> kalanDers,
                                std::optional<AkademiKonu> kalanKonu);
    QCoro::Task<> konulariYukle(qint64 dersId, std::optional<AkademiKonu> kalanKonu);

    DersYukleyici m_dersYukleyici;
    KonuYukleyici m_konuYukleyici;
    quint64 m_seviyeOkuma = 0;
    quint64 m_dersOkuma = 0;
    quint64 m_konuOkuma = 0;
};
