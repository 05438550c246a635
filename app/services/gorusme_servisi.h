#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

// Voice and video meetings in rooms of the meeting server. On the desktop a
// meeting opens in the user's browser at the room's web link.
class GorusmeServisi
{
public:
    // What a join hands to the meeting client.
    struct Ayarlar
    {
        QString sunucu;
        QString oda;
        QString gorunenAd;
        QString email;
        Json baslangic;  // start options
        Json ozellikler; // feature flags, in order
    };

    // Asks for the devices, then joins. The "İzin gerekli" snackbar when a
    // device is missing; "Görüşme açılamadı" when the browser takes no link.
    static QCoro::Task<> baslat(QString gorunenAd,
                                QString konu,
                                QString odaAnahtari,
                                QString email = {},
                                bool video = true);

    static QString odaAdi(const QString &odaAnahtari);
    static QString odaLinki(const QString &odaAnahtari);
    static Ayarlar ayarlar(const QString &gorunenAd,
                           const QString &konu,
                           const QString &odaAnahtari,
                           const QString &email,
                           bool video);
    // The room link with the start options, subject and participant in its
    // configuration fragment.
    static QUrl katilimLinki(const Ayarlar &ayarlar);
};
