#pragma once

#include "modules/bep/data/models/kademe.h"
#include "modules/bep/data/models/satir.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace bep {

// One goal row of a plan (table bep_amaclari). The three texts keep what the
// catalogue said when the row was saved, so the plan prints even after the
// catalogue entry is gone.
struct BepAmac
{
    std::optional<qint64> id;
    qint64 bepId = 0;
    qint64 dersId = 0;
    qint64 uzunDonemAmacId = 0;
    qint64 kisaDonemAmacId = 0;
    QString olcut;
    QStringList ogretimYontemleri;
    QStringList materyaller;
    std::optional<QDateTime> baslamaTarihi;
    std::optional<QDateTime> bitisTarihi;
    QStringList degerlendirmeYontemleri;
    std::optional<QDateTime> degerlendirmeTarihi;
    QString performans;
    QString dersAd;
    QString uzunDonemMetin;
    QString kisaDonemMetin;

    static BepAmac fromMap(const Satir &s);
    Satir toMap() const;
};

// One member of the plan's development unit (table bep_uyeleri).
struct BepUyesi
{
    std::optional<qint64> id;
    qint64 bepId = 0;
    QString unvan;
    QString adSoyad;
    QString imza;
    int sira = 0;

    static BepUyesi fromMap(const Satir &s);
    Satir toMap() const;
};

// One in-school support service of a plan (table bep_destek_hizmetleri).
struct BepDestekHizmeti
{
    std::optional<qint64> id;
    qint64 bepId = 0;
    QString hizmetTuru;
    QString alanDers;
    QString haftalikSure;
    QString sorumlu;
    int sira = 0;

    static BepDestekHizmeti fromMap(const Satir &s);
    Satir toMap() const;
};

} // namespace bep
