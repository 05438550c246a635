/*
 * Defines a student as held in memory. Member order is part of the contract, because fromMap uses
 * designated initialisers.
 */
#pragma once

#include "core/clock.h"
#include "modules/bep/data/models/kademe.h"
#include "modules/bep/data/models/satir.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace bep {

// One student (table ogrenciler). Optional texts are null when absent.
struct Ogrenci
{
    std::optional<qint64> id;
    QString adSoyad;
    Kademe kademe = Kademe::ilkogretim;
    QString okulNo;
    QString sinif;
    QString okulAdi;
    QString il;
    QString ilce;
    std::optional<QDateTime> dogumTarihi;
    QString cinsiyet;
    QString veliAdi;
    QString veliTelefon;
    QString tani;
    QString notlar;
    // Free text despite the name: it is never parsed, so it cannot be compared as a date.
    QString ramKararTarihi;
    QString ramKararNo;
    QString oncekiDestekEgitim;
    QString mevcutDestekEgitim;
    QString destekMateryalleri;
    QString saglikBilgileri;
    QString evAdresi;
    QString isAdresi;
    // A new student is stamped when the object is built, not when it is saved.
    QDateTime olusturmaTarihi = Clock::now();
    std::optional<QDateTime> guncellemeTarihi;

    static Ogrenci fromMap(const Satir &s);
    Satir toMap() const;
};

} // namespace bep
