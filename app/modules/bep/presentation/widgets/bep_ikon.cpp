#include "bep_ikon.h"

#include <QHash>

namespace bep::ikon {

IconGlyph adla(const QString &ad)
{
    static const QHash<QString, IconGlyph> tablo{
        {QStringLiteral("dashboard"), dashboard},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("assignment"), assignment},
        {QStringLiteral("flag"), flag},
        {QStringLiteral("fact_check"), factCheck},
        {QStringLiteral("picture_as_pdf"), pdf},
        {QStringLiteral("terminal"), terminal},
        {QStringLiteral("settings"), settings},
        {QStringLiteral("water_drop"), m(0xE798)},
        {QStringLiteral("forest"), m(0xEA99)},
        {QStringLiteral("dark_mode"), m(0xE51C)},
    };
    QString kok = ad;
    kok.remove(QStringLiteral("_outlined"));
    return tablo.value(kok, info);
}

} // namespace bep::ikon
