#pragma once

#include "theme/app_theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

// The light theme for a scope; the application's sheet, palette and font
// come back at its end.
class ScopedLightTheme
{
public:
    ScopedLightTheme()
        : m_sheet(qApp->styleSheet())
        , m_palette(QApplication::palette())
        , m_font(QApplication::font())
    {
        AppTheme::apply(AppTheme::lightTheme());
    }
    ~ScopedLightTheme()
    {
        qApp->setStyleSheet(m_sheet);
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
    }
    ScopedLightTheme(const ScopedLightTheme &) = delete;
    ScopedLightTheme &operator=(const ScopedLightTheme &) = delete;

private:
    QString m_sheet;
    QPalette m_palette;
    QFont m_font;
};
