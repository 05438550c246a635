#pragma once

#include "core/json.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The signed-in parent's account record as the service sends it, reduced to
// the one child the portal follows. Read leniently; built once, never changed.
struct VeliModel
{
    qint64 id = 0;
    QString adSoyad;
    QString email;
    QString telefon;
    QString fotoUrl;
    QString sehir;
    QString ilce;
    std::optional<QString> kayitTarihi;
    qint64 kurumId = 0; // 0: no institution
    QString dogumTarihi;
    QString meslek;
    QString yakinlik; // the parent's relation to the child
    QString adres;
    QString tcKimlik;
    QString cinsiyet;
    QList<Json> cocuklar; // the object elements of "cocuklar", in order
    // The linked child: "cocuk_id", else the first element of "cocuklar".
    std::optional<qint64> cocukId;
    QString cocukAdi;
    QString cocukOkulu;
    QString cocukSinifi;

    // Never fails; a non-object gives the empty record.
    static VeliModel fromJson(const Json &map);
    // The 13 profile keys; institution, registration date and child are not written.
    Json toJson() const;

    // "<ilce>, <sehir>", or the city alone; empty without a city.
    QString location() const;
    // The linked child's id when it is 1 or more.
    std::optional<qint64> linkedChild() const;
    // Whether `ogrenciId` is this parent's linked child.
    bool isOwnChild(qint64 ogrenciId) const;

    bool operator==(const VeliModel &) const = default;
};

Q_DECLARE_METATYPE(VeliModel)
