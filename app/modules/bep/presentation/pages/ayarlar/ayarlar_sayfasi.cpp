/*
 * Builds the settings page from cards in one column: general facts, palette choice, logging
 * controls and an about card. ciz throws the whole column away and builds it anew, and it runs at
 * construction, on a change of size class and when the palette code changes. Anything that must
 * outlive a redraw is therefore kept outside the widgets: the log level in m_seviye and the
 * palette in the theme controller. Palette cards hand their choice to that controller, while the
 * log controls act on the global logger directly.
 */
#include "ayarlar_sayfasi.h"

#include "widgets/flow_layout.h"

#include "core/di.h"
#include "core/user_notifier.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/core/theme/bep_theme_controller.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// A plain widget of fixed height 1 with a background serves as the dividing line.
QWidget *ayirici()
{
    auto *w = new QWidget;
    w->setFixedHeight(1);
    w->setStyleSheet(u"background:#E2E8F0;"_s);
    return w;
}

// Two equal stops give a flat colour in gradient form, which is what the badges take. Bounding
// mode maps 0 to 1 onto the shape, so the size of the badge does not matter.
QLinearGradient tekRenk(const QColor &c)
{
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, c);
    g.setColorAt(1, c);
    return g;
}

// One settings line: tinted icon, title over a wrapping subtitle, and an optional control at the
// end. The layout takes over sonda; null leaves the end empty, as the language line does.
QWidget *satir(const IconGlyph &ikon,
               const QColor &renk,
               const QString &baslik,
               const QString &alt,
               QWidget *sonda)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    // The tile behind the icon is the same colour at 12 percent opacity, while the icon keeps the
    // full colour.
    QColor zemin = renk;
    zemin.setAlphaF(0.12f);
    auto *kutu = new ui::Rozet(
        38, [zemin] { return tekRenk(zemin); }, ikon);
    kutu->setIkonRengi(renk);
    row->addWidget(kutu);
    auto *col = new QVBoxLayout;
    col->setSpacing(0);
    col->addWidget(ui::etiket(baslik, 14, 700));
    col->addWidget(ui::etiket(alt, 12, 400, AppColors::sonukMetin(), true));
    row->addLayout(col, 1);
    if (sonda)
        row->addWidget(sonda);
    return w;
}

// A palette choice: a row on mobile, a card otherwise.
class PaletSecimi : public GradientCard
{
public:
    PaletSecimi(const AppPalette &palet, bool mevcut, bool mobil)
        : m_palet(palet)
        , m_mevcut(mevcut)
    {
        setObjectName(u"palet_"_s + palet.kod);
        setDokunulabilir(true);
        setGolge(mevcut ? Golge::yumusak : Golge::yok);
        setKenarRengi(mevcut ? palet.primary : AppColors::kartKenari());
        if (mevcut) {
            QColor t = palet.primary;
            t.setAlphaF(0.05f);
            // The tint is captured by copy, since the fill function is called after this
            // constructor's local is gone.
            setDolgu([t] { return QBrush(t); });
        } else {
            setDolgu([] { return QBrush(Qt::white); });
        }
        setIcBosluk(12);
        // Uses the gradient of the palette on offer and not of the active one, so each card
        // previews its own colours.
        auto *tile = new ui::Rozet(
            36, [p = palet] { return p.primaryGradient(); }, ikon::adla(palet.ikon));
        auto *isaret
            = new IconLabel(mevcut ? MaterialIcon::checkCircle : MaterialIcon::radioButtonUnchecked,
                            22,
                            mevcut ? palet.primary : AppColors::sonukMetin());
        auto *ad = ui::etiket(palet.ad, 14, 700);
        auto *ornekler = new QHBoxLayout;
        ornekler->setSpacing(6);
        // Each sample is a 14 wide badge with radius 7, which makes it a circle.
        for (const QColor &c : {palet.primary, palet.accent, palet.cyan}) {
            auto *o = new ui::Rozet(
                14, [c] { return tekRenk(c); }, QString());
            o->setYaricap(7);
            ornekler->addWidget(o);
        }
        ornekler->addStretch();
        // The same parts are arranged in two ways: one row with the mark at the end on mobile,
        // otherwise tile and mark above the name and the samples.
        if (mobil) {
            auto *row = new QHBoxLayout;
            row->addWidget(tile);
            auto *col = new QVBoxLayout;
            col->addWidget(ad);
            col->addLayout(ornekler);
            row->addLayout(col, 1);
            row->addWidget(isaret);
            icerik()->addLayout(row);
        } else {
            auto *ust = new QHBoxLayout;
            ust->addWidget(tile);
            ust->addStretch();
            // In card form the mark appears on the current palette alone. The mobile row keeps the
            // empty circle on the others, so they read as a list of choices.
            if (!mevcut)
                isaret->hide();
            ust->addWidget(isaret);
            icerik()->addLayout(ust);
            icerik()->addWidget(ad);
            icerik()->addLayout(ornekler);
        }
    }
    const AppPalette &palet() const { return m_palet; }

private:
    AppPalette m_palet;
    bool m_mevcut;
};
} // namespace

AyarlarSayfasi::AyarlarSayfasi(QWidget *parent)
    : BepSayfasi(parent)
    , m_seviye(logger().minimumSeviye())
{
    setObjectName(u"AyarlarSayfasi"_s);
    auto *icerik = new QWidget;
    auto *dis = new QHBoxLayout(icerik);
    dis->setContentsMargins(16, 18, 16, 70);
    auto *sutun = new QWidget;
    sutun->setMaximumWidth(920);
    // ciz empties and refills this layout, so it has to exist before the first draw and before the
    // palette subscription.
    m_col = new QVBoxLayout(sutun);
    m_col->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(sutun, 1);
    iskeleKur({u"Ayarlar"_s,
               u"Uygulama tercihleri ve sistem ayarları"_s,
               ui::kaydirma(icerik),
               {},
               nullptr});
    // The cards take palette colours when they are built, so a new palette needs a full redraw.
    // Without a theme controller the page is still drawn once below.
    if (auto tema = Di::instance().find<BepThemeController>())
        tema->paletKodu.subscribe(this, [this] { ciz(); });
    ciz();
}

void AyarlarSayfasi::sinifDegisti()
{
    // Spacing, palette cards and log buttons differ between mobile and the wider layouts, so a
    // change of class rebuilds them.
    ciz();
}

void AyarlarSayfasi::seviyeSec(LogLevel seviye)
{
    // Kept as a member because the box itself is destroyed on each redraw and takes its choice
    // from here.
    m_seviye = seviye;
    logger().setMinimumSeviye(seviye);
    UserNotifier::info(u"Bilgi"_s,
                       u"Log seviyesi güncellendi: "_s + logLevelEtiketi(seviye).trimmed());
}

void AyarlarSayfasi::testLoglariUret()
{
    // One entry for each of three severities, so the effect of the chosen minimum level can be
    // tried out. The error entry also carries a separate error text.
    const QString kaynak = u"AyarlarSayfasi"_s;
    logger().info(kaynak, u"Bilgi log testi"_s, LogKategori::sistem);
    logger().uyari(kaynak, u"Uyarı log testi"_s, LogKategori::sistem);
    logger().hata(kaynak, u"Hata log testi"_s, u"Test hatası"_s, LogKategori::sistem);
}

QWidget *AyarlarSayfasi::temaSecici()
{
    auto *w = new QWidget;
    w->setObjectName(u"temaSecici"_s);
    const bool mobil = sinif() == DeviceType::mobile;
    // The two layout types have no common pointer type for the conditional, so one side is cast to
    // the base and the other then converts by itself.
    QBoxLayout *l = mobil ? static_cast<QBoxLayout *>(new QVBoxLayout(w)) : new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(mobil ? 8 : 12);
    auto tema = Di::instance().find<BepThemeController>();
    // Falls back to the active palette's code when there is no theme controller, so a card can
    // still be marked as current.
    const QString mevcut = tema ? tema->paletKodu() : AppColors::aktifPalet().kod;
    for (const AppPalette &p : AppPalette::hepsi()) {
        auto *secim = new PaletSecimi(p, p.kod == mevcut, mobil);
        // The palette is copied into the lambda because p refers to a loop element. The controller
        // is looked up at the time of the click, and without one the tap does nothing.
        connect(secim, &GradientCard::tiklandi, this, [p] {
            if (auto t = Di::instance().find<BepThemeController>())
                t->degistir(p);
        });
        l->addWidget(secim, 1);
    }
    return w;
}

void AyarlarSayfasi::ciz()
{
    // Deleting a layout item does not delete its widget, so both are deleted. The closing stretch
    // has no widget, and deleting null is harmless. This relies on m_col holding widgets and
    // stretches directly: the widgets inside a nested layout would stay behind.
    while (QLayoutItem *oge = m_col->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    const bool mobil = sinif() == DeviceType::mobile;
    m_col->setSpacing(mobil ? 14 : 18);
    // Adds a card with a heading to the column and returns its content layout, so the callers
    // below append their rows under the heading. The cards appear in the order of the calls.
    auto bolum = [&](const QString &baslik, const IconGlyph &ikon) {
        auto *kart = new GradientCard;
        kart->setGolge(GradientCard::Golge::yok);
        kart->setDolgu([] { return QBrush(Qt::white); });
        auto *row = new QHBoxLayout;
        row->addWidget(new IconLabel(ikon, 16, AppColors::sonukMetin()));
        // toUpper ignores the locale and turns i into I, not the Turkish dotted capital. The three
        // headings used here contain no small i.
        auto *b = ui::etiket(baslik.toUpper(), 11, 700, AppColors::sonukMetin());
        // Letter spacing is not among the label helper's arguments, so the font is read back,
        // changed and set again.
        QFont f = b->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        b->setFont(f);
        row->addWidget(b, 1);
        kart->icerik()->addLayout(row);
        m_col->addWidget(kart);
        return kart->icerik();
    };
    auto *genel = bolum(u"Genel"_s, MaterialIcon::tune);
    auto *cevrimdisi = new QCheckBox;
    cevrimdisi->setObjectName(u"cevrimdisiMod"_s);
    // An indicator rather than a switch: it is ticked, disabled and connected to nothing.
    cevrimdisi->setChecked(true);
    cevrimdisi->setEnabled(false);
    genel->addWidget(satir(MaterialIcon::cloudOff,
                           AppColors::yesil(),
                           u"Çevrimdışı Mod"_s,
                           u"Tüm veriler cihazınızda yerel olarak saklanır."_s,
                           cevrimdisi));
    genel->addWidget(ayirici());
    genel->addWidget(satir(MaterialIcon::translate,
                           AppColors::primaryNavy(),
                           u"Dil"_s,
                           u"Türkçe (varsayılan)"_s,
                           nullptr));

    auto *gorunum = bolum(u"Görünüm"_s, MaterialIcon::palette);
    gorunum->addWidget(temaSecici());

    auto *loglama = bolum(u"Loglama"_s, MaterialIcon::terminal);
    auto *seviye = adim::acilir(u"minimumSeviye"_s);
    // Entries run from 0 to critical without gaps, so an entry's position equals its enum value.
    // The line that restores the choice by index depends on this, and a level placed after
    // critical would not be listed.
    for (int i = 0; i <= int(LogLevel::critical); ++i)
        seviye->addItem(logLevelEtiketi(LogLevel(i)).trimmed(), i);
    seviye->setCurrentIndex(int(m_seviye));
    // activated reports user choices alone, so restoring the index on a redraw does not set the
    // level again or show the notice.
    connect(seviye, &QComboBox::activated, this, [this, seviye](int i) {
        seviyeSec(LogLevel(seviye->itemData(i).toInt()));
    });
    loglama->addWidget(adim::etiketli(u"Minimum log seviyesi"_s, seviye));
    auto *temizle = new ui::Buton(
        u"Bellek Loglarını Temizle"_s, MaterialIcon::deleteSweep, ui::Buton::Tur::cerceveli);
    temizle->setObjectName(u"bellekTemizle"_s);
    connect(temizle, &QAbstractButton::clicked, this, [] { logger().temizle(); });
    auto *test
        = new ui::Buton(u"Test Logları Üret"_s, MaterialIcon::bugReport, ui::Buton::Tur::cerceveli);
    test->setObjectName(u"testLoglari"_s);
    connect(test, &QAbstractButton::clicked, this, &AyarlarSayfasi::testLoglariUret);
    // On mobile the buttons stack at full width as direct rows of the card; otherwise a flow
    // layout places them side by side with gaps of 10.
    if (mobil) {
        loglama->addWidget(temizle);
        loglama->addWidget(test);
    } else {
        auto *row = new FlowLayout(nullptr, 10, 10);
        row->addWidget(temizle);
        row->addWidget(test);
        loglama->addLayout(row);
    }

    // Built by hand and not through bolum, because this card has no heading row.
    auto *hakkinda = new GradientCard;
    hakkinda->setGolge(GradientCard::Golge::yok);
    hakkinda->setDolgu([] { return QBrush(Qt::white); });
    auto *hRow = new QHBoxLayout;
    // Top alignment keeps the badge beside the title when the description wraps to more lines.
    hRow->addWidget(
        new ui::Rozet(
            44, [] { return AppColors::aktifPalet().primaryGradient(); }, MaterialIcon::school),
        0,
        Qt::AlignTop);
    auto *hCol = new QVBoxLayout;
    auto *baslik = new QHBoxLayout;
    baslik->addWidget(ui::etiket(u"BEP Hazırlama Uygulaması"_s, 15, 800), 1);
    baslik->addWidget(ui::Chip::mini(u"v1.0.0"_s, {}));
    hCol->addLayout(baslik);
    hCol->addWidget(ui::etiket(u"Bireyselleştirilmiş Eğitim Programı çevrimdışı yönetim aracı."_s,
                               13,
                               400,
                               AppColors::ikincilMetin(),
                               true));
    hRow->addLayout(hCol, 1);
    hakkinda->icerik()->addLayout(hRow);
    m_col->addWidget(hakkinda);
    // Takes up the spare height, so the cards stay together at the top.
    m_col->addStretch();
}

} // namespace bep
