#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The small pieces the institution's pages are built from: its fixed
// colours, texts, icon plates and the back-office background.
namespace KurumUi {

inline QColor green()
{
    return QColor::fromRgba(0xFF00695C);
}
inline QColor teal()
{
    return QColor::fromRgba(0xFF6FA8B8);
}
inline QColor amber()
{
    return QColor::fromRgba(0xFFE3A857);
}
inline QColor leaf()
{
    return QColor::fromRgba(0xFF99C45B);
}
inline QColor brick()
{
    return QColor::fromRgba(0xFFC56C5B);
}
inline QColor ink()
{
    return QColor::fromRgba(0xFF1F2A24);
}
inline QColor muted()
{
    return QColor::fromRgba(0xFF6B7770);
}
inline QColor background()
{
    return QColor::fromRgba(0xFFF5F7F2);
}

// Plain text on one line in a size, weight and colour, keeping its measures
// (`WrapLabel::oneLine`).
QLabel *text(const QString &text, int size, int weight, const QColor &color, QWidget *parent);
// The same, word-wrapped, keeping the heights it measured (`WrapLabel`).
QLabel *wrappedText(const QString &text, int size, int weight, const QColor &color, QWidget *parent);
// The icon on a rounded plate of its colour at 12 %.
QWidget *iconPlate(const IconGlyph &icon, const QColor &color, QWidget *parent, int side = 38);
// Paints `page` in the back-office background.
void fillBackground(QWidget *page);
// `page` holds `body` edge to edge: in the page frame titled `title` with
// the trail "Kurum" › "Hesap" when a title is given, else bare on the
// back-office background (a tab inside another page).
void hesapSayfasi(QWidget *page, QWidget *body, const QString &title);
// "12.5" with one decimal and a point, as the dashboard writes figures.
QString oneDecimal(double value);

} // namespace KurumUi
