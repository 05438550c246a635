/*
 * Measures, cuts, wraps and draws card texts, keeping each result in a static table of the
 * function that made it. Each function first settles the font with `withColorEmoji`, then asks
 * `olculmus`, which runs the real measuring only on a miss. `ciz` keeps shaped lines the same way,
 * but only for texts `duzSatir` accepts; the rest goes to the painter's own `drawText`. The tables
 * have no lock, so callers must share one thread.
 */
#include "metin_olcusu.h"

#include "theme/app_typography.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace {
// At most this many measures each; over it they start again.
constexpr qsizetype kEnFazlaOlcu = 8192;

// Fields a function does not need stay 0. `mode` can mean two things because elided and wrapped
// texts live in separate tables.
struct OlcuAnahtari
{
    QFont font;
    QString text;
    int width = 0;
    int mode = 0; // the elide mode, or the lines a wrap takes
    bool operator==(const OlcuAnahtari &) const = default;
};

size_t qHash(const OlcuAnahtari &k, size_t seed)
{
    return qHashMulti(seed, k.font, k.text, k.width, k.mode);
}

// Returns a copy, since a later miss may clear the table and end any reference into it. `olc` must
// not ask the same table again, and must not read `key`, which is moved from.
template<typename T, typename Olc>
T olculmus(QHash<OlcuAnahtari, T> &olculer, OlcuAnahtari &&key, Olc &&olc)
{
    auto it = olculer.constFind(key);
    if (it != olculer.cend())
        return *it;
    if (olculer.size() >= kEnFazlaOlcu)
        olculer.clear();
    return *olculer.insert(std::move(key), olc());
}

// A line laid out as drawText lays it out for a text that reads left to
// right (the painter's direction left to right or taken from the text): no
// wrap, left aligned, its glyphs kept.
struct DiziliSatir
{
    // Shared because a QTextLayout cannot be copied, while `olculmus` hands out copies. A line
    // being drawn thus outlives a clearing of its table.
    std::shared_ptr<QTextLayout> layout;
    qreal genislik = 0;
    qreal yukseklik = 0;
};

DiziliSatir diz(const QFont &font, const QString &text)
{
    DiziliSatir d{std::make_shared<QTextLayout>(text, font)};
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    d.layout->setTextOption(option);
    // Keeps the shaped glyphs after `endLayout`; without it each draw would shape the text again.
    d.layout->setCacheEnabled(true);
    d.layout->beginLayout();
    QTextLine line = d.layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        d.genislik = line.naturalTextWidth();
        d.yukseklik = line.ascent() + line.descent();
    }
    // A second line never comes: the width takes the whole text.
    d.layout->endLayout();
    return d;
}

// Tells whether `ciz` may draw the text from a kept line. Any flag besides the listed alignments,
// such as word wrap, refuses it.
bool duzSatir(const QPainter &p, int flags, const QString &text)
{
    const QFont &f = p.font();
    if ((flags & ~int(Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVertical_Mask)) || text.isEmpty()
        || p.layoutDirection() == Qt::RightToLeft || text.isRightToLeft() || f.underline() || f.strikeOut()
        || f.overline())
        return false;
    // These characters have a meaning of their own for `drawText`, which one kept line cannot
    // give.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == u'\x9c')
            return false;
    }
    return true;
}
} // namespace

namespace MetinOlcusu {

int genislik(const QFont &font, const QString &text)
{
    static QHash<OlcuAnahtari, int> olculer;
    // Settled before the lookup, because the key must hold the font that is really measured.
    const QFont f = AppTypography::withColorEmoji(font, text);
    return olculmus(olculer, {f, text}, [&] { return QFontMetrics(f).horizontalAdvance(text); });
}

QString kisaltilmis(const QFont &font, const QString &text, Qt::TextElideMode mode, int width)
{
    static QHash<OlcuAnahtari, QString> olculer;
    const QFont f = AppTypography::withColorEmoji(font, text);
    return olculmus(olculer, {f, text, width, int(mode)}, [&] { return QFontMetrics(f).elidedText(text, mode, width); });
}

QStringList sarilmis(const QFont &font, const QString &text, int width, int most)
{
    static QHash<OlcuAnahtari, QStringList> olculer;
    const QFont f = AppTypography::withColorEmoji(font, text);
    return olculmus(olculer, {f, text, width, most}, [&] {
        QStringList out;
        QTextLayout layout(text, f);
        layout.beginLayout();
        for (int i = 0; i < most; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            // The last allowed line takes all the text from its start, not just its own part, so
            // the ellipsis shows that more follows. With `most` 2, line one is the wrapped part
            // and line two is the whole rest, cut to `width`. A `most` of 0 gives an empty list.
            if (i == most - 1) {
                out << QFontMetrics(f).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
                break;
            }
            out << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return out;
    });
}

void ciz(QPainter &p, const QRect &r, int flags, const QString &text)
{
    const QFont f = AppTypography::withColorEmoji(p.font(), text);
    if (!duzSatir(p, flags, text)) {
        // A different number of families means an emoji font was added; only then is the painter's
        // font swapped, and put back after.
        const bool emojili = f.families().size() != p.font().families().size();
        if (emojili) {
            p.save();
            p.setFont(f);
        }
        p.drawText(r, flags, text);
        if (emojili)
            p.restore();
        return;
    }
    if (!p.isActive() || p.pen().style() == Qt::NoPen)
        return;
    static QHash<OlcuAnahtari, DiziliSatir> satirlar;
    const DiziliSatir d = olculmus(satirlar, {f, text}, [&] { return diz(f, text); });
    if (d.layout->lineCount() == 0)
        return;
    qreal yoff = 0;
    qreal xoff = 0;
    // No vertical flag means the top. In a rect 40 high a line of 16 gets 24 at the bottom and 12
    // in the centre.
    if (flags & Qt::AlignBottom)
        yoff = r.height() - d.yukseklik;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - d.yukseklik) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - d.genislik;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - d.genislik) / 2;
    // Serves only the clipping test and uses the natural width. The drawing position is worked out
    // again below from the advance, which can differ: with 60 and 64 in a rect of 100, right
    // aligned, the bounds start at 40 and the glyphs at 36.
    const QRectF bounds(r.x() + xoff, r.y() + yoff, d.genislik, d.yukseklik);
    const QTextLine line = d.layout->lineAt(0);
    const qreal advance = line.horizontalAdvance();
    xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - advance) / 2;
    // Clipping costs a save and a restore, so it is set only when the line sticks out: 120 px
    // centred in 100 starts at -10.
    const bool kes = !QRectF(r).contains(bounds);
    if (kes) {
        p.save();
        p.setClipRect(QRectF(r), Qt::IntersectClip);
    }
    line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    if (kes)
        p.restore();
}

} // namespace MetinOlcusu
