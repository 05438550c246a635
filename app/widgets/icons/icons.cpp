#include "icons.h"

#include "app_fonts.h"
#include "theme/held_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRectF>

#include <cmath>

namespace {
QString familyOf(IconFont font)
{
    switch (font) {
    case IconFont::faSolid:
    case IconFont::faRegular:
        return QStringLiteral("Font Awesome 6 Free");
    case IconFont::faBrands:
        return QStringLiteral("Font Awesome 6 Brands");
    case IconFont::material:
        break;
    }
    return QStringLiteral("Material Icons");
}

class GlyphEngine : public QIconEngine
{
public:
    GlyphEngine(const IconGlyph &glyph, const QColor &color)
        : m_glyph(glyph)
        , m_color(color)
    {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.38f);
        Icons::paint(*painter, rect, m_glyph, color, qMin(rect.width(), rect.height()));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // A pixmap of no size has nothing to paint on.
        if (size.isEmpty())
            return {};
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine *clone() const override { return new GlyphEngine(m_glyph, m_color); }
    QString key() const override { return QStringLiteral("nuvela-glyph"); }

private:
    IconGlyph m_glyph;
    QColor m_color;
};
} // namespace

QFont Icons::font(IconFont font, int pixelSize)
{
    AppFonts::ensureIconFonts();
    return heldFont(quint64(font) << 32 | quint32(qMax(1, pixelSize)), [](quint64 key) {
        const auto icons = IconFont(key >> 32);
        QFont f(familyOf(icons));
        f.setPixelSize(int(quint32(key)));
        f.setWeight(icons == IconFont::faSolid ? QFont::Black : QFont::Normal);
        f.setStyleStrategy(QFont::NoFontMerging);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    });
}

QString Icons::text(const IconGlyph &glyph)
{
    const char32_t code = glyph.code;
    return QString::fromUcs4(&code, 1);
}

void Icons::paint(QPainter &painter, const QRectF &rect, const IconGlyph &glyph, const QColor &color,
                  double size)
{
    if (glyph.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font(glyph.font, int(qRound(size)));
    // The free regular style lacks many glyphs: draw those from the solid one.
    if (glyph.font == IconFont::faRegular && !QFontMetrics(f).inFontUcs4(uint(glyph.code)))
        f = font(IconFont::faSolid, int(qRound(size)));
    painter.setFont(f);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, text(glyph));
    painter.restore();
}

QPixmap Icons::pixmap(const IconGlyph &glyph, int size, const QColor &color, qreal devicePixelRatio)
{
    const QString key = QStringLiteral("nvicon:%1:%2:%3:%4:%5")
                            .arg(int(glyph.font))
                            .arg(quint32(glyph.code))
                            .arg(size)
                            .arg(color.rgba())
                            .arg(devicePixelRatio);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    // The glyph box is square; a little room keeps wide glyphs unclipped.
    const int side = int(std::ceil(size * 1.25 * devicePixelRatio));
    if (side <= 0)
        return {};
    pm = QPixmap(side, side);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        Icons::paint(p, QRectF(0, 0, side, side), glyph, color, size * devicePixelRatio);
    }
    pm.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pm);
    return pm;
}

QIcon Icons::icon(const IconGlyph &glyph, const QColor &color)
{
    return QIcon(new GlyphEngine(glyph, color));
}
