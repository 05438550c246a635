#pragma once

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// The web site's palette, text styles and fluid sizes.
namespace W {
inline constexpr QRgb brandBlue = 0xFF005DA9;
inline constexpr QRgb skyBlue = 0xFF30A9E0;
inline constexpr QRgb brightCyan = 0xFF00AEEF;
inline constexpr QRgb orange = 0xFFF58220;
inline constexpr QRgb green = 0xFF34A853;
inline constexpr QRgb ink = 0xFF2E2F2F;
inline constexpr QRgb bodyGrey = 0xFF4A4B4B;
inline constexpr QRgb mutedGrey = 0xFF6B6B6B;
inline constexpr QRgb line = 0xFFECE7E7;
inline constexpr QRgb hairline = 0xFFF2EEEE;
inline constexpr QRgb pageBackground = 0xFFF8F6F6;
inline constexpr QRgb tintedBand = 0xFFF3EFEF;
inline constexpr QRgb paleBlue = 0xFFF5FAFE;
inline constexpr QRgb footerNavy = 0xFF0E1730;
inline constexpr QRgb footerText = 0xFF9AA3B7;
inline constexpr QRgb footerBottom = 0xFF6F7892;
inline constexpr QRgb chatGreen = 0xFF25D366;

// Display face: weight 800 and tracking -0.02 em unless given.
QFont display(double size, int weight = 800, double trackingEm = -0.02);
QFont body(double size);
// width * percent / 100 kept between min and max.
double clampFont(double windowWidth, double min, double percent, double max);
double clampFont(const QWidget *widget, double min, double percent, double max);

// Brand blue to sky blue.
QGradientStops brandStops();
// Brand blue, sky blue, orange.
QGradientStops headingStops();
// Style sheet colour of `rgb` (with its alpha).
QString css(QRgb rgb);
// Draws what `paint` draws into a `size` pixmap at `at`; the pixmap is made
// once per key, size and pixel ratio and kept in the pixmap cache, so pages
// made again draw it without painting it again. A `pinned` drawing (a costly
// one) is kept among the last few pinned ones instead, out of reach of the
// cache's evictions.
void drawCached(QPainter &painter,
                QPoint at,
                QSize size,
                const QString &key,
                const std::function<void(QPainter &)> &paint,
                bool pinned = false);
} // namespace W

// Column counts by the window width: desktop from 980, tablet from 600.
namespace WBreak {
inline constexpr int kDesktop = 980;
inline constexpr int kTablet = 600;
int cols(double windowWidth, int desktop, int mobile, int tablet);
int cols(const QWidget *widget, int desktop, int mobile, int tablet);
} // namespace WBreak

// Turkish capitals for the eyebrows and column titles ("İletişim" -> "İLETİŞİM",
// "Fiyatlandırma" -> "FİYATLANDIRMA").
QString webUpper(const QString &text);
