/*
 * Builds the desktop side menu and keeps it in step with the NavigationController. Clicks on rows
 * and buttons call the controller; its seciliIndeks and yanMenuAcik come back through
 * subscriptions into durumuUygula(), the one place that sets selection, narrow form, visibility
 * and target width. The width moves at once or through m_animasyon, and both ways end in
 * genislikAyarla(). Without a controller the menu stays expanded with index 0 selected, and clicks
 * do nothing.
 */
#include "side_menu.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/layouts/menu_parcalari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace bep {

SideMenu::SideMenu(QWidget *parent)
    : QWidget(parent)
    , m_nav(Di::instance().find<NavigationController>())
    , m_animasyon(new QVariantAnimation(this))
{
    setObjectName(u"sideMenu"_s);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto *baslik = new QWidget;
    auto *bRow = new QHBoxLayout(baslik);
    bRow->setContentsMargins(14, 16, 10, 14);
    bRow->setSpacing(10);
    bRow->addWidget(new BepLogo(40));
    // The two titles sit in a widget of their own because a bare layout cannot be hidden when the
    // menu collapses.
    auto *adlar = new QWidget;
    auto *aCol = new QVBoxLayout(adlar);
    aCol->setContentsMargins(0, 0, 0, 0);
    aCol->setSpacing(0);
    aCol->addWidget(ui::etiket(u"BEP Hazırlama"_s, 15, 800, Qt::white));
    aCol->addWidget(ui::etiket(u"Eğitim Programı"_s, 11, 400, QColor(255, 255, 255, 180)));
    bRow->addWidget(adlar, 1);
    auto *daralt = new ui::IkonButon(MaterialIcon::menuOpen, u"Yan menüyü daralt"_s);
    connect(daralt, &QAbstractButton::clicked, this, [this] {
        if (m_nav)
            m_nav->sideMenuToggle();
    });
    bRow->addWidget(daralt);
    // The collapse button hides itself along with the titles, so expanding again has to reach the
    // controller from elsewhere.
    m_genisParcalar = {adlar, daralt};
    col->addWidget(baslik);

    auto *ayirici = new QWidget;
    ayirici->setFixedHeight(1);
    ayirici->setStyleSheet(u"background: rgba(255,255,255,40);"_s);
    col->addWidget(ayirici);

    auto *liste = new QWidget;
    auto *lCol = new QVBoxLayout(liste);
    lCol->setContentsMargins(10, 10, 10, 10);
    lCol->setSpacing(2);
    const QList<MenuItem> &ogeler = MenuKonfigurasyon::ogeler();
    for (int i = 0; i < ogeler.size(); ++i) {
        auto *s = new MenuSatiri(ogeler.at(i), i, MenuSatiri::Bicim::yanMenu);
        connect(s, &QAbstractButton::clicked, this, [this, yol = ogeler.at(i).yol] {
            if (m_nav)
                m_nav->yolaGit(yol);
        });
        m_satirlar.append(s);
        lCol->addWidget(s);
    }
    lCol->addStretch();
    col->addWidget(ui::kaydirma(liste), 1);

    auto *donKutu = new QWidget;
    auto *dRow = new QVBoxLayout(donKutu);
    // Side margins of 10 leave 56 of the collapsed width of 76, which is the narrow width hint of
    // the button.
    dRow->setContentsMargins(10, 6, 10, 6);
    m_donus = new NuvelayaDonButonu;
    connect(m_donus, &QAbstractButton::clicked, this, [this] {
        if (m_nav)
            m_nav->nuvelayaDon();
    });
    dRow->addWidget(m_donus);
    col->addWidget(donKutu);
    auto *alt = kullaniciAltBolumu(true, false);
    col->addWidget(alt);
    for (QLabel *l : alt->findChildren<QLabel *>())
        m_genisParcalar.append(l);

    m_animasyon->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animasyon, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        genislikAyarla(v.toInt());
    });

    if (m_nav) {
        // A new selection is applied without animation; a change of the open state may slide.
        m_nav->seciliIndeks.subscribe(this, [this] { durumuUygula(false); });
        m_nav->yanMenuAcik.subscribe(this, [this] { durumuUygula(true); });
    }
    // Must come after the rows, m_donus and m_genisParcalar are set up, since durumuUygula() uses
    // them all and m_donus has no initial value.
    durumuUygula(false);
}

void SideMenu::genislikAyarla(int genislik)
{
    setFixedWidth(genislik);
}

// Rows and labels switch form at once, while the width may follow gradually. A slide needs a real
// change of state, so a repeated call with the same state just sets the width.
void SideMenu::durumuUygula(bool animasyonlu)
{
    const bool genis = !m_nav || m_nav->yanMenuAcik();
    const int secili = m_nav ? m_nav->seciliIndeks() : 0;
    for (MenuSatiri *s : m_satirlar) {
        s->setSecili(s->indeks() == secili);
        s->setDar(!genis);
    }
    m_donus->setDar(!genis);
    for (QWidget *w : m_genisParcalar)
        w->setVisible(genis);
    const int hedef = genis ? genisGenislik : darGenislik;
    if (animasyonlu && genis != m_genis && UiAnimations::enabled()) {
        m_animasyon->stop();
        m_animasyon->setDuration(220);
        // Starting from the current width lets a toggle in mid-slide turn round smoothly: caught
        // at 150 while collapsing, the menu grows from 150 to 240.
        m_animasyon->setStartValue(width());
        m_animasyon->setEndValue(hedef);
        m_animasyon->start();
    } else {
        genislikAyarla(hedef);
    }
    // Stored last, because the test above compares the new state with the previous one.
    m_genis = genis;
}

void SideMenu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppColors::sidebarGradient());
}

} // namespace bep
