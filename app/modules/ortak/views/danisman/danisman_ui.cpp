/*
 * Supplies the small shared pieces of the counsellor screens: state colours, gradients, star
 * ratings, number texts, avatars, buttons and painted cards. The only data kept is a constant
 * gradient table, so the functions can be called in any order. paintStars() asks yildiz() how to
 * draw each position. paintCard() and leftReleaseIn() both take the card's rectangle, so a painted
 * row can use one rectangle for its look and its clicks.
 */
#include "danisman_ui.h"

#include "core/turkish_format.h"

#include "core/turkish_text.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <array>
#include <cmath>

// The comparison is exact, so an empty text or a different letter case also ends in amber.
QColor DanismanUi::onayRengi(const QString &onayDurumu)
{
    if (onayDurumu == u"onaylandi")
        return green();
    if (onayDurumu == u"reddedildi")
        return red();
    return amber();
}

DanismanUi::Gradient DanismanUi::konumPaleti(int position)
{
    static const std::array<std::pair<QRgb, QRgb>, 6> kPalette{{
        {0xFF005DA9, 0xFF00AEEF},
        {0xFF7B1FA2, 0xFFCE93D8},
        {0xFFE65100, 0xFFFFB74D},
        {0xFF00695C, 0xFF4DB6AC},
        {0xFFAD1457, 0xFFF48FB1},
        {0xFF283593, 0xFF7986CB},
    }};
    // In C++ the remainder of a negative number is negative, so 6 is added and the remainder taken
    // again: -1 becomes 5, and 7 becomes 1.
    const auto &pair = kPalette[std::size_t(((position % 6) + 6) % 6)];
    return {QColor::fromRgba(pair.first), QColor::fromRgba(pair.second)};
}

// For a rating of 3.5, positions 0 to 2 are full, position 3 is half and position 4 is empty; at
// 3.4 position 3 is empty too. For a whole rating floor and ceil are equal, so the middle case is
// not reached.
DanismanUi::Yildiz DanismanUi::yildiz(int position, double rating)
{
    if (position < std::floor(rating))
        return Yildiz::dolu;
    if (position < std::ceil(rating))
        return rating - std::floor(rating) >= 0.5 ? Yildiz::yarim : Yildiz::bos;
    return Yildiz::bos;
}

void DanismanUi::paintStars(QPainter &painter, const QPointF &leftCentre, double rating, int size)
{
    const QColor colour(0xFF, 0xC1, 0x07);
    for (int i = 0; i < 5; ++i) {
        const Yildiz y = yildiz(i, rating);
        // Stars stand 1 px apart: size 12 from x = 100 gives 100, 113, 126, 139 and 152, a row 64
        // px wide.
        const QRectF box(leftCentre.x() + i * (size + 1), leftCentre.y() - size / 2.0, size, size);
        if (y == Yildiz::yarim) // the half glyph holds only the left half
            Icons::paint(painter, box, Fa::starRegular, colour, size);
        Icons::paint(painter,
                     box,
                     y == Yildiz::dolu    ? Fa::star
                     : y == Yildiz::yarim ? Fa::starHalfStroke
                                          : Fa::starRegular,
                     colour,
                     size);
    }
}

QString DanismanUi::puan(double rating, qint64 ratingCount)
{
    // The count decides, not the rating, so a stored rating without votes still shows the dash.
    // QString::number() writes a decimal point whatever the locale.
    return ratingCount > 0 ? QString::number(rating, 'f', 1) : QStringLiteral("—");
}

QString DanismanUi::ucret(double amount, bool withSign)
{
    return withSign ? TurkishFormat::money(amount) : TurkishFormat::wholeAmount(amount);
}

QString DanismanUi::initial(const QString &name)
{
    const QString t = name.trimmed();
    // The name is trimmed first, so one made of spaces alone also gives "?".
    return t.isEmpty() ? QStringLiteral("?") : TurkishText::upper(t.left(1));
}

QWidget *
DanismanUi::initialAvatar(const QString &name, int side, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(initial(name), parent);
    label->setObjectName(QStringLiteral("avatar"));
    label->setFixedSize(side, side);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppTypography::font(side * 2 / 5, 700));
    // The background is a 15% tint of `color`, while color.name() drops any alpha and keeps the
    // letter opaque. Half the side as radius makes the circle: 20 for a side of 40.
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; }")
            .arg(AppTheme::css(withOpacity(color, 0.15)), color.name())
            .arg(side / 2));
    return label;
}

QToolButton *DanismanUi::iconButton(const IconGlyph &glyph,
                                    const QColor &color,
                                    const QString &tooltip,
                                    QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(Icons::icon(glyph, color));
    // A default that callers may override afterwards, as AramaKutusu does with 12 px.
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void DanismanUi::paintCard(QPainter &painter,
                           const QRect &card,
                           bool hover,
                           const QColor &hoverBorder)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(path, AppTheme::surfaceColor());
    painter.setPen(QPen(hover ? hoverBorder : AppTheme::dividerColor(), 1));
    // drawPath() also fills with the painter's current brush, so the caller must pass a painter
    // without one to keep the surface colour.
    painter.drawPath(path);
}

std::optional<QPoint> DanismanUi::leftReleaseIn(QEvent *event, const QRect &card)
{
    // The type is checked before the cast below, which is valid only for mouse events. `card` must
    // be in the coordinates of the widget that received the event.
    if (event->type() != QEvent::MouseButtonRelease)
        return std::nullopt;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() != Qt::LeftButton || !card.contains(at))
        return std::nullopt;
    return at;
}
