/*
 * Covers the window with a dimmed layer and slides the conversation surface in from its right
 * edge. yerlestir() fits both to the window, at first and again on each resize seen through the
 * event filter. The close callback, Escape and a press beside the surface all end in kapat().
 */
#include "sohbet_paneli.h"

#include "core/navigation/ui_animations.h"
#include "ortak_gorsel.h"
#include "sohbet_detay_view.h"
#include "sohbetler_view.h"
#include "widgets/decorated_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

SohbetPaneli::SohbetPaneli(std::shared_ptr<MesajlasmaController> ctrl,
                           qint64 sohbetId,
                           QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("sohbetPaneli"));
    setAccessibleName(QStringLiteral("Sohbet"));
    // close() therefore also destroys the panel, which clears any QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    m_yuzey = yanPanelYuzeyi(this, 80);
    m_yuzey->setObjectName(QStringLiteral("sohbetPaneliYuzey"));
    auto *l = new QVBoxLayout(m_yuzey);
    l->setContentsMargins(0, 0, 0, 0);
    m_detay = new SohbetDetayView(std::move(ctrl), sohbetId, [this] { kapat(); });
    l->addWidget(m_detay);
    m_kayma = new QPropertyAnimation(m_yuzey, "pos", this);
    m_kayma->setEasingCurve(QEasingCurve::OutCubic);
    // Needs m_yuzey and m_kayma to exist. It puts the surface at its resting place, which is read
    // back below as the slide's end.
    yerlestir();
    show();
    raise();
    const QPoint hedef = m_yuzey->pos();
    const int sure = UiAnimations::duration(280);
    // With a duration of 0 the surface simply stays at its resting place.
    if (sure > 0) {
        m_kayma->setDuration(sure);
        m_kayma->setStartValue(QPoint(width(), 0));
        m_kayma->setEndValue(hedef);
        m_kayma->start();
    }
    m_detay->setFocus();
}

void SohbetPaneli::yerlestir()
{
    setGeometry(parentWidget()->rect());
    const int w = SohbetlerView::panelGenisligi(width());
    m_yuzey->setFixedSize(w, height());
    // While the slide runs, the animation sets the position.
    if (m_kayma->state() != QAbstractAnimation::Running)
        m_yuzey->move(width() - w, 0);
}

void SohbetPaneli::kapat()
{
    close();
}

bool SohbetPaneli::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        yerlestir();
    return QWidget::eventFilter(watched, event);
}

void SohbetPaneli::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, int(0.35 * 255)));
}

void SohbetPaneli::mousePressEvent(QMouseEvent *event)
{
    // Presses that the surface's children ignore bubble up to here, so the position must be
    // checked or they would close the panel.
    if (!m_yuzey->geometry().contains(event->position().toPoint()))
        kapat();
}

void SohbetPaneli::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        kapat();
        return;
    }
    QWidget::keyPressEvent(event);
}
