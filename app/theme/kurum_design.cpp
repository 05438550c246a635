/*
 * Hands out two shadows that live in function statics, so their references stay good until the
 * program exits, and builds each decoration as a new value.
 */
#include "kurum_design.h"

#include "app_colors.h"

const BoxShadow &KurumDesign::shadowSm()
{
    static const BoxShadow shadow{withOpacity(Qt::black, 0.03), {0, 1}, 4};
    return shadow;
}

const BoxShadow &KurumDesign::shadowMd()
{
    static const BoxShadow shadow{withOpacity(Qt::black, 0.04), {0, 2}, 10};
    return shadow;
}

BoxDecoration KurumDesign::card(bool border, double radius)
{
    // Brace order is fill, radius, border colour, border width, shadows; without a border the
    // width stays 0.
    BoxDecoration d{Qt::white, radius, {}, 0, {shadowSm()}};
    if (border) {
        d.borderColor = QColor::fromRgb(0xFFE0E0E0);
        d.borderWidth = 1;
    }
    return d;
}

BoxDecoration KurumDesign::iconPlate(const QColor &color, double opacity, double radius)
{
    return BoxDecoration{withOpacity(color, opacity), radius, {}, 0, {}};
}

BoxDecoration KurumDesign::accentCard()
{
    return BoxDecoration{QColor::fromRgb(0xFFF3F7D0), 18,
                         withOpacity(QColor::fromRgb(0xFF99C45B), 0.25), 1, {}};
}
