#pragma once

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <optional>

// One expertise area of a counsellor with its certificate and approval.
// Integers must be JSON integers and texts JSON strings; anything else
// takes the default (a numeric text as id reads as 0).
struct DanismanUzmanlikModel
{
    qint64 id = 0;
    qint64 danismanId = 0;
    QString uzmanlikAdi;
    QString sertifikaUrl;
    QString onayDurumu = QStringLiteral("beklemede");
    QString onayNotu;
    std::optional<QString> onayTarihi;
    std::optional<QString> createdAt;

    static DanismanUzmanlikModel fromJson(const Json &json);
    Json toJson() const;

    bool isBeklemede() const { return onayDurumu == u"beklemede"; }
    bool isOnayli() const { return onayDurumu == u"onaylandi"; }
    bool isReddedildi() const { return onayDurumu == u"reddedildi"; }
    bool operator==(const DanismanUzmanlikModel &) const = default;

    // The 153 area names the add dialog offers, in their order.
    static const QStringList &katalog();
};
