#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Colours and painting pieces shared by the calculator's cards.
namespace PuanCizim {

// The meaning colours, light or dark by the current theme.
QColor yesil();
QColor kirmizi();
QColor amber();
inline QColor markaMavi()
{
    return QColor::fromRgba(0xFF005DA9);
}
inline QColor turuncu()
{
    return QColor::fromRgba(0xFFF58220);
}
// `color` at `opacity` (0..1) of its alpha.
QColor ton(const QColor &color, double opacity);
// Red at 0 to green at 1, channel by channel.
QColor oranRengi(double ratio);

QFont yazi(int pixelSize, int weight = 400);

// A rounded pill: optional icon, then the text; returns its width.
struct Hap
{
    QString text;
    QColor color; // text and icon
    QColor fill;  // background
    IconGlyph icon{};
    int fontSize = 11;
    int weight = 600;
    double height = 24;
    double radius = 12;
    QColor border{}; // invalid: none
};
double hapGenisligi(const Hap &hap);
double hapCiz(QPainter &p, const QPointF &topLeft, const Hap &hap);

// A rounded tile with a glyph centred in it.
void ikonKutusu(QPainter &p,
                const QRectF &rect,
                const IconGlyph &icon,
                const QColor &color,
                const QBrush &fill,
                double radius,
                double iconSize);

// Text in a rect, cut to `maxLines` with an ellipsis; returns the height used.
double metin(QPainter &p,
             const QRectF &rect,
             const QString &text,
             const QFont &font,
             const QColor &color,
             int maxLines = 1,
             Qt::Alignment align = Qt::AlignLeft);
// The height `text` needs at `width`, at most `maxLines` lines.
double metinYuksekligi(const QString &text, const QFont &font, double width, int maxLines);

// The card ground of the calculator: surface, radius 16, soft shadow.
void kartZemini(QPainter &p, const QRectF &rect, const QColor &border = {}, double borderWidth = 0);

} // namespace PuanCizim
