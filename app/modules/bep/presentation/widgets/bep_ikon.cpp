/*
 * Turns an icon name into a glyph through a fixed table, with the info glyph for any name the
 * table lacks.
 */
#include "bep_ikon.h"

#include <QHash>

namespace bep::ikon {

IconGlyph adla(const QString &ad)
{
    // Built on the first call and shared by later ones.
    static const QHash<QString, IconGlyph> tablo{
        {QStringLiteral("dashboard"), MaterialIcon::dashboard},
        {QStringLiteral("groups"), MaterialIcon::groups},
        {QStringLiteral("assignment"), MaterialIcon::assignment},
        {QStringLiteral("flag"), MaterialIcon::flag},
        {QStringLiteral("fact_check"), MaterialIcon::factCheck},
        {QStringLiteral("picture_as_pdf"), MaterialIcon::pictureAsPdf},
        {QStringLiteral("terminal"), MaterialIcon::terminal},
        {QStringLiteral("settings"), MaterialIcon::settings},
        {QStringLiteral("water_drop"), MaterialIcon::waterDrop},
        {QStringLiteral("forest"), MaterialIcon::forest},
        {QStringLiteral("dark_mode"), MaterialIcon::darkMode},
    };
    QString kok = ad;
    // Keys carry no style suffix, so "groups_outlined" is looked up as "groups".
    kok.remove(QStringLiteral("_outlined"));
    return tablo.value(kok, MaterialIcon::info);
}

} // namespace bep::ikon
