#pragma once

#include "core/json.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// The signed-in teacher's account record as the service sends it, read
// leniently: a missing or unreadable value gives the field's default. Built
// once, never changed.
struct OgretmenModel
{
    qint64 id = 0;
    QString adSoyad;
    QString email;
    QString telefon;
    QString fotoAdresi;
    QString okulAdi;
    QString brans;
    QString sehir;
    QString ilce;
    qint64 ogrenciSayisi = 0;
    qint64 sinifAdedi = 0;
    QStringList siniflar;
    qint64 deneyimYili = 0;
    qint64 kurumId = 0; // 0: no institution

    // Never fails; a non-object gives the empty record.
    static OgretmenModel fromJson(const Json &map);
    // The eleven profile keys; the counts and the institution are not written.
    Json toJson() const;

    // "<ilce>, <sehir>", or the city alone; empty without a city.
    QString location() const;

    bool operator==(const OgretmenModel &) const = default;
};

Q_DECLARE_METATYPE(OgretmenModel)
