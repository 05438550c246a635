#pragma once

#include "core/json.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// The signed-in student's account record as the service sends it, read
// leniently: numbers in text form are taken, a value of another type falls
// back to the field's default. Built once, never changed.
struct OgrenciModel
{
    qint64 id = 0;
    QString adSoyad;
    QString email;
    QString telefon;
    QString fotoUrl;
    QString okulAdi;
    QString sinif;
    QString sehir;
    QString ilce;
    double notOrtalamasi = 0.0;
    qint64 toplamSinav = 0;
    qint64 tamamlananSeans = 0;
    QStringList ilgiAlanlari;
    QString hedefUniversite;
    QString hedefBolum;
    QString hedefLise;
    QString dogumGunu;
    QString cinsiyet;
    QString tcKimlik;
    QString adres;
    QString kanGrubu;
    QString notlar;
    std::optional<QString> kayitTarihi;
    qint64 kurumId = 0; // 0: no institution

    // Never fails; a non-object gives the empty record.
    static OgrenciModel fromJson(const Json &map);
    // The 19 profile keys; figures, registration date and institution are not written.
    Json toJson() const;

    // "<ilce>, <sehir>", or the city alone; empty without a city.
    QString location() const;

    bool operator==(const OgrenciModel &) const = default;
};

Q_DECLARE_METATYPE(OgrenciModel)
