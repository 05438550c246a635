#pragma once

#include "ogrenci_karti.h"

#include "core/json.h"
#include "modules/kurum/models/personel_formu.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// What differs between the teacher, parent and counsellor account pages:
// the role's code, label, icon and colour, its form fields and CSV columns
// (the role's table), and how a row's subtitle and chips read.
struct PersonelRolKonfig
{
    using Cip = OgrenciKarti::Cip;

    const PersonelFormu::RolTanimi *tanim = nullptr;
    QString rol;
    QString baslik; // plural label: "Öğretmenler"
    IconGlyph ikon;
    QColor renk;
    std::function<QString(const Json &)> altBaslik;
    std::function<QList<Cip>(const Json &)> cipler;

    // The lower-cased label and its singular: "öğretmenler", "öğretmen".
    QString kucukBaslik() const;
    QString tekil() const;

    static PersonelRolKonfig ogretmen();
    static PersonelRolKonfig veli();
    static PersonelRolKonfig danisman();
    // The record of a role code; the teacher's for any other code.
    static PersonelRolKonfig of(const QString &rol);
};

// Reading helpers the role chips share.
namespace PersonelCip {
// None, empty text, a real or a fraction give 0; "7" gives 7.
qint64 toInt(const Json &value);
double toDouble(const Json &value);
} // namespace PersonelCip
