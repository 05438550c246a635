#include "icons.h"

#include "app_fonts.h"
#include "theme/held_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRectF>

#include <algorithm>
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

// The glyph as text, centred in `rect`.
void drawGlyphText(QPainter &painter, const QRectF &rect, const IconGlyph &glyph, const QColor &color, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont f = Icons::font(glyph.font, size);
    // The free regular style lacks many glyphs: draw those from the solid one.
    if (glyph.font == IconFont::faRegular && !QFontMetrics(f).inFontUcs4(uint(glyph.code)))
        f = Icons::font(IconFont::faSolid, size);
    painter.setFont(f);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, Icons::text(glyph));
    painter.restore();
}

// A font that gives the icon font nothing of its own when resolved into it
// (a slant, lines, spacing, capitals or stretch would change the glyph).
bool plainFont(const QFont &f)
{
    return !f.italic() && !f.underline() && !f.strikeOut() && !f.overline() && f.letterSpacing() == 0
           && f.wordSpacing() == 0 && f.capitalization() == QFont::MixedCase
           && (f.stretch() == QFont::AnyStretch || f.stretch() == QFont::Unstretched);
}

// A glyph drawn in a rectangle of a size, at a fraction of a pixel from
// the pixel grid, in a colour.
struct GlyphKey
{
    IconFont font;
    char32_t code;
    int size;
    quint64 color;
    qreal width;
    qreal height;
    qreal fracX;
    qreal fracY;
    bool operator==(const GlyphKey &) const = default;
};

size_t qHash(const GlyphKey &k, size_t seed)
{
    return qHashMulti(seed, int(k.font), uint(k.code), k.size, k.color, k.width, k.height, k.fracX, k.fracY);
}

// Its ink, premultiplied, and where the ink starts from the rectangle's
// pixel.
struct DrawnGlyph
{
    QImage ink;
    QPoint offset;
};

const DrawnGlyph &drawnGlyph(const GlyphKey &k)
{
    static QHash<GlyphKey, DrawnGlyph> drawn;
    auto it = drawn.constFind(k);
    if (it != drawn.cend())
        return *it;
    if (drawn.size() >= 2048)
        drawn.clear();
    // Room for ink beyond the rectangle, as drawText leaves it uncut.
    const int pad = k.size + 2;
    QImage image(int(std::ceil(k.width)) + 2 * pad + 1, int(std::ceil(k.height)) + 2 * pad + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(pad + k.fracX, pad + k.fracY);
        const QColor color = QColor::fromRgba64(QRgba64::fromRgba64(k.color));
        drawGlyphText(p, QRectF(0, 0, k.width, k.height), {k.font, k.code}, color, k.size);
    }
    const int w = image.width();
    const int h = image.height();
    int left = w;
    int right = -1;
    int top = h;
    int bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (line[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    DrawnGlyph d;
    if (right >= 0) {
        const QRect box(QPoint(left, top), QPoint(right, bottom));
        d.ink = image.copy(box);
        d.offset = box.topLeft() - QPoint(pad, pad);
    }
    return *drawn.insert(k, d);
}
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
    const int px = int(qRound(size));
    const QTransform &t = painter.deviceTransform();
    // A painter that only moves and blends as drawText does takes the glyph
    // drawn before: its pixels are the same. (A clip drawn smooth covers
    // the glyph's edge pixels in part, each differently.)
    const bool blit = t.type() <= QTransform::TxTranslate && painter.opacity() == 1
                      && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.paintEngine()
                      && painter.paintEngine()->type() == QPaintEngine::Raster && plainFont(painter.font())
                      && !(painter.hasClipping() && painter.testRenderHint(QPainter::Antialiasing));
    if (!blit) {
        drawGlyphText(painter, rect, glyph, color, px);
        return;
    }
    const QPointF device = t.map(rect.topLeft());
    const QPointF whole(std::floor(device.x()), std::floor(device.y()));
    const QPointF frac = device - whole;
    const DrawnGlyph &drawn = drawnGlyph({glyph.font, glyph.code, px, quint64(color.rgba64()), rect.width(),
                                          rect.height(), frac.x(), frac.y()});
    if (!drawn.ink.isNull())
        painter.drawImage(rect.topLeft() - frac + QPointF(drawn.offset), drawn.ink);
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
