/*
 * Arranges a module page's frame by its own width and runs the two drawers. A resize first
 * switches the visible parts, though only when the width class has changed, and then places the
 * floating buttons and an open drawer by hand, because no layout manages them. A drawer lives
 * inside a dimmed layer that covers the whole frame. At most one such layer exists at a time;
 * m_katman is non-null exactly while it is open, and closing it takes the drawer along.
 */
#include "adaptive_scaffold.h"

#include "core/di.h"
#include "modules/bep/core/navigation/menu_konfigurasyon.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/navigation/root_navigator.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/core/theme/bep_theme_controller.h"
#include "modules/bep/presentation/layouts/bottom_nav.h"
#include "modules/bep/presentation/layouts/gradient_app_bar.h"
#include "modules/bep/presentation/layouts/menu_drawer.h"
#include "modules/bep/presentation/layouts/notification_drawer.h"
#include "modules/bep/presentation/layouts/side_menu.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// The dimmed layer under an open drawer; a press outside the panel closes it.
class Katman : public QWidget
{
public:
    Katman(QWidget *parent, QWidget *panel, bool sonda, std::function<void()> kapat)
        : QWidget(parent)
        , m_panel(panel)
        , m_sonda(sonda)
        , m_kapat(std::move(kapat))
    {
        setObjectName(u"cekmeceKatmani"_s);
        // The panel becomes a child of the layer, so deleting the layer deletes the drawer too.
        panel->setParent(this);
        setFocusPolicy(Qt::StrongFocus);
    }
    void yerlestir(int genislik)
    {
        setGeometry(parentWidget()->rect());
        // The panel never gets wider than the layer. With a layer 1280 wide and a requested width
        // of 360, an end panel starts at x = 920; with a layer only 300 wide it is cut to 300 and
        // starts at 0.
        const int w = qMin(genislik, width());
        m_panel->setGeometry(m_sonda ? width() - w : 0, 0, w, height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(10, 20, 40, 110));
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // A press that the panel leaves unhandled travels up to this parent widget, so the
        // position has to be tested before closing.
        if (!m_panel->geometry().contains(event->position().toPoint()))
            m_kapat();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            m_kapat();
        else
            QWidget::keyPressEvent(event);
    }

private:
    QWidget *m_panel;
    bool m_sonda;
    std::function<void()> m_kapat;
};
} // namespace

AdaptiveScaffold::AdaptiveScaffold(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_appBar(new GradientAppBar(config.baslik, config.altBaslik, config.eylemler))
    , m_yanMenu(new SideMenu)
    , m_ayirici(new QWidget)
    , m_altBar(new BottomNav)
    , m_ortaButon(new CenterCreateFab(this))
    , m_fab(config.fab)
    , m_govde(config.govde ? config.govde : new QWidget)
{
    setObjectName(u"adaptiveScaffold"_s);
    auto *satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(0);
    satir->addWidget(m_yanMenu);
    m_ayirici->setFixedWidth(1);
    m_ayirici->setStyleSheet(u"background: #E2E8F0;"_s);
    satir->addWidget(m_ayirici);
    auto *sutun = new QVBoxLayout;
    sutun->setSpacing(0);
    sutun->addWidget(m_appBar);
    sutun->addWidget(m_govde, 1);
    sutun->addWidget(m_altBar);
    satir->addLayout(sutun, 1);
    // The page's own button joins no layout; it is only a child here and gets its place in
    // yuzenleriYerlestir.
    if (m_fab)
        m_fab->setParent(this);

    connect(m_appBar->menuButonu(), &QAbstractButton::clicked, this, [this] {
        openDrawer(Side::start);
    });
    connect(
        m_appBar->zilButonu(), &QAbstractButton::clicked, this, [this] { openDrawer(Side::end); });
    // A palette change repaints the gradients, which are read at each paint.
    if (auto tema = Di::instance().find<BepThemeController>())
        tema->paletKodu.subscribe(this, [this] { window()->update(); });
    resize(1280, 800);
    // A hidden widget receives its resize event only when it is shown, so the first arrangement is
    // made directly.
    duzenUygula();
}

void AdaptiveScaffold::duzenUygula()
{
    const DeviceType yeni = Breakpoints::of(width());
    // m_duzen starts out as desktop, so without the flag a first call at desktop width would
    // return here and leave the visibility of the parts unset.
    if (m_duzenBiliniyor && yeni == m_duzen)
        return;
    m_duzenBiliniyor = true;
    m_duzen = yeni;
    const bool masaustu = yeni == DeviceType::desktop;
    const bool mobil = yeni == DeviceType::mobile;
    // An open drawer was built for the old class: the menu drawer is grouped only on tablet and
    // does not exist on desktop. It is closed rather than adapted.
    cekmeceleriKapat();
    m_yanMenu->setVisible(masaustu);
    m_ayirici->setVisible(masaustu);
    m_appBar->setDuzen(masaustu);
    m_altBar->setVisible(mobil);
    // On mobile the page's own button takes the centre button's place.
    m_ortaButon->setVisible(mobil && !m_fab);
    if (m_fab)
        m_fab->setVisible(true);
    yuzenleriYerlestir();
}

void AdaptiveScaffold::yuzenleriYerlestir()
{
    const bool mobil = m_duzen == DeviceType::mobile;
    // Top edge of the bottom bar. In a frame of 360 by 800 this is 800 - 66 = 734, and the 80
    // pixel centre button goes to x = 140, y = 694, so its middle lies on that edge, over the
    // notch.
    const int altUst = height() - BottomNav::yukseklik;
    // Placed while the page is still hidden too (a page opened in a narrow window).
    if (!m_ortaButon->isHidden())
        m_ortaButon->move((width() - CenterCreateFab::boyut) / 2,
                          altUst - CenterCreateFab::boyut / 2);
    if (m_fab) {
        m_fab->adjustSize();
        const QSize s = m_fab->sizeHint();
        m_fab->resize(s);
        if (mobil)
            m_fab->move((width() - s.width()) / 2, altUst - s.height() / 2);
        else
            m_fab->move(width() - s.width() - 24, height() - s.height() - 24);
        m_fab->raise();
    }
    // Each raise puts its widget above the earlier ones, so the drawer layer has to come last to
    // cover both buttons.
    m_ortaButon->raise();
    if (m_katman) {
        m_katman->raise();
        // One of the two drawers is open whenever the layer exists, so a null menu drawer means
        // that the notification drawer's width applies.
        const int w = m_menuCekmecesi ? MenuDrawer::genislik(m_menuCekmecesi->gruplu(), width())
                                      : NotificationDrawer::genislik(width());
        static_cast<Katman *>(m_katman)->yerlestir(w);
    }
}

MenuDrawer *AdaptiveScaffold::menuCekmecesi() const
{
    return m_menuCekmecesi;
}

NotificationDrawer *AdaptiveScaffold::bildirimCekmecesi() const
{
    return m_bildirimCekmecesi;
}

bool AdaptiveScaffold::hasDrawer(Side side) const
{
    // The notification drawer is available in each width class; the menu drawer is not on desktop,
    // where the side menu is visible instead.
    return side == Side::end || m_duzen != DeviceType::desktop;
}

void AdaptiveScaffold::openDrawer(Side side)
{
    if (!hasDrawer(side))
        return;
    // Closing first keeps a single layer: otherwise m_katman would be overwritten and the earlier
    // layer would stay on screen with nothing pointing to it.
    cekmeceleriKapat();
    QWidget *panel = nullptr;
    if (side == Side::start) {
        auto *c = new MenuDrawer(m_duzen == DeviceType::tablet);
        connect(c, &MenuDrawer::kapatIstendi, this, &AdaptiveScaffold::cekmeceleriKapat);
        m_menuCekmecesi = c;
        panel = c;
    } else {
        auto *c = new NotificationDrawer;
        connect(c, &NotificationDrawer::kapatIstendi, this, &AdaptiveScaffold::cekmeceleriKapat);
        m_bildirimCekmecesi = c;
        panel = c;
    }
    m_katman = new Katman(this, panel, side == Side::end, [this] { cekmeceleriKapat(); });
    m_katman->show();
    yuzenleriYerlestir();
    // The layer needs the keyboard focus for Escape to reach its keyPressEvent.
    m_katman->setFocus();
}

void AdaptiveScaffold::cekmeceleriKapat()
{
    if (!m_katman)
        return;
    QWidget *k = m_katman;
    // The member is cleared before the layer is hidden, so a nested call returns at once. Deletion
    // is deferred because this can run from the layer's own mouse or key handler or from a signal
    // of the drawer, and those objects must outlive the handler.
    m_katman = nullptr;
    k->hide();
    k->deleteLater();
    m_menuCekmecesi = nullptr;
    m_bildirimCekmecesi = nullptr;
}

void AdaptiveScaffold::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    duzenUygula();
    // Runs even when the width class is unchanged, since the hand-placed widgets depend on the
    // exact size.
    yuzenleriYerlestir();
}

void AdaptiveScaffold::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The menus mark the page shown, also when it is shown again by going back.
    if (auto nav = Di::instance().find<NavigationController>(); nav && RootNavigator::current())
        nav->seciliIndeks = MenuKonfigurasyon::yolIndeksi(RootNavigator::current()->mevcutRota());
    yuzenleriYerlestir();
}

void AdaptiveScaffold::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppColors::sayfaArkaPlani());
}

} // namespace bep
