/*
 * Paints the mobile bottom bar with four destinations around a notch, and the pulsing round button
 * meant to sit over that notch. The bar keeps no selection of its own: it derives the active item
 * from the controller's selected menu index and repaints when that value changes. Painting and hit
 * testing use the same item rectangles, so what is drawn and what reacts stay aligned. Both
 * widgets leave the actual navigation to NavigationController.
 */
#include "bottom_nav.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/bep/core/navigation/menu_konfigurasyon.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Gives nullptr when no menu row has the path; paintEvent then leaves that slot empty.
const MenuItem *menuSatiri(const QString &yol)
{
    for (const MenuItem &m : MenuKonfigurasyon::ogeler())
        if (m.yol == yol)
            return &m;
    return nullptr;
}
} // namespace

BottomNav::BottomNav(QWidget *parent)
    : QWidget(parent)
    , m_nav(Di::instance().find<NavigationController>())
{
    setObjectName(u"bottomNav"_s);
    setFixedHeight(yukseklik);
    if (m_nav)
        m_nav->seciliIndeks.subscribe(this, [this] { update(); });
}

// The position in this list is the item index used for painting, for hit testing and by aktifOge,
// so reordering it moves the items. Two entries fall on each side of the notch.
const QStringList &BottomNav::yollar()
{
    static const QStringList y{
        Rotalar::anasayfa, Rotalar::ogrenciler, Rotalar::bepler, Rotalar::amaclar};
    return y;
}

int BottomNav::aktifOge() const
{
    const int secili = m_nav ? m_nav->seciliIndeks() : 0;
    const QList<MenuItem> &ogeler = MenuKonfigurasyon::ogeler();
    if (secili < 0 || secili >= ogeler.size())
        return -1;
    // Menu rows and bar items are numbered differently, so the match goes through the path. A menu
    // row that is not in the bar gives -1 from indexOf, the same result as an index outside the
    // menu.
    return int(yollar().indexOf(ogeler.at(secili).yol));
}

QRectF BottomNav::ogeAlani(int oge) const
{
    // At a width of 360 the gap is 80 and each item 70 wide: the items start at 0, 70, 220 and
    // 290, which leaves 140 to 220 free for the centre button.
    const double bosluk = centikYaricapi * 2 + 8;
    const double w = (width() - bosluk) / 4.0;
    const double x = oge < 2 ? oge * w : bosluk + oge * w;
    return {x, 0, w, double(height())};
}

void BottomNav::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    // The shape reaches 20 pixels below the widget, so nearly all of its lower rounding is cut off
    // and only the top corners look round.
    bar.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, 20), 22, 22);
    QPainterPath centik;
    // The circle is centred on the top edge, so only its lower half cuts into the bar. Its radius
    // of 40 is half of CenterCreateFab::boyut.
    centik.addEllipse(QPointF(width() / 2.0, 0), centikYaricapi + 4, centikYaricapi + 4);
    p.fillPath(bar.subtracted(centik), AppColors::primaryNavyDark());
    const int aktif = aktifOge();
    for (int i = 0; i < 4; ++i) {
        const MenuItem *m = menuSatiri(yollar().at(i));
        if (!m)
            continue;
        const QRectF alan = ogeAlani(i);
        const bool etkin = i == aktif;
        const QColor renk = etkin ? AppColors::accentOrange() : QColor(255, 255, 255, 150);
        if (etkin) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppColors::accentOrange());
            p.drawRoundedRect(QRectF(alan.center().x() - 14, 2, 28, 3), 1.5, 1.5);
        }
        Icons::paint(p,
                     QRectF(alan.left(), 10, alan.width(), 26),
                     ikon::adla(etkin ? m->seciliIkon : m->ikon),
                     renk,
                     24);
        p.setPen(renk);
        p.setFont(ui::yazi(11, etkin ? 700 : 500));
        p.drawText(QRectF(alan.left(), 38, alan.width(), 18),
                   Qt::AlignCenter,
                   p.fontMetrics().elidedText(m->etiket, Qt::ElideRight, int(alan.width()) - 4));
    }
}

void BottomNav::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < 4; ++i)
        if (ogeAlani(i).contains(event->position())) {
            if (m_nav)
                m_nav->yolaGit(yollar().at(i));
            // A release in the gap between the second and third item matches no rectangle and does
            // nothing.
            return;
        }
}

CenterCreateFab::CenterCreateFab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"centerCreateFab"_s);
    setFixedSize(boyut, boyut);
    setToolTip(u"Yeni BEP Oluştur"_s);
    setAccessibleName(toolTip());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_puls.setStartValue(0.0);
    m_puls.setEndValue(1.0);
    m_puls.setDuration(1800);
    m_puls.setLoopCount(-1);
    connect(&m_puls, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The pulse loops without end, so it is started only when animations are enabled; paintEvent
    // draws no rings while it is not running.
    if (UiAnimations::enabled())
        m_puls.start();
    m_bas.setStartValue(1.0);
    m_bas.setEndValue(0.92);
    m_bas.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_bas, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_olcek = v.toDouble();
        update();
    });
}

void CenterCreateFab::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = AppColors::accentOrange();
    const QPointF merkez = QRectF(rect()).center();
    if (m_puls.state() == QAbstractAnimation::Running) {
        const double deger = m_puls.currentValue().toDouble();
        // Two rings run half a cycle apart and fade as they grow. At 0.7 the other one is at 0.2:
        // their radii are 35 and 30, their opacities 0.105 and 0.28. The largest radius is 38,
        // which still fits the 80 pixel widget with its pen.
        for (double x : {deger, std::fmod(deger + 0.5, 1.0)}) {
            QColor halka = c;
            halka.setAlphaF(float(0.35 * (1 - x)));
            p.setPen(QPen(halka, 2));
            p.setBrush(Qt::NoBrush);
            const double r = (56 + 20 * x) / 2;
            p.drawEllipse(merkez, r, r);
        }
    }
    const double r = 30 * m_olcek;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(merkez + QPointF(0, 2), r, r);
    p.setBrush(c);
    p.drawEllipse(merkez, r, r);
    Icons::paint(p,
                 QRectF(merkez.x() - r, merkez.y() - r, 2 * r, 2 * r),
                 MaterialIcon::add,
                 Qt::white,
                 30 * m_olcek);
}

void CenterCreateFab::mousePressEvent(QMouseEvent *)
{
    m_bas.stop();
    m_bas.setDirection(QAbstractAnimation::Forward);
    m_bas.setDuration(UiAnimations::duration(110));
    m_bas.start();
}

void CenterCreateFab::mouseReleaseEvent(QMouseEvent *event)
{
    // A stopped animation started backward begins at its end value, so even a very short tap grows
    // back from 0.92 to 1.0.
    m_bas.stop();
    m_bas.setDirection(QAbstractAnimation::Backward);
    m_bas.setDuration(UiAnimations::duration(200));
    m_bas.start();
    // Dragging off the button before releasing cancels the navigation, while the size is restored
    // either way.
    if (rect().contains(event->position().toPoint()))
        git();
}

void CenterCreateFab::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Space)
        git();
    else
        QWidget::keyPressEvent(event);
}

void CenterCreateFab::git()
{
    if (auto nav = Di::instance().find<NavigationController>())
        nav->yolaGit(Rotalar::bepOlustur);
}

} // namespace bep
