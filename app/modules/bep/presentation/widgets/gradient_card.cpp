/*
 * Paints a rounded card and turns taps on it into one signal. The setters store the look and
 * request a repaint, and paintEvent then layers shadow, fill with border, and a hover or press
 * tint inside a margin of golgePayi. The pointer handlers keep the m_uzerinde and m_basili flags,
 * which the tint reads along with keyboard focus.
 */
#include "gradient_card.h"

#include "modules/bep/core/theme/app_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace bep {

namespace {
constexpr double yaricap = 14;
}

GradientCard::GradientCard(QWidget *parent)
    : QWidget(parent)
    , m_icerik(new QVBoxLayout(this))
    , m_kenar(AppColors::kartKenari())
{
    setIcBosluk(16);
    m_icerik->setSpacing(10);
}

void GradientCard::setDolgu(Dolgu dolgu)
{
    m_dolgu = std::move(dolgu);
    update();
}

void GradientCard::setGolge(Golge golge)
{
    m_golge = golge;
    update();
}

void GradientCard::setIcBosluk(int bosluk)
{
    // The margins follow the painted box, which sits 2 px above the middle: a gap of 16 gives 20
    // at the sides, 18 on top and 22 below, so content keeps 16 px to the card's edge all round.
    m_icerik->setContentsMargins(
        bosluk + golgePayi, bosluk + golgePayi - 2, bosluk + golgePayi, bosluk + golgePayi + 2);
}

void GradientCard::setDokunulabilir(bool acik)
{
    m_dokunulabilir = acik;
    setCursor(acik ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(acik ? Qt::TabFocus : Qt::NoFocus);
}

void GradientCard::setKenarRengi(const QColor &renk)
{
    m_kenar = renk;
    update();
}

void GradientCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Insets of 4 at the sides, 2 on top and 6 below leave more room where the shadow drops.
    const QRectF kutu
        = QRectF(rect()).adjusted(golgePayi, golgePayi - 2, -golgePayi, -golgePayi - 2);
    if (m_golge != Golge::yok) {
        const auto golgeler
            = m_golge == Golge::orta ? AppColors::mediumShadow() : AppColors::softShadow();
        for (const bep::Golge &g : golgeler) {
            QColor c = g.renk;
            // A few widening layers stand in for the blur within the margin.
            for (int i = 0; i < 3; ++i) {
                // Each of the three layers carries a third of the alpha, so the shadow is densest
                // where all overlap and fades outwards.
                c.setAlphaF(g.renk.alphaF() / 3.0);
                const double yay = 1.0 + i;
                p.setPen(Qt::NoPen);
                // The widest layer grows 3 px and drops at most 2, reaching 5 px down, which still
                // fits the 6 px bottom inset.
                p.setBrush(c);
                p.drawRoundedRect(
                    kutu.translated(0, qMin(2.0, g.ofset.y())).adjusted(-yay, -yay / 2, yay, yay),
                    yaricap + yay,
                    yaricap + yay);
            }
        }
    }
    QBrush dolgu;
    if (m_dolgu) {
        dolgu = m_dolgu();
    } else {
        QLinearGradient g(0, 0, 1, 1);
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xF8, 0xFA, 0xFD));
        dolgu = g;
    }
    p.setPen(QPen(m_kenar, 1));
    p.setBrush(dolgu);
    p.drawRoundedRect(kutu, yaricap, yaricap);
    if (m_dokunulabilir && (m_uzerinde || m_basili || hasFocus())) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, m_basili ? 22 : 10));
        p.drawRoundedRect(kutu, yaricap, yaricap);
    }
}

void GradientCard::mousePressEvent(QMouseEvent *event)
{
    if (!m_dokunulabilir || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Not passing the event to QWidget keeps it accepted, so the parent doesn't see the press.
    m_basili = true;
    update();
}

void GradientCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dokunulabilir || !m_basili)
        return QWidget::mouseReleaseEvent(event);
    m_basili = false;
    update();
    // Releasing outside the card cancels the tap.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tiklandi();
}

void GradientCard::keyPressEvent(QKeyEvent *event)
{
    if (m_dokunulabilir && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Space))
        Q_EMIT tiklandi();
    else
        QWidget::keyPressEvent(event);
}

void GradientCard::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QWidget::enterEvent(event);
}

void GradientCard::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    m_basili = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace bep
