#pragma once

#include "modules/ortak/views/kart/kart_cipi.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

// What one student card shows, read from the row as the service sent it.
struct OgrenciKarti
{
    using Cip = KartCipi;

    qint64 id = 0;
    QString ad;          // title case; "İsimsiz" when missing
    QString bas;         // the initial of the avatar, "?" when the name is empty
    QString sinifSatiri; // "10 • A Şubesi"
    QString grupAdi;
    QColor grupRenk;
    QString etiketAdi;
    QColor etiketRenk;
    IconGlyph etiketIcon;
    bool online = false;
    QString sonGorulme;
    QString fotoUrl;
    QList<Cip> cipler;

    static OgrenciKarti from(const Json &row, const QDateTime &now);
    // The icon of a built-in tag code; a label for any other.
    static IconGlyph etiketIconu(const QString &kod);
};
