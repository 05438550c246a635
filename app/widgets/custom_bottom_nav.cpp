/*
 * Paints a five-slot navigation bar with a raised round button in the middle and reports clicks on
 * it. The outer slots take icon and label from the role's item list, the middle one from its
 * centre entry. Painting and hit testing share centreRect(), so the button reacts where it is
 * drawn. A click only emits tapped(); the highlight moves when setCurrentIndex() or clearCurrent()
 * is called.
 */
#include "custom_bottom_nav.h"

#include "icons/icons.h"
#include "role_nav_config.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kSlots = 5;
constexpr double kMark = 3;
} // namespace

CustomBottomNav::CustomBottomNav(UserRole role, int currentIndex, QWidget *parent)
    : QWidget(parent)
    , m_role(role)
{
    setObjectName(QStringLiteral("customBottomNav"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // follow the pointer.
    setMouseTracking(true);
    setCurrentIndex(currentIndex);
    // Colours are read from the theme at each paint, so a repaint is enough when it changes.
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

const RoleNavConfig &CustomBottomNav::config() const
{
    return RoleNavConfig::of(m_role);
}

void CustomBottomNav::setCurrentIndex(int index)
{
    m_currentIndex = qBound(0, index, kSlots - 1);
    update();
}

void CustomBottomNav::clearCurrent()
{
    // -1 equals no slot, so all labels are drawn plain and markedIndex() reports no mark.
    m_currentIndex = -1;
    update();
}

QString CustomBottomNav::slotLabel(int index) const
{
    if (index == kCentreIndex)
        return config().centerLabel;
    if (index < 0 || index >= kSlots)
        return {};
    // The item list leaves out the centre, so slots 0, 1, 3, 4 read items 0, 1, 2, 3.
    return config().items.at(size_t(index < kCentreIndex ? index : index - 1)).label;
}

int CustomBottomNav::markedIndex() const
{
    return m_currentIndex == kCentreIndex ? -1 : m_currentIndex;
}

QSize CustomBottomNav::sizeHint() const
{
    return {360, kHeight};
}

QSize CustomBottomNav::minimumSizeHint() const
{
    return {kSlots * 40, kHeight};
}

QRectF CustomBottomNav::slotRect(int index) const
{
    const double w = double(width()) / kSlots;
    return {index * w, double(height() - kBarHeight), w, double(kBarHeight)};
}

// The circle's top is 90 px above the bottom edge and the bar's is 70, so the 62 px circle rises
// 20 px over the bar and reaches 42 px into it.
QRectF CustomBottomNav::centreRect() const
{
    return {(width() - kCentreDiameter) / 2.0,
            double(height() - kHeight),
            double(kCentreDiameter),
            double(kCentreDiameter)};
}

int CustomBottomNav::slotAt(const QPoint &pos) const
{
    // The circle goes first: its raised part lies where the next test answers -1, and on a narrow
    // bar it covers parts of its neighbours. At 200 px a slot is 40 wide, the circle 62.
    const QRectF circle = centreRect();
    const QPointF d = QPointF(pos) - circle.center();
    if (d.x() * d.x() + d.y() * d.y() <= (kCentreDiameter / 2.0) * (kCentreDiameter / 2.0))
        return kCentreIndex;
    if (pos.y() < height() - kBarHeight || pos.x() < 0 || pos.x() >= width())
        return -1;
    return qBound(0, int(pos.x() * kSlots / qMax(1, width())), kSlots - 1);
}

void CustomBottomNav::mousePressEvent(QMouseEvent *event)
{
    // Remembers the slot for the release. A press that hits none is ignored, so that it can go on
    // to the parent.
    m_pressed = event->button() == Qt::LeftButton ? slotAt(event->position().toPoint()) : -1;
    if (m_pressed < 0)
        event->ignore();
}

void CustomBottomNav::mouseReleaseEvent(QMouseEvent *event)
{
    const int slot = slotAt(event->position().toPoint());
    const int pressed = m_pressed;
    // Reset before the signal, so a slot connected to tapped() finds no press pending.
    m_pressed = -1;
    // Press and release must meet the same slot; dragging away cancels the click.
    if (event->button() == Qt::LeftButton && slot >= 0 && slot == pressed)
        Q_EMIT tapped(slot);
}

void CustomBottomNav::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(slotAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CustomBottomNav::paintEvent(QPaintEvent *)
{
    const RoleNavConfig &c = config();
    const RoleColorScheme &s = c.scheme;
    const AppColors &colors = AppTheme::colors();
    const bool dark = AppTheme::isDark();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The bar and its hairline top edge.
    const QRectF bar(0, height() - kBarHeight, width(), kBarHeight);
    p.fillRect(bar, withOpacity(colors.navBar, 0.92));
    p.setPen(QPen(withOpacity(colors.divider, dark ? 0.3 : 0.06), 0.5));
    p.drawLine(bar.topLeft(), bar.topRight());

    const QFont selectedFont = AppTypography::font(11, 700);
    const QFont plainFont = AppTypography::font(11, 500);
    for (int i = 0; i < kSlots; ++i) {
        const QRectF slot = slotRect(i);
        const bool selected = i == m_currentIndex;
        if (i == kCentreIndex) {
            // Label at the bottom: 28 gap above it, 8 below.
            const QRectF label(slot.left(), slot.bottom() - 8 - 14, slot.width(), 14);
            p.setFont(selected ? selectedFont : plainFont);
            p.setPen(selected ? colors.textPrimary : colors.textMuted);
            p.drawText(label, Qt::AlignHCenter | Qt::AlignBottom, c.centerLabel);
            continue;
        }
        const NavItemConfig &item = c.items.at(size_t(i < kCentreIndex ? i : i - 1));
        const QColor color = selected ? s.primary : colors.textMuted;
        // A column centred in the slot: 6 gap, icon 20, 5 gap, label.
        const double labelHeight = 14;
        // The column is 45 high, so in the 70 px bar it starts 12.5 px down. The label's offset of
        // 31 below is the sum of the first three parts.
        const double column = 6 + 20 + 5 + labelHeight;
        const double top = slot.top() + (slot.height() - column) / 2;
        Icons::paint(p, QRectF(slot.left(), top + 6, slot.width(), 20), item.icon, color, 20);
        p.setFont(selected ? selectedFont : plainFont);
        p.setPen(color);
        p.drawText(QRectF(slot.left() + 2, top + 31, slot.width() - 4, labelHeight),
                   Qt::AlignHCenter | Qt::AlignTop,
                   p.fontMetrics().elidedText(item.label, Qt::ElideRight, int(slot.width() - 4)));
    }

    // The selection mark sits on top of the bar; the centre never gets one.
    if (markedIndex() >= 0) {
        const QRectF slot = slotRect(markedIndex());
        p.fillRect(QRectF(slot.left(), bar.top() - kMark, slot.width(), kMark), s.indicator());
    }

    // The raised centre button.
    const QRectF circle = centreRect();
    BoxShadow shadow{withOpacity(s.accent, dark ? 0.3 : 0.4), {0, 4}, 12};
    BoxPainter::paintShadow(p, circle, kCentreDiameter / 2.0, shadow);
    QPainterPath round;
    round.addEllipse(circle);
    p.fillPath(round, s.actionBrush());
    Icons::paint(p, circle, c.centerIcon, Qt::white, 22);
}
