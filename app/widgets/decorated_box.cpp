#include "decorated_box.h"

#include "theme/app_theme.h"

#include <QEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <typeinfo>

namespace {
int shadowReach(const BoxDecoration &decoration)
{
    double reach = 0;
    for (const BoxShadow &shadow : decoration.shadows)
        reach = qMax(reach, BoxPainter::shadowExtent(shadow));
    return int(std::ceil(reach)) + 2;
}
} // namespace

DecoratedBox::DecoratedBox(Source source, QWidget *parent)
    : QWidget(parent)
{
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &DecoratedBox::refresh);
    setDecoration(std::move(source));
    watchParent();
}

DecoratedBox::DecoratedBox(const BoxDecoration &decoration, QWidget *parent)
    : DecoratedBox(Source([decoration] { return decoration; }), parent)
{}

DecoratedBox::~DecoratedBox()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

void DecoratedBox::setDecoration(Source source)
{
    m_source = std::move(source);
    refresh();
}

void DecoratedBox::setDecoration(const BoxDecoration &decoration)
{
    setDecoration(Source([decoration] { return decoration; }));
}

void DecoratedBox::refresh()
{
    const BoxDecoration next = m_source ? m_source() : BoxDecoration{};
    if (next == m_decoration)
        return;
    const int reach = qMax(shadowReach(m_decoration), shadowReach(next));
    m_decoration = next;
    update();
    if (parentWidget())
        parentWidget()->update(geometry().adjusted(-reach, -reach, reach, reach));
}

bool DecoratedBox::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchParent();
    return QWidget::event(event);
}

void DecoratedBox::watchParent()
{
    if (m_watched == parentWidget())
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = parentWidget();
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool DecoratedBox::eventFilter(QObject *watched, QEvent *event)
{
    // Shadows go onto the parent before the parent's own painting; the
    // parent paints nothing over the area of its children.
    if (watched == m_watched && event->type() == QEvent::Paint && isVisible()
        && !m_decoration.shadows.isEmpty()) {
        QPainter p(m_watched);
        p.setRenderHint(QPainter::Antialiasing);
        // The box's own painting (not a subclass's, nor through an effect)
        // puts its opaque fill over the middle.
        const bool fillsItself = typeid(*this) == typeid(DecoratedBox) && !graphicsEffect();
        const QRectF covered = fillsItself ? BoxPainter::coveredByFill(QRectF(geometry()), m_decoration) : QRectF();
        for (const BoxShadow &shadow : m_decoration.shadows)
            BoxPainter::paintShadow(p, QRectF(geometry()), m_decoration.radius, shadow,
                                    m_decoration.roundedCorners, covered);
    }
    return false;
}

void DecoratedBox::updateShadowArea(const QRect &oldGeometry)
{
    if (!parentWidget() || m_decoration.shadows.isEmpty())
        return;
    const int reach = shadowReach(m_decoration);
    const QMargins grow(reach, reach, reach, reach);
    parentWidget()->update(oldGeometry.marginsAdded(grow));
    parentWidget()->update(geometry().marginsAdded(grow));
}

void DecoratedBox::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    updateShadowArea(QRect(event->oldPos(), size()));
}

void DecoratedBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShadowArea(QRect(pos(), event->oldSize()));
}

void DecoratedBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    BoxDecoration own = m_decoration;
    own.shadows.clear();
    BoxPainter::paint(p, QRectF(rect()), own);
}
