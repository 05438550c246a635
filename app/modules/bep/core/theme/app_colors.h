/*
 * Serves the module's colours through static getters that look up the active palette on each call,
 * next to neutrals and status colours that stay fixed. A change through setAktifPalet() shows at
 * the next call, but colours, gradients and shadows fetched earlier are copies and keep the old
 * look.
 */
#pragma once

#include "modules/bep/core/theme/app_palette.h"

#include <QPointF>

namespace bep {

struct Golge
{
    QColor renk;
    QPointF ofset;
    double bulaniklik = 0;
};

// The module's colours, read from the active palette.
class AppColors
{
public:
    AppColors() = delete;

    // The reference points into the static palette table, so after a switch it still names the
    // earlier palette.
    static const AppPalette &aktifPalet();
    // Matched by kod alone; an unknown code selects the first palette.
    static void setAktifPalet(const AppPalette &palet);

    static QColor primaryNavy() { return aktifPalet().primary; }
    static QColor primaryNavyDark() { return aktifPalet().primaryDark; }
    static QColor accentOrange() { return aktifPalet().accent; }
    static QColor accentOrangeLight() { return aktifPalet().accentLight; }
    static QColor accentOrangeDark() { return aktifPalet().accentDark; }
    static QColor accentCyan() { return aktifPalet().cyan; }
    static QLinearGradient appBarGradient() { return aktifPalet().appBarGradient(); }
    static QLinearGradient sidebarGradient() { return aktifPalet().sidebarGradient(); }
    static QLinearGradient accentGradient() { return aktifPalet().accentGradient(); }
    static QLinearGradient cyanGradient() { return aktifPalet().cyanGradient(); }
    static QList<Golge> softShadow();
    // Tinted with the primary colour, so it follows the palette, while softShadow() stays black.
    static QList<Golge> mediumShadow();

    // Fixed neutrals and status colours.
    static QColor sayfaArkaPlani() { return QColor(0xF6, 0xF8, 0xFB); }
    static QColor kartKenari() { return QColor(0xE2, 0xE8, 0xF0); }
    static QColor koyuMetin() { return QColor(0x1A, 0x24, 0x40); }
    static QColor ikincilMetin() { return QColor(0x5A, 0x64, 0x78); }
    static QColor sonukMetin() { return QColor(0x8A, 0x93, 0xA6); }
    static QColor kirmizi() { return QColor(0xD6, 0x45, 0x45); }
    static QColor amber() { return QColor(0xE8, 0xA9, 0x3B); }
    static QColor yesil() { return QColor(0x2E, 0xAD, 0x66); }
    static QColor camgobegi() { return QColor(0x26, 0xAA, 0xE1); }
};

} // namespace bep
