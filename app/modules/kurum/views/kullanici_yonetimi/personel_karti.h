#pragma once

#include "personel_rol_konfig.h"

#include <QList>
#include <QString>

// What one staff card shows, read from the row as the service sent it.
struct PersonelKarti
{
    qint64 id = 0;
    QString ad;  // title case; "-" when empty
    QString bas; // the avatar's initial, "?" for an empty name
    QString altBaslik;
    QString telefon;
    QString etiketAdi;
    QColor etiketRenk;
    IconGlyph etiketIcon;
    bool online = false; // only for the JSON value true
    QString fotoUrl;
    QList<OgrenciKarti::Cip> cipler;

    static PersonelKarti from(const Json &row, const PersonelRolKonfig &konfig);
};
