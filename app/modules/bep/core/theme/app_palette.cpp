/*
 * Defines the three palettes as a static table and builds their gradients. hepsi() fills the table
 * through palet() on first use, fromKod() searches it, and the gradient methods hand their end
 * points and colours to gradyan().
 */
#include "app_palette.h"

namespace bep {

namespace {
QLinearGradient gradyan(QPointF bas, QPointF son, const QList<QColor> &renkler)
{
    QLinearGradient g(bas, son);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    // Stops are spread evenly: three colours land at 0, 0.5 and 1, two at 0 and 1. A single colour
    // gets 0, which avoids dividing by zero.
    for (qsizetype i = 0; i < renkler.size(); ++i)
        g.setColorAt(renkler.size() == 1 ? 0.0 : double(i) / double(renkler.size() - 1), renkler.at(i));
    return g;
}

// renk must hold nine codes in the struct's field order; the accent group runs light then dark,
// the primary and cyan groups dark then light.
AppPalette palet(const char *kod, const char16_t *ad, const char *ikon, const QList<const char *> &renk)
{
    auto c = [&](int i) { return QColor(QLatin1StringView(renk.at(i))); };
    return AppPalette{QLatin1StringView(kod), QString::fromUtf16(ad), QLatin1StringView(ikon), c(0), c(1), c(2),
                      c(3), c(4), c(5), c(6), c(7), c(8)};
}
} // namespace

QLinearGradient AppPalette::primaryGradient() const
{
    return gradyan({0, 0}, {1, 1}, {primaryDark, primary, primaryLight});
}
QLinearGradient AppPalette::cyanGradient() const
{
    return gradyan({0, 0}, {1, 1}, {cyanLight, cyan, cyanDark});
}
QLinearGradient AppPalette::accentGradient() const
{
    return gradyan({0, 0}, {1, 1}, {accentLight, accent, accentDark});
}
QLinearGradient AppPalette::appBarGradient() const
{
    return gradyan({0, 0.5}, {1, 0.5}, {primaryDark, primary, cyanDark});
}
QLinearGradient AppPalette::sidebarGradient() const
{
    return gradyan({0.5, 0}, {0.5, 1}, {primaryDark, primary});
}

const QList<AppPalette> &AppPalette::hepsi()
{
    static const QList<AppPalette> paletler{
        palet("mavi", u"Mavi", "water_drop",
              {"#003282", "#002060", "#1A4FA0", "#F9AC1A", "#FFC652", "#E89500", "#26AAE1", "#3379B6", "#80C0E0"}),
        palet("yesil", u"Koyu Yeşil", "forest",
              {"#0E5A3A", "#073D26", "#1A8255", "#E89500", "#FFB23A", "#B87000", "#2E8B57", "#196D45", "#4FAE7B"}),
        palet("siyah", u"Siyah", "dark_mode",
              {"#1A1A1A", "#000000", "#383838", "#D4AF37", "#EAC55A", "#A88828", "#606060", "#2E2E2E", "#8A8A8A"}),
    };
    return paletler;
}

const AppPalette &AppPalette::fromKod(const QString &kod)
{
    for (const AppPalette &p : hepsi())
        if (p.kod == kod)
            return p;
    // Relies on the table having at least one entry.
    return hepsi().first();
}

} // namespace bep
