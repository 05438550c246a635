/*
 * Builds a scroll bar sheet for the theme mode and sets it on both bars of an area, once on attach
 * and again at each theme change; the scroll physics follow from the same platform test that
 * guards attach.
 */
#include "adaptive_scrollbar.h"

#include "theme/app_theme.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QString>

bool AdaptiveScrollbar::isDesktopOrWeb()
{
    return true;
}

AdaptiveScrollbar::ScrollPhysics AdaptiveScrollbar::adaptiveScrollPhysics()
{
    return isDesktopOrWeb() ? ScrollPhysics::clamping : ScrollPhysics::bouncing;
}

QString AdaptiveScrollbar::styleSheet(bool dark)
{
    const auto color = [](QRgb v) { return QColor::fromRgba(v); };
    return AppTheme::scrollBarStyleSheet(color(dark ? 0xFF1E1E2C : 0xFFF5F5F5),
                                         color(dark ? 0xFF3E3E50 : 0xFFE0E0E0),
                                         color(dark ? 0xFF5E5E70 : 0xFFBDBDBD),
                                         color(dark ? 0xFF6E6E80 : 0xFF9E9E9E));
}

void AdaptiveScrollbar::attach(QAbstractScrollArea *area)
{
    if (!area || !isDesktopOrWeb())
        return;
    // The bars are fetched at each run, so one replaced since attach is styled too.
    const auto style = [area] {
        const QString sheet = styleSheet(AppTheme::isDark());
        area->verticalScrollBar()->setStyleSheet(sheet);
        area->horizontalScrollBar()->setStyleSheet(sheet);
    };
    style();
    // area is the context object, so Qt drops the connection when the area is destroyed and the
    // captured pointer is not used after that.
    QObject::connect(AppTheme::notifier(), &ThemeNotifier::changed, area, style);
    // The thumb shows whenever there is something to scroll; the track is
    // not forced on for content that fits. Wheel scrolling never overshoots.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
