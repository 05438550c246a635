/*
 * Builds the menu drawer: a gradient header, a scrolling list of menu rows and the user section.
 * The constructor makes the rows once, in two groups or as one plain list, and each keeps its
 * index in MenuKonfigurasyon::ogeler(). A click asks the host to close the drawer and then
 * navigates through the shared NavigationController. Selection comes back the other way: a change
 * of seciliIndeks runs secimiUygula(), which marks the matching row.
 */
#include "menu_drawer.h"

#include "core/di.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/layouts/menu_parcalari.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
class Baslik : public QWidget
{
public:
    Baslik()
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(18, 24, 18, 20);
        row->setSpacing(12);
        row->addWidget(new BepLogo(44));
        auto *col = new QVBoxLayout;
        col->setSpacing(0);
        col->addWidget(ui::etiket(u"BEP Hazırlama"_s, 16, 800, Qt::white));
        col->addWidget(
            ui::etiket(u"Bireyselleştirilmiş Eğitim"_s, 12, 400, QColor(255, 255, 255, 190)));
        row->addLayout(col, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), AppColors::aktifPalet().primaryGradient());
    }
};

QLabel *baslikYazisi(const QString &metin)
{
    // Language-neutral capitals: "Hızlı Erişim" reads HIZLI ERIŞIM.
    auto *l = ui::etiket(metin.toUpper(), 11, 700, AppColors::sonukMetin());
    l->setContentsMargins(8, 10, 0, 4);
    return l;
}
} // namespace

// The share is cut to a whole number, then clamped. Grouped at 810 gives 340; at 600 it gives 252,
// raised to 260; plain at 390 gives 331.
int MenuDrawer::genislik(bool gruplu, int ekranGenisligi)
{
    return qBound(260, int(ekranGenisligi * (gruplu ? 0.42 : 0.85)), 360);
}

MenuDrawer::MenuDrawer(bool gruplu, QWidget *parent)
    : QWidget(parent)
    , m_nav(Di::instance().find<NavigationController>())
    , m_gruplu(gruplu)
{
    setObjectName(u"menuDrawer"_s);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(new Baslik);

    auto *liste = new QWidget;
    auto *lCol = new QVBoxLayout(liste);
    lCol->setContentsMargins(10, 8, 10, 8);
    lCol->setSpacing(4);
    const QList<MenuItem> &ogeler = MenuKonfigurasyon::ogeler();
    auto ekle = [&](int i, MenuSatiri::Bicim bicim) {
        auto *s = new MenuSatiri(ogeler.at(i), i, bicim);
        // The path is copied into the handler, so a later click does not need the loop index.
        // Without a controller the click still asks to close.
        connect(s, &QAbstractButton::clicked, this, [this, yol = ogeler.at(i).yol] {
            Q_EMIT kapatIstendi();
            if (m_nav)
                m_nav->yolaGit(yol);
        });
        // Display order can differ from index order in the grouped form, so rows must be matched
        // by indeks(), not by position.
        m_satirlar.append(s);
        lCol->addWidget(s);
    };
    if (gruplu) {
        lCol->addWidget(baslikYazisi(u"Hızlı Erişim"_s));
        const QList<MenuItem> onemli = MenuKonfigurasyon::onemliBesi();
        // Walking the full list gives each highlighted row its real index; the rows follow the
        // order of ogeler(), not that of onemliBesi().
        for (int i = 0; i < ogeler.size(); ++i)
            for (const MenuItem &o : onemli)
                if (o.yol == ogeler.at(i).yol)
                    ekle(i, MenuSatiri::Bicim::cekmeceVurgulu);
        auto *ayirici = new QWidget;
        ayirici->setFixedHeight(1);
        ayirici->setStyleSheet(u"background: #E2E8F0;"_s);
        lCol->addSpacing(6);
        lCol->addWidget(ayirici);
        lCol->addWidget(baslikYazisi(u"Tüm Menüler"_s));
        // This group filters by the onemli flag while the one above picks by path. The two must
        // agree, or an item shows twice or not at all.
        for (int i = 0; i < ogeler.size(); ++i)
            if (!ogeler.at(i).onemli)
                ekle(i, MenuSatiri::Bicim::cekmece);
    } else {
        for (int i = 0; i < ogeler.size(); ++i)
            ekle(i, MenuSatiri::Bicim::cekmece);
    }
    lCol->addStretch();
    col->addWidget(ui::kaydirma(liste), 1);
    auto *ayirici = new QWidget;
    ayirici->setFixedHeight(1);
    ayirici->setStyleSheet(u"background: #E2E8F0;"_s);
    col->addWidget(ayirici);
    col->addWidget(kullaniciAltBolumu(false, true));
    if (m_nav)
        m_nav->seciliIndeks.subscribe(this, [this] { secimiUygula(); });
    secimiUygula();
}

// With no controller, index 0 counts as selected.
void MenuDrawer::secimiUygula()
{
    const int secili = m_nav ? m_nav->seciliIndeks() : 0;
    for (MenuSatiri *s : m_satirlar)
        s->setSecili(s->indeks() == secili);
}

} // namespace bep
