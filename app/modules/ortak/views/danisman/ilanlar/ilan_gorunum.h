#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

class QLinearGradient;
class QPainter;
class QRectF;

// How a listing's kind and status look on the listing cards.
namespace IlanGorunum {
// The all-listings page colours unknown kinds by card position; the own
// listings page in the brand blue.
enum class Kip { genel, kendi };

struct Tip
{
    QString etiket;
    QString kisaEtiket; // the label's first blank-separated word
    IconGlyph icon;
    QColor from;
    QColor to;
};
Tip tip(const QString &kod, int position, Kip kip);

struct Durum
{
    QString etiket;
    IconGlyph icon;
    QColor from;
    QColor to;
};
Durum durum(const QString &kod, Kip kip);

// `sure` and " dk".
QString sureMetni(qint64 sure);
QLinearGradient
gradient(const QRectF &rect, const QColor &from, const QColor &to, bool diagonal = true);
} // namespace IlanGorunum
