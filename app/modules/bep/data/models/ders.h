#pragma once

#include "modules/bep/data/models/kademe.h"
#include "modules/bep/data/models/satir.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace bep {

// One catalogue lesson (table dersler).
struct Ders
{
    std::optional<qint64> id;
    QString ad;
    Kademe kademe = Kademe::ilkogretim;
    int sira = 0;

    static Ders fromMap(const Satir &s);
    Satir toMap() const;
};

// One long-term goal of a lesson (table uzun_donem_amaclar).
struct UzunDonemAmac
{
    std::optional<qint64> id;
    qint64 dersId = 0;
    QString metin;
    int sira = 0;

    static UzunDonemAmac fromMap(const Satir &s);
    Satir toMap() const;
};

// One short-term goal of a long-term goal (table kisa_donem_amaclar).
struct KisaDonemAmac
{
    std::optional<qint64> id;
    qint64 uzunDonemId = 0;
    QString metin;
    int sira = 0;

    static KisaDonemAmac fromMap(const Satir &s);
    Satir toMap() const;
};

} // namespace bep
