/*
 * Builds the gradient header of a page: one row of buttons around the title, with a breadcrumb
 * below. All parts are created once, and a change of layout only switches which of them are
 * visible. The breadcrumb and the side menu toggle follow values of NavigationController by
 * subscription, and both fall back to a default state when there is no controller. The menu and
 * bell buttons get no action here; the widget that owns the bar connects them.
 */
#include "gradient_app_bar.h"

#include "core/di.h"
#include "modules/bep/core/navigation/menu_konfigurasyon.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "widgets/elided_label.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

GeriDonButonu::GeriDonButonu(bool etiketGoster, QWidget *parent)
    : QAbstractButton(parent)
    , m_etiket(etiketGoster)
{
    // The text is set in the icon-only form too, because the tooltip and the accessible name are
    // taken from it.
    setText(u"Nuvela'ya Dön"_s);
    setToolTip(text());
    setAccessibleName(text());
    setObjectName(etiketGoster ? u"geriDonEtiketli"_s : u"geriDon"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFont(ui::yazi(13, 600));
    // sizeHint measures the text with the current font, so the font has to be set before the size
    // is fixed.
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [] {
        if (auto nav = Di::instance().find<NavigationController>())
            nav->nuvelayaDon();
    });
}

QSize GeriDonButonu::sizeHint() const
{
    // The 48 extra pixels hold the icon and the margins. A text 100 wide gives a button of 148;
    // paintEvent starts the text at x = 34 in a box 108 wide, which leaves room to spare.
    return {m_etiket ? fontMetrics().horizontalAdvance(text()) + 48 : 38, 36};
}

void GeriDonButonu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, m_uzerinde ? 110 : 60), 1));
    // Hover strengthens both border and fill, while keyboard focus strengthens only the fill.
    p.setBrush(QColor(255, 255, 255, m_uzerinde || hasFocus() ? 64 : 30));
    // The half pixel inset keeps the one pixel outline inside the widget and on whole pixels.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
    Icons::paint(p,
                 QRectF(m_etiket ? 8 : 0, 0, m_etiket ? 22 : width(), height()),
                 MaterialIcon::arrowBack,
                 Qt::white,
                 18);
    if (m_etiket) {
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(QRectF(34, 0, width() - 40, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

void GeriDonButonu::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void GeriDonButonu::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

Breadcrumb::Breadcrumb(QWidget *parent)
    : QWidget(parent)
    , m_satir(new QHBoxLayout(this))
{
    setObjectName(u"breadcrumb"_s);
    m_satir->setContentsMargins(16, 0, 16, 10);
    m_satir->setSpacing(6);
    if (auto nav = Di::instance().find<NavigationController>())
        nav->seciliIndeks.subscribe(this, [this] { yenile(); });
    // Fills the trail once at construction, which also covers the case without a controller.
    yenile();
}

void Breadcrumb::yenile()
{
    while (QLayoutItem *oge = m_satir->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    auto nav = Di::instance().find<NavigationController>();
    const QList<MenuItem> &ogeler = MenuKonfigurasyon::ogeler();
    // An index outside the menu is clamped, so -1 shows the first row and one past the end shows
    // the last. The menu must have at least one row, or at() has nothing to return.
    const int indeks = qBound(0, nav ? nav->seciliIndeks() : 0, int(ogeler.size()) - 1);
    const MenuItem &oge = ogeler.at(indeks);
    // The home page gives a trail of one entry; any other row gives two, with home in front.
    m_iz = oge.yol == Rotalar::anasayfa ? QStringList{oge.etiket}
                                        : QStringList{u"Anasayfa"_s, oge.etiket};
    m_satir->addWidget(new IconLabel(ikon::adla(oge.seciliIkon), 16, QColor(255, 255, 255, 220)));
    for (qsizetype i = 0; i < m_iz.size(); ++i) {
        const bool son = i == m_iz.size() - 1;
        if (i > 0)
            m_satir->addWidget(
                new IconLabel(MaterialIcon::chevronRight, 16, QColor(255, 255, 255, 150)));
        // The last entry is the page being shown, so it is a plain label; only the entries before
        // it can be clicked.
        if (son) {
            m_satir->addWidget(ui::etiket(m_iz.at(i), 13, 700, Qt::white));
            continue;
        }
        auto *b = new QPushButton(m_iz.at(i));
        b->setObjectName(u"izOgesi"_s);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(
            u"QPushButton{color: rgba(255,255,255,190); border: none; font-size: 13px; padding: 0;}"
            u"QPushButton:hover{color: white; text-decoration: underline;}"_s);
        const QString metin = m_iz.at(i);
        connect(b, &QPushButton::clicked, this, [metin] {
            // The target is recognised by its text, so this literal must stay equal to the one put
            // into m_iz above; an entry with another text would do nothing when clicked.
            if (metin == u"Anasayfa"_s)
                if (auto n = Di::instance().find<NavigationController>())
                    n->yolaGit(Rotalar::anasayfa);
        });
        m_satir->addWidget(b);
    }
    m_satir->addStretch();
}

GradientAppBar::GradientAppBar(const QString &baslik,
                               const QString &altBaslik,
                               const QList<QWidget *> &eylemler,
                               QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"gradientAppBar"_s);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    m_menu = new ui::IkonButon(MaterialIcon::menu, u"Menü"_s);
    m_menu->setObjectName(u"menuButonu"_s);
    // There are two return buttons because the labelled one stands before the title and the short
    // one after it; setDuzen shows exactly one of them.
    m_geriEtiketli = new GeriDonButonu(true);
    row->addWidget(m_menu);
    row->addWidget(m_geriEtiketli);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(0);
    m_baslik = new ElidedLabel(baslik);
    m_baslik->setObjectName(u"sayfaBasligi"_s);
    m_baslik->setFont(ui::yazi(18, 700));
    m_baslik->setColor(Qt::white);
    m_altBaslik = new ElidedLabel(altBaslik);
    m_altBaslik->setObjectName(u"sayfaAltBasligi"_s);
    m_altBaslik->setFont(ui::yazi(12));
    m_altBaslik->setColor(QColor(255, 255, 255, 200));
    yazilar->addWidget(m_baslik);
    yazilar->addWidget(m_altBaslik);
    row->addSpacing(4);
    // Only the title column stretches, so it takes the width that the buttons leave over, and its
    // labels elide when that is too little.
    row->addLayout(yazilar, 1);
    m_geriKisa = new GeriDonButonu(false);
    row->addWidget(m_geriKisa);
    for (QWidget *e : eylemler)
        row->addWidget(e);
    m_yanMenu = new ui::IkonButon(MaterialIcon::menuOpen, u"Yan menüyü daralt"_s);
    m_yanMenu->setObjectName(u"yanMenuButonu"_s);
    row->addWidget(m_yanMenu);
    m_zil = new ui::IkonButon(MaterialIcon::notifications, u"Bildirimler"_s);
    m_zil->setObjectName(u"zilButonu"_s);
    row->addWidget(m_zil);
    col->addLayout(row);
    m_iz = new Breadcrumb;
    col->addWidget(m_iz);

    auto nav = Di::instance().find<NavigationController>();
    connect(m_yanMenu, &QAbstractButton::clicked, this, [] {
        if (auto n = Di::instance().find<NavigationController>())
            n->sideMenuToggle();
    });
    auto yanMenuDurumu = [this] {
        auto n = Di::instance().find<NavigationController>();
        // Without a controller the side menu counts as open, so the button offers to collapse it.
        const bool acik = !n || n->yanMenuAcik();
        m_yanMenu->setIkon(acik ? MaterialIcon::menuOpen : MaterialIcon::menu);
        const QString ipucu = acik ? u"Yan menüyü daralt"_s : u"Yan menüyü genişlet"_s;
        m_yanMenu->setToolTip(ipucu);
        m_yanMenu->setAccessibleName(ipucu);
    };
    if (nav)
        nav->yanMenuAcik.subscribe(this, yanMenuDurumu);
    // Called once directly so that the icon and the texts match the current state before any
    // change arrives.
    yanMenuDurumu();
}

void GradientAppBar::setBaslik(const QString &baslik)
{
    m_baslik->setText(baslik);
}

QString GradientAppBar::baslik() const
{
    return m_baslik->text();
}

void GradientAppBar::setDuzen(bool masaustu)
{
    // The menu button and the side menu toggle exclude each other: on desktop the scaffold has a
    // side menu and refuses the menu drawer, in the narrower classes it is the reverse. The
    // breadcrumb is shown on desktop only.
    m_menu->setVisible(!masaustu);
    m_geriEtiketli->setVisible(masaustu);
    m_geriKisa->setVisible(!masaustu);
    m_yanMenu->setVisible(masaustu);
    m_iz->setVisible(masaustu);
}

void GradientAppBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppColors::appBarGradient());
}

} // namespace bep
