/*
 * Maps each question source to a label, colour and icon, and paints them as a rounded badge. The
 * static paint does the drawing both for the widget's paintEvent and for callers with a painter of
 * their own. width and paint share badgeFont and the same paddings, so a change to one must be
 * made in the other.
 */
#include "sorubankas_kaynak_badge.h"

#include "theme/app_typography.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Half the height plus one, but at least 9: a height of 22 gives 12, a height of 14 gives 8 and so
// 9.
QFont badgeFont(int height)
{
    return AppTypography::font(std::max(9, height / 2 + 1), 600);
}
} // namespace

SoruKaynakBadge::Bilgi SoruKaynakBadge::bilgi(SoruKaynak kaynak)
{
    const auto c = [](QRgb rgb) {
        return QColor::fromRgba(rgb);
    };
    switch (kaynak) {
    case SoruKaynak::manuel:
        return {QStringLiteral("Manuel"), c(0xFF607D8B), {IconFont::faRegular, 0xF044}};
    case SoruKaynak::ai:
        return {QStringLiteral("AI"), c(0xFF7C3AED), {IconFont::faSolid, 0xE2CA}};
    case SoruKaynak::pdf:
        return {QStringLiteral("PDF"), c(0xFFD32F2F), {IconFont::faRegular, 0xF1C1}};
    case SoruKaynak::foto:
        return {QStringLiteral("Fotoğraf"), c(0xFF1E88E5), {IconFont::faRegular, 0xF030}};
    case SoruKaynak::ocr:
        return {QStringLiteral("OCR"), c(0xFF00838F), {IconFont::faRegular, 0xF302}};
    case SoruKaynak::csv:
        return {QStringLiteral("CSV"), c(0xFF558B2F), {IconFont::faSolid, 0xF6DD}};
    case SoruKaynak::ogrenci:
        return {QStringLiteral("Öğrenci"), c(0xFFFB8C00), {IconFont::faSolid, 0xF501}};
    case SoruKaynak::kopya:
        return {QStringLiteral("Kopya"), c(0xFF8D6E63), {IconFont::faRegular, 0xF0C5}};
    }
    // A value outside the cases gets an empty label and an invalid colour.
    return {};
}

SoruKaynakBadge::SoruKaynakBadge(SoruKaynak kaynak, int height, QWidget *parent)
    : QWidget(parent)
    , m_kaynak(kaynak)
    , m_height(height)
{
    setToolTip(QStringLiteral("Kaynak: ") + bilgi(kaynak).label);
    setFixedSize(sizeHint());
}

QSize SoruKaynakBadge::sizeHint() const
{
    return {width(m_kaynak, m_height), m_height};
}

int SoruKaynakBadge::width(SoruKaynak kaynak, int height)
{
    const QFontMetrics fm(badgeFont(height));
    // Left padding, icon, gap, text, right padding: at height 20 that is 6 + 10 + 4 + 7 = 27 px
    // plus the label.
    return 6 + height / 2 + 4 + fm.horizontalAdvance(bilgi(kaynak).label) + 7;
}

int SoruKaynakBadge::paint(QPainter &p, const QPoint &topLeft, SoruKaynak kaynak, int height)
{
    const Bilgi b = bilgi(kaynak);
    const int w = width(kaynak, height);
    const QRectF r(topLeft, QSizeF(w, height));
    QColor fill = b.color;
    fill.setAlphaF(0.12);
    QColor border = b.color;
    border.setAlphaF(0.45);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // Half a pixel in on each side, so the 1 px pen stays within the badge's rectangle.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    const double icon = height / 2.0;
    Icons::paint(p, QRectF(r.left() + 6, r.top(), icon, height), b.icon, b.color, icon);
    p.setFont(badgeFont(height));
    p.setPen(b.color);
    p.drawText(QRectF(r.left() + 6 + icon + 4, r.top(), w, height),
               Qt::AlignVCenter | Qt::AlignLeft,
               b.label);
    p.restore();
    return w;
}

void SoruKaynakBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QPoint(0, 0), m_kaynak, m_height);
}
