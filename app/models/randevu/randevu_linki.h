#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// An appointment link, recognised: "nuvela://randevu/<id>?kod=<code>" or
// "https://<short-link host>/r/<code>[/...]". Pure; no lookup.
struct RandevuLinki
{
    enum class Tur {
        baska,    // not an appointment link: ignored
        gecersiz, // an appointment link without a well-formed code
        gecerli,  // carries a well-formed code
    };

    Tur tur = Tur::baska;
    std::optional<qint64> id; // scheme links only; a marker, never looked up
    QString kod;

    static RandevuLinki coz(const QUrl &link, const QString &kisaLinkHost);
    // Letters, digits, "-" and "_", 1 to 64 of them.
    static bool kodGecerli(const QString &kod);
    // "<host>/r/<code>" as the cards show it.
    static QString kisaLink(const QString &kisaLinkHost, const QString &kod);
};
