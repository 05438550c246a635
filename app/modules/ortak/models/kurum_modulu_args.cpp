/*
 * Converts the arguments of a module page to and from a map. fromRoute reduces a QVariantMap or
 * QVariantHash to one map type and hands it to fromMap, which falls back key by key, so one bad
 * entry does not reject the rest. toMap writes the same four keys that fromMap reads.
 */
#include "kurum_modulu_args.h"

#include <QVariantHash>

namespace {
qint64 idOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    // Text converts as well: "42" gives 42, while "abc" clears ok and gives 0.
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? id : 0;
}

QString textOf(const QVariant &value, const QString &fallback)
{
    // A present but empty string is kept; the fallback stands in for an absent or null value.
    if (!value.isValid() || value.isNull())
        return fallback;
    return value.toString();
}
} // namespace

KurumModuluArgs KurumModuluArgs::fromMap(const QVariantMap &map)
{
    KurumModuluArgs args;
    args.kurumId = idOf(map.value(QStringLiteral("kurumId")));
    args.role = textOf(map.value(QStringLiteral("role")), QStringLiteral("diger"));
    args.kullaniciId = idOf(map.value(QStringLiteral("kullaniciId")));
    args.kullaniciAd = textOf(map.value(QStringLiteral("kullaniciAd")), QString());
    return args;
}

QVariantMap KurumModuluArgs::toMap() const
{
    return {{QStringLiteral("kurumId"), kurumId},
            {QStringLiteral("role"), role},
            {QStringLiteral("kullaniciId"), kullaniciId},
            {QStringLiteral("kullaniciAd"), kullaniciAd}};
}

std::optional<KurumModuluArgs> KurumModuluArgs::fromRoute(const QVariant &arguments)
{
    // The stored type decides, not convertibility, so a string or a list gives no value instead of
    // arguments full of defaults.
    switch (arguments.metaType().id()) {
    case QMetaType::QVariantMap:
        return fromMap(arguments.toMap());
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = arguments.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return fromMap(map);
    }
    default:
        return std::nullopt;
    }
}
