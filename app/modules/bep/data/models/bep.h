/*
 * Defines the in-memory form of a plan, with defaults that make a fresh object a draft created
 * now. Members must keep their order, because fromMap fills them with designated initialisers.
 */
#pragma once

#include "core/clock.h"
#include "modules/bep/data/models/kademe.h"
#include "modules/bep/data/models/satir.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace bep {

// One individualised education plan (table bepler).
struct Bep
{
    // Empty until the plan has a row of its own.
    std::optional<qint64> id;
    qint64 ogrenciId = 0;
    Kademe kademe = Kademe::ilkogretim;
    QString egitimYili;
    BepDurum durum = BepDurum::taslak;
    QString egitimOrtamiDuzenlemeleri;
    std::optional<QDateTime> baslamaTarihi;
    std::optional<QDateTime> bitisTarihi;
    // Evaluated for each object built without an explicit value, not once per program.
    QDateTime olusturmaTarihi = Clock::now();
    std::optional<QDateTime> guncellemeTarihi;
    QString notlar;
    QString egitselPerformans;
    QString davranisProblemi;
    QString aileBilgilendirmeSikligi;
    QString aileBilgilendirmeYontemi;
    bool aileEgitimiYapilacak = false;
    QString aileEgitimiYontemi;
    QString digerKararlar;
    std::optional<QDateTime> sonrakiToplantiTarihi;
    QString genelDegerlendirme;

    static Bep fromMap(const Satir &s);
    Satir toMap() const;
};

} // namespace bep
