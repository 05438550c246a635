#pragma once

#include "models/akademi/akademi_models.h"
#include "models/soru/soru_models.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>

// The question bank's figures, all counted on the client from the loaded
// questions.
struct SoruIstatistikSayim
{
    int toplam = 0;
    std::array<int, 3> zorluk{}; // kolay, orta, zor
    int gorselli = 0;
    int coktanSecmeli = 0;
    int seviyesiz = 0;
    QHash<qint64, std::array<int, 3>> seviyeZorluk;
    QHash<qint64, int> dersToplam;

    static SoruIstatistikSayim say(const QList<Soru> &sorular);

    int zorlukSayisi(SoruZorluk z) const { return zorluk[size_t(z)]; }
    int seviyeToplami(qint64 seviyeId) const;
    std::array<int, 3> seviyeZorluklari(qint64 seviyeId) const;
    // The largest level total over `seviyeler`; 0 when there are none.
    int enBuyukSeviye(const QList<AkademiSeviye> &seviyeler) const;
    int dersToplami(qint64 dersId) const { return dersToplam.value(dersId); }

    struct DersSatiri
    {
        AkademiDers ders;
        int toplam = 0;
    };
    // The courses that have questions, largest first (ties keep list order).
    QList<DersSatiri> dersSirasi(const QList<AkademiDers> &dersler) const;

    // "<n> · %<p>" with p the nearest whole percentage of `toplam`.
    static QString dagilimMetni(int n, int toplam);
};
