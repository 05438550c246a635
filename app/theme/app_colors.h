#pragma once

#include <QColor>

#include <array>

// The application palette: one light and one dark instance, fixed for the run.
struct AppColors
{
    QColor textPrimary;
    QColor textBody;
    QColor textMuted;
    QColor textHint;
    QColor textOnPrimary;
    QColor heading;
    QColor surface;
    QColor surfaceLow;
    QColor surfaceMid;
    QColor surfaceHigh;
    QColor background;
    QColor scaffoldBackground;
    QColor divider;
    QColor borderStrong;
    QColor borderSubtle;
    QColor card;
    QColor cardShadow;
    QColor sidebar;
    QColor sidebarHover;
    QColor sidebarSelected;
    QColor sidebarItem;
    QColor sidebarAccent;
    QColor navBar;
    QColor brand;
    QColor topBar;
    QColor topBarBorder;
    QColor inputFill;
    QColor inputBorder;
    QColor inputFocus;
    QColor hoverOverlay;
    QColor splashOverlay;
    QColor highlightOverlay;
    QColor pressedOverlay;
    QColor success;
    QColor successBackground;
    QColor error;
    QColor errorBackground;
    QColor warning;
    QColor warningBackground;
    QColor info;
    QColor infoBackground;

    static const AppColors &light();
    static const AppColors &dark();
    static const AppColors &of(bool dark) { return dark ? AppColors::dark() : light(); }

    // Every field interpolated per channel at t; `other` absent gives this palette.
    AppColors lerp(const AppColors *other, double t) const;

    struct Field
    {
        const char *name;
        QColor AppColors::*member;
    };
    static const std::array<Field, 41> &fields();

    bool operator==(const AppColors &other) const;
};

// Linear interpolation of two colours per ARGB channel.
QColor lerpColor(const QColor &a, const QColor &b, double t);
// The colour with its alpha replaced by `opacity` (0..1).
QColor withOpacity(QColor color, double opacity);
