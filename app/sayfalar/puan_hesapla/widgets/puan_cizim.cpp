/*
 * Supplies theme-aware colours and draws pills, icon tiles and wrapped text with QPainter.
 * Measuring and painting share their helpers: a pill is drawn at the width hapGenisligi reports,
 * and metin and metinYuksekligi break text through the same function, so a layout measured
 * beforehand matches what is painted. The meaning colours are chosen at call time, so a repaint
 * after a theme switch picks up the new shade.
 */
#include "puan_cizim.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace PuanCizim {

QColor yesil()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFF66BB6A : 0xFF4CAF50);
}

QColor kirmizi()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFFEF5350 : 0xFFE53935);
}

QColor amber()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFFFFCA28 : 0xFFFFC107);
}

// Scales the alpha the colour already has instead of replacing it, so calls compound: 0.5 applied
// twice leaves 0.25.
QColor ton(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

QColor oranRengi(double ratio)
{
    return lerpColor(kirmizi(), yesil(), qBound(0.0, ratio, 1.0));
}

QFont yazi(int pixelSize, int weight)
{
    return AppTypography::font(pixelSize, weight);
}

// Half the height pads either end. With the default height 24 and font size 11, an icon adds 11 +
// 5, so the pill is 12 + 16 + text + 12 = text + 40 wide.
double hapGenisligi(const Hap &hap)
{
    const QFontMetricsF fm(yazi(hap.fontSize, hap.weight));
    const double pad = hap.height / 2;
    const double icon = hap.icon.isNull() ? 0 : hap.fontSize + 5;
    return pad + icon + fm.horizontalAdvance(hap.text) + pad;
}

double hapCiz(QPainter &p, const QPointF &topLeft, const Hap &hap)
{
    const double w = hapGenisligi(hap);
    const QRectF r(topLeft, QSizeF(w, hap.height));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(hap.border.isValid() ? QPen(hap.border, 1) : Qt::NoPen);
    p.setBrush(hap.fill);
    // The half-pixel inset keeps a 1 px border, which is stroked centred on the path, inside the
    // pill's own rect.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), hap.radius, hap.radius);
    double x = r.left() + hap.height / 2;
    if (!hap.icon.isNull()) {
        Icons::paint(
            p, QRectF(x, r.top(), hap.fontSize, r.height()), hap.icon, hap.color, hap.fontSize - 1);
        // Must stay equal to the icon allowance in hapGenisligi, or the text no longer fits the
        // measured width.
        x += hap.fontSize + 5;
    }
    p.setFont(yazi(hap.fontSize, hap.weight));
    p.setPen(hap.color);
    p.drawText(
        QRectF(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter, hap.text);
    p.restore();
    return w;
}

void ikonKutusu(QPainter &p,
                const QRectF &rect,
                const IconGlyph &icon,
                const QColor &color,
                const QBrush &fill,
                double radius,
                double iconSize)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
    Icons::paint(p, rect, icon, color, iconSize);
    p.restore();
}

namespace {
// Lines of `text` at `width`, the last cut with an ellipsis past maxLines.
QStringList satirlar(const QString &text, const QFont &f, double width, int maxLines)
{
    QStringList out;
    if (text.isEmpty() || width <= 0)
        return out;
    QTextLayout layout(text, f);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetricsF fm(f);
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A QTextLine has no text range until its width is set, so this comes before textStart and
        // textLength are used.
        line.setLineWidth(width);
        // The last permitted line receives all the remaining text and is elided as a whole; text
        // that fits comes back unchanged. With maxLines 1 this already happens on the first pass.
        if (out.size() == maxLines - 1) {
            out.append(fm.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        out.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out;
}
} // namespace

double metinYuksekligi(const QString &text, const QFont &f, double width, int maxLines)
{
    return satirlar(text, f, width, maxLines).size() * QFontMetricsF(f).height();
}

double metin(QPainter &p,
             const QRectF &rect,
             const QString &text,
             const QFont &f,
             const QColor &color,
             int maxLines,
             Qt::Alignment align)
{
    const QStringList lines = satirlar(text, f, rect.width(), maxLines);
    // The rect supplies the position and the width; its height is not consulted, so callers may
    // pass a generous one and advance by the returned value. Empty text draws nothing and returns
    // 0.
    const double lh = QFontMetricsF(f).height();
    p.save();
    p.setFont(f);
    p.setPen(color);
    double y = rect.top();
    for (const QString &line : lines) {
        p.drawText(QRectF(rect.left(), y, rect.width(), lh), align | Qt::AlignVCenter, line);
        y += lh;
    }
    p.restore();
    return lines.size() * lh;
}

void kartZemini(QPainter &p, const QRectF &rect, const QColor &border, double borderWidth)
{
    BoxDecoration d{
        AppTheme::surfaceColor(), 16, border, borderWidth, {{AppTheme::cardShadow(), {0, 2}, 10}}};
    BoxPainter::paint(p, rect, d);
}

} // namespace PuanCizim
