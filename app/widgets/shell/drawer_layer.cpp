/*
 * Draws a translucent black scrim over the host and slides a panel in from one edge. A single
 * value, m_shown (0 hidden, 1 fully in), drives both: the animation writes it, place() turns it
 * into the panel's position and paintEvent() into the scrim's opacity. Closing runs the same
 * animation backwards, and the layer deletes itself at the end.
 */
#include "drawer_layer.h"

#include "core/navigation/ui_animations.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

DrawerLayer::DrawerLayer(QWidget *host, QWidget *panel, bool atEnd)
    : QWidget(host)
    , m_panel(panel)
    , m_atEnd(atEnd)
{
    setObjectName(atEnd ? QStringLiteral("endDrawerLayer") : QStringLiteral("startDrawerLayer"));
    setFocusPolicy(Qt::StrongFocus);
    panel->setParent(this);
    host->installEventFilter(this);

    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setDuration(UiAnimations::duration(kSlideMs));
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.toDouble();
        place();
        update();
    });
    connect(slide, &QVariantAnimation::finished, this, [this] {
        // The opening slide ends here too, so only a closing one may delete the layer.
        if (m_closing)
            deleteLater();
    });
    m_slide = slide;
    m_shown = UiAnimations::enabled() ? 0.0 : 1.0;
    place();
    show();
    raise();
    panel->show();
    setFocus();
    if (UiAnimations::enabled())
        slide->start();
}

void DrawerLayer::dismiss()
{
    if (m_closing)
        return;
    // Set before the signal, so a slot that calls dismiss() again returns at once.
    m_closing = true;
    Q_EMIT closed();
    QVariantAnimation *slide = m_slide;
    if (!UiAnimations::enabled()) {
        hide();
        deleteLater();
        return;
    }
    slide->stop();
    // Starts from the current value: a drawer closed halfway in slides back from there without a
    // jump.
    slide->setStartValue(m_shown);
    slide->setEndValue(0.0);
    slide->setDuration(UiAnimations::duration(kSlideMs));
    slide->start();
}

int DrawerLayer::panelWidth() const
{
    // A 320 px host gives 272; from 358 px up the width stays 304.
    return qMin(kWidth, int(width() * 0.85));
}

QRect DrawerLayer::panelRect(double shown) const
{
    const int w = panelWidth();
    // With w = 304 and shown = 0.25, 228 px are hidden: a start panel stands at x = -228.
    const int hidden = int((1.0 - shown) * w);
    const int x = m_atEnd ? width() - w + hidden : -hidden;
    return {x, 0, w, height()};
}

void DrawerLayer::place()
{
    if (QWidget *host = parentWidget())
        setGeometry(host->rect());
    if (m_panel)
        m_panel->setGeometry(panelRect(m_shown));
}

bool DrawerLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void DrawerLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, int(138 * m_shown)));
}

void DrawerLayer::mousePressEvent(QMouseEvent *event)
{
    if (m_panel && !m_panel->geometry().contains(event->position().toPoint()))
        dismiss();
}

void DrawerLayer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}
