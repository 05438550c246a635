#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

// Text measures the painted cards take on every paint, measured once per
// font, text and width: a page opened again paints the same texts, and
// shaping them (an emoji's picture decoded for its width) is most of a card.
// A text holding a colour emoji is measured and drawn in its font naming the
// emoji font (`AppTypography::withColorEmoji(font, text)`): the same glyphs.
namespace MetinOlcusu {

// The advance of `text` in `font`.
int genislik(const QFont &font, const QString &text);

// `text` cut with an ellipsis to fit `width` px, as QFontMetrics::elidedText.
QString kisaltilmis(const QFont &font, const QString &text, Qt::TextElideMode mode, int width);

// `text` wrapped into at most `most` lines of `width` px, the last one cut
// with an ellipsis when more is left.
QStringList sarilmis(const QFont &font, const QString &text, int width, int most);

// One line of `text` in the painter's font and pen, aligned in `r` by
// `flags` (alignment only) and cut at its edges, as QPainter::drawText
// draws it; shaped once per font and text. Anything else (more flags, a
// line break or tab, decorated fonts, a text or painter right to left)
// goes to drawText.
void ciz(QPainter &p, const QRect &r, int flags, const QString &text);

} // namespace MetinOlcusu
