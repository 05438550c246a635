/*
 * Builds the site's fonts, fluid sizes, gradients and style sheet colours, and draws pictures
 * through a store so that each look is painted once. The overloads that take a widget read its
 * window width through AppBreakpoints and hand it to the overload taking a number, so the
 * arithmetic lives in one place. A drawing is looked up by key, size and pixel ratio, painted on a
 * miss and then stored in QPixmapCache or in a short list of its own; both stores are shared by
 * the whole program.
 */
#include "web_style.h"

#include "core/turkish_text.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

QFont W::display(double size, int weight, double trackingEm)
{
    QFont font;
    // QFont takes only pixel sizes above zero, so a size that rounds to 0 becomes 1; 13.5 rounds
    // to 14.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, trackingEm * size);
    return font;
}

QFont W::body(double size)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(size))));
    return font;
}

double W::clampFont(double windowWidth, double min, double percent, double max)
{
    return std::clamp(windowWidth * percent / 100.0, min, max);
}

double W::clampFont(const QWidget *widget, double min, double percent, double max)
{
    return clampFont(AppBreakpoints::windowWidth(widget), min, percent, max);
}

QGradientStops W::brandStops()
{
    return {{0, QColor::fromRgba(brandBlue)}, {1, QColor::fromRgba(skyBlue)}};
}

QGradientStops W::headingStops()
{
    return {{0, QColor::fromRgba(brandBlue)},
            {0.5, QColor::fromRgba(skyBlue)},
            {1, QColor::fromRgba(orange)}};
}

QString W::css(QRgb rgb)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(rgb))
        .arg(qGreen(rgb))
        .arg(qBlue(rgb))
        .arg(qAlpha(rgb) / 255.0, 0, 'f', 3);
}

void W::drawCached(QPainter &painter,
                   QPoint at,
                   QSize size,
                   const QString &key,
                   const std::function<void(QPainter &)> &paint,
                   bool pinned)
{
    if (size.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QString full = QStringLiteral("web:%1:%2x%3@%4")
                             .arg(key)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(ratio);
    // The last pinned drawings, most recent first.
    static auto *pinnedPictures = new QList<std::pair<QString, QPixmap>>;
    QPixmap picture;
    bool found = false;
    if (pinned) {
        for (qsizetype i = 0; i < pinnedPictures->size() && !found; ++i) {
            if (pinnedPictures->at(i).first == full) {
                picture = pinnedPictures->at(i).second;
                pinnedPictures->move(i, 0);
                found = true;
            }
        }
    } else {
        found = QPixmapCache::find(full, &picture);
    }
    if (!found) {
        // Sized in device pixels: 200x50 at ratio 1.5 makes 300x75, and the ratio set next lets
        // `paint` go on working in logical units.
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        paint(into);
        into.end();
        if (pinned) {
            pinnedPictures->prepend({full, picture});
            if (pinnedPictures->size() > 4)
                pinnedPictures->removeLast();
        } else {
            QPixmapCache::insert(full, picture);
        }
    }
    // Drawn from the local copy, so the picture shows even when QPixmapCache did not keep it.
    painter.drawPixmap(at, picture);
}

int WBreak::cols(double windowWidth, int desktop, int mobile, int tablet)
{
    if (windowWidth >= kDesktop)
        return desktop;
    // 979 still gives the tablet count, and so does 600; 599 gives the mobile one.
    return windowWidth >= kTablet ? tablet : mobile;
}

int WBreak::cols(const QWidget *widget, int desktop, int mobile, int tablet)
{
    return cols(AppBreakpoints::windowWidth(widget), desktop, mobile, tablet);
}

QString webUpper(const QString &text)
{
    return TurkishText::upper(text);
}
