#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Who opens a page of the member institution module: the institution, the
// member's role word, id and display name. Its map form travels as route
// arguments.
struct KurumModuluArgs
{
    qint64 kurumId = 0;
    QString role = QStringLiteral("diger");
    qint64 kullaniciId = 0;
    QString kullaniciAd;

    // Ids absent, null or not integers give 0; role absent gives "diger".
    static KurumModuluArgs fromMap(const QVariantMap &map);
    QVariantMap toMap() const;
    // The map inside route arguments; none when they are not a map.
    static std::optional<KurumModuluArgs> fromRoute(const QVariant &arguments);

    bool operator==(const KurumModuluArgs &) const = default;
};
