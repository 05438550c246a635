#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QString>

namespace bep {

// One of the module's three fixed colour palettes.
struct AppPalette
{
    QString kod;
    QString ad;
    QString ikon; // material icon name
    QColor primary, primaryDark, primaryLight;
    QColor accent, accentLight, accentDark;
    QColor cyan, cyanDark, cyanLight;

    // Gradients over a unit box (0,0)-(1,1); callers scale them to their rectangle.
    QLinearGradient primaryGradient() const;
    QLinearGradient cyanGradient() const;
    QLinearGradient accentGradient() const;
    QLinearGradient appBarGradient() const;
    QLinearGradient sidebarGradient() const;

    static const QList<AppPalette> &hepsi();
    // The palette of that code; "mavi" when absent or unknown.
    static const AppPalette &fromKod(const QString &kod);
};

} // namespace bep
