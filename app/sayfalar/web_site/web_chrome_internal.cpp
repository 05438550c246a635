/*
 * Draws the brand pieces and buttons that the web chrome shares. HoverButton keeps the hover flag
 * and hands the drawing to a stored painter function, so a look such as loginCtaLook() is plain
 * data: label, size and painter. loginCta() wraps that look in a real button, while other code can
 * paint the same look itself. LogoTile adds an optional white tile around paintLogo().
 */
#include "web_chrome_internal.h"

#include "web_tokens.h"

#include "core/paths.h"

#include <QEnterEvent>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace WebChrome::detail {

void paintLogo(QPainter &painter, const QRectF &box)
{
    // Loaded on the first call and kept for the life of the process, so that call has to come
    // after the application object exists. If the image cannot be loaded, the pixmap stays null
    // and the drawn fallback below is used each time.
    static const QPixmap logo(Paths::asset(QStringLiteral("assets/images/web/logo.png")));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!logo.isNull()) {
        painter.drawPixmap(box.toRect(), logo);
        return;
    }
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setStops(W::brandStops());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The fallback scales with the box: at a width of 32 the corner radius is 8.96.
    painter.drawRoundedRect(box, box.width() * 0.28, box.width() * 0.28);
    painter.setPen(Qt::white);
    painter.setFont(W::display(box.height() * 0.55, 900, 0));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("N"));
}

QLabel *wordMark(double size, QRgb first, QRgb last, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Rich text lets one label carry two colours. name() yields "#rrggbb", so 0xFFFFD43B becomes
    // "#ffd43b" and the alpha part is dropped.
    label->setTextFormat(Qt::RichText);
    label->setText(
        QStringLiteral("<span style=\"color:%1\">Nu</span><span style=\"color:%2\">vela</span>")
            .arg(rgba(first).name(), rgba(last).name()));
    label->setFont(W::display(size, 800));
    label->setAutoFillBackground(false);
    return label;
}

LogoTile::LogoTile(int side, bool whiteTile, QWidget *parent)
    : QWidget(parent)
    , m_whiteTile(whiteTile)
{
    setFixedSize(side, side);
}

void LogoTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (m_whiteTile) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 12, 12);
        // The logo sits 6 px inside the white tile, so a side of 44 leaves it 32.
        box.adjust(6, 6, -6, -6);
    }
    paintLogo(painter, box);
}

// `paint` must hold a callable, since paintEvent() calls it without a check. The label is stored
// as button text and accessible name but is not drawn here; the painter has to draw it.
HoverButton::HoverButton(QString label, QSize size, Painter paint, QWidget *parent)
    : QAbstractButton(parent)
    , m_size(size)
    , m_paint(std::move(paint))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    // Keeps layouts at sizeHint(). Callers that want a full-width button relax the horizontal
    // policy afterwards.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    // The flag changes before update(), so the scheduled repaint already sees the new state.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HoverButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_paint(painter, rect(), m_hovered);
}

namespace {
QGradientStops orangeStops(bool hovered)
{
    if (hovered)
        return {{0, rgba(0xFFFFA94D)}, {0.55, rgba(0xFFFFB36B)}, {1, rgba(0xFFFFC58A)}};
    return {{0, rgba(0xFFF58220)}, {0.55, rgba(0xFFFB923C)}, {1, rgba(0xFFF9A825)}};
}
} // namespace

PaintedTarget loginCtaLook(double fontSize)
{
    QFont font = W::display(fontSize, 800, 0);
    // Set before measuring, because the spacing widens the text.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    const QString label = QStringLiteral("Giriş Yap");
    // Each size is measured once.
    static QHash<int, int> measured;
    // Hundredths of a size give a stable integer key: 14.5 becomes 1450. The cached width belongs
    // to this label and font, so changing either by something other than size needs a wider key.
    const int sizeKey = int(std::lround(fontSize * 100));
    auto known = measured.constFind(sizeKey);
    if (known == measured.constEnd())
        known = measured.insert(
            sizeKey, QFontMetrics(font).horizontalAdvance(label + QStringLiteral("  →")));
    const int textWidth = known.value();
    // A size of 14.5 gives a height of int(43.5) = 43. The 36 px beside the text also take up the
    // extra space that the hovered arrow adds.
    return {label,
            QSize(textWidth + 36, int(fontSize * 3)),
            [font, label](QPainter &painter, const QRectF &box, bool hovered) {
                // The 4 px top inset leaves room for the 2 px rise on hover, which would otherwise
                // be cut off at the widget's edge.
                const QRectF pill = box.adjusted(2, 4, -2, -2).translated(0, hovered ? -2 : 0);
                QColor glow = rgba(W::orange);
                glow.setAlphaF(hovered ? 0.35 : 0.22);
                painter.setPen(Qt::NoPen);
                painter.setBrush(glow);
                painter.drawRoundedRect(pill.translated(0, 3), 10, 10);
                QLinearGradient fill(pill.topLeft(), pill.bottomRight());
                fill.setStops(orangeStops(hovered));
                painter.setBrush(fill);
                painter.setPen(QPen(QColor(255, 255, 255, 71), 1));
                painter.drawRoundedRect(pill, 10, 10);
                painter.setPen(Qt::white);
                painter.setFont(font);
                const QString arrow = hovered ? QStringLiteral("   →") : QStringLiteral("  →");
                painter.drawText(pill, Qt::AlignCenter, label + arrow);
            }};
}

HoverButton *
loginCta(double fontSize, bool fullWidth, std::function<void()> action, QWidget *parent)
{
    PaintedTarget look = loginCtaLook(fontSize);
    auto *button = new HoverButton(look.label, look.size, std::move(look.paint), parent);
    if (fullWidth)
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button is the connection's context, so the connection ends with it. Objects captured by
    // `action` are not tracked and must outlive the button.
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
    button->setObjectName(QStringLiteral("loginCta"));
    return button;
}

} // namespace WebChrome::detail
