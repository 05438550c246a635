/*
 * Builds the academy's landing page as a stack of two layers, a loading skeleton and the real
 * body, and keeps the body in step with AkademiSeviyelerState. The widgets are created once in the
 * constructor; afterwards changes in the state lead to guncelle(), which rewrites the texts and
 * rebuilds the totals and the level grid. Typing in the search field or crossing the desktop
 * breakpoint rebuilds the grid alone, from the levels already held, without a new load. Clicks on
 * levels and modules leave the page as signals, so moving to another page is left to whoever
 * listens.
 */
#include "akademi_ana_sayfa.h"

#include "akademi_parcalari.h"
#include "core/clock.h"
#include "modules/ogrenci/controllers/akademi_kurallari.h"
#include "modules/ogrenci/controllers/akademi_seviyeler_state.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "services/akademi_cache_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/coalesced_update.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/akademi_glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {
using AkademiParcalari::tiklanirKart;

// Pairs of light and dark colour as 0xAARRGGBB, picked by a tile's position modulo 10, so the
// eleventh tile has the first pair again. The position is that in the filtered list: a level may
// change colour while the user searches.
const QRgb kPalet[10][2] = {{0xFFFF7043, 0xFFE53935},
                            {0xFF42A5F5, 0xFF1565C0},
                            {0xFF66BB6A, 0xFF2E7D32},
                            {0xFFAB47BC, 0xFF6A1B9A},
                            {0xFFEC407A, 0xFFC2185B},
                            {0xFF26A69A, 0xFF00695C},
                            {0xFFFFA726, 0xFFE65100},
                            {0xFF5C6BC0, 0xFF283593},
                            {0xFF7E57C2, 0xFF4527A0},
                            {0xFF26C6DA, 0xFF00838F}};
// Red marks video and green marks PDF, on the module cards and on the tiles' pills alike.
const QColor kKirmizi = QColor::fromRgba(0xFFE53935);
const QColor kYesil = QColor::fromRgba(0xFF2E7D32);

using OgrenciUi::yazi;

// The 16:9 picture of a level card, with its course pill and play button.
class SeviyeResmi : public QWidget
{
public:
    SeviyeResmi(QColor acik, QColor koyu, qint64 dersSayisi, QWidget *parent)
        : QWidget(parent)
        , m_acik(std::move(acik))
        , m_koyu(std::move(koyu))
        , m_ders(dersSayisi)
    {}
    // Must be true for a layout to ask heightForWidth() at all; otherwise the picture would not
    // follow its tile's width.
    bool hasHeightForWidth() const override { return true; }
    // Integer arithmetic rounds down: a width of 200 gives 1800 / 16 = 112.
    int heightForWidth(int w) const override { return w * 9 / 16; }

protected:
    // The order of drawing is the stacking order: the background first, then the pill and the
    // button over it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        AkademiParcalari::resimCiz(p, r, m_acik, m_koyu, 0, true);
        // Course count pill.
        const QFont f = AppTypography::font(11, 700);
        p.setFont(f);
        const QString metin = QStringLiteral("%1 ders").arg(m_ders);
        // The text's width plus 8 px on either side, so the pill grows with the number of digits.
        const double w = QFontMetricsF(f).horizontalAdvance(metin) + 16;
        const QRectF pill(10, 10, w, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(pill, 11, 11);
        // The pen was switched off for the pill's outline; without a new one the text would not be
        // drawn.
        p.setPen(m_koyu);
        p.drawText(pill, Qt::AlignCenter, metin);
        // Play button.
        const double d = 38;
        // Measured from the bottom edge, to stay 10 px above it at any size: in a picture 112 high
        // the button starts at y = 112 - 10 - 38 = 64.
        const QRectF dugme(10, r.height() - 10 - d, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(dugme);
        // The glyph is moved 1.5 px to the right, because a triangle centred by its box looks
        // shifted to the left within a circle.
        Icons::paint(p, dugme.translated(1.5, 0), Fa::play, m_koyu, d * 0.38);
    }

private:
    QColor m_acik;
    QColor m_koyu;
    qint64 m_ders;
};

// A small tinted button with an icon and a count. One colour gives all its shades: full strength
// for icon and text, 10 % opacity for the ground and 46 of 255, about 18 %, under the pointer.
QPushButton *metaPill(const IconGlyph &ikon,
                      const QString &metin,
                      const QColor &renk,
                      std::function<void()> onTap,
                      const QString &name,
                      QWidget *parent)
{
    auto *b = new QPushButton(Icons::icon(ikon, renk), metin, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(11, 11));
    b->setFont(AppTypography::font(12, 700));
    QColor zemin = renk;
    zemin.setAlphaF(0.10);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                    " border-radius: 8px; padding: 3px 9px; }"
                                    "QPushButton:hover { background: %3; }")
                         .arg(AppTheme::css(renk),
                              AppTheme::css(zemin),
                              AppTheme::css(QColor(renk.red(), renk.green(), renk.blue(), 46))));
    // The button is also the connection's context, so the handler and what it captured go away
    // with the button when the grid is rebuilt.
    QObject::connect(b, &QPushButton::clicked, b, std::move(onTap));
    return b;
}

// A section heading: title with subtitle on the left, an optional widget on the right. The new
// widget becomes the parent of both alt and trailing; trailing may be null, alt must not be. The
// caller keeps its pointer to alt to change the text later.
QWidget *bolumBasligi(const QString &baslik, QLabel *alt, QWidget *trailing, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    col->addWidget(yazi(baslik, 19, 800, AppTheme::colors().textPrimary, w));
    alt->setParent(w);
    col->addWidget(alt);
    row->addLayout(col, 1);
    if (trailing) {
        trailing->setParent(w);
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    return w;
}
} // namespace

// The order matters: guncelle() reads the state and writes to widgets that iskelet() and
// anaGovde() create, so the state and both layers must exist before the first call.
AkademiAnaSayfa::AkademiAnaSayfa(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("akademiAnaSayfa"));
    m_state = new AkademiSeviyelerState(AkademiParcalari::girisYapanOgrenci(), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_yigin = new QStackedWidget(this);
    column->addWidget(m_yigin);
    // The skeleton is index 0 and the body index 1; guncelle() selects the layers by these
    // numbers.
    m_yigin->addWidget(iskelet());
    m_yigin->addWidget(anaGovde());

    // One update object serves all four values, so a change in any of them ends in the same
    // guncelle() and no value needs a handler of its own.
    auto *guncelleme = new CoalescedUpdate(this, [this] { guncelle(); });
    const auto sirala = guncelleme->requester();
    m_state->seviyeler.subscribe(this, sirala);
    m_state->yukleniyor.subscribe(this, sirala);
    m_state->yenileniyor.subscribe(this, sirala);
    m_state->istatistik.subscribe(this, sirala);
    addRefreshShortcut(this, [this] { yenile(); });
    // Fills the page once from the state as it stands. Loading starts only after the subscriptions
    // are in place, so that a change made during yukle() itself is not missed.
    guncelle();
    m_state->yukle();
}

// Redraws nothing itself: what the load changes comes back through the subscriptions. It passes
// true where the constructor's first load leaves the default.
void AkademiAnaSayfa::yenile()
{
    m_state->yukle(true);
}

// A fixed picture of the body's outline: dark band, heading, two modules and eight tiles. No
// pointer to its parts is kept, since nothing in it changes after it is built.
QWidget *AkademiAnaSayfa::iskelet()
{
    QScrollArea *scroll = plainScrollArea();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("akademiIskeletSayfa"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(16);
    auto *bant = new DecoratedBox(BoxDecoration{QColor::fromRgba(0xFF0F172A), 20, {}, 0, {}}, w);
    bant->setFixedHeight(240);
    v->addWidget(bant);
    v->addWidget(new AkademiIskelet(18, 140, w));
    auto *modul = new QHBoxLayout;
    modul->setSpacing(12);
    modul->addWidget(new AkademiIskelet(70, -1, w));
    modul->addWidget(new AkademiIskelet(70, -1, w));
    v->addLayout(modul);
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    // Fills rows of four: i = 5 lands in row 1, column 1. The number of columns stays four here
    // whatever the window's width.
    for (int i = 0; i < 8; ++i)
        grid->addWidget(new AkademiIskelet(220, -1, w), i / 4, i % 4);
    v->addLayout(grid);
    v->addStretch();
    scroll->setWidget(w);
    return scroll;
}

// Creates the greeting, the search field and the box for the totals, and keeps pointers to them.
// The box's own margins are left to resizeEvent(), which finds it by the object name set here; a
// change of that name must be made in both places.
QWidget *AkademiAnaSayfa::hero()
{
    auto *box = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF0F172A),
                                                                 QColor::fromRgba(0xFF1E293B),
                                                                 QColor::fromRgba(0xFF312E81)}),
                                               22,
                                               {},
                                               0,
                                               {}});
    box->setObjectName(QStringLiteral("akademiHero"));
    auto *v = new QVBoxLayout(box);
    v->setSpacing(10);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto *rozet = yazi(QStringLiteral("AKADEMİ"), 11, 800, Qt::white, box);
    rozet->setStyleSheet(QStringLiteral("color: white; background: rgba(255,255,255,0.14);"
                                        " border-radius: 8px; padding: 3px 9px;"));
    ust->addWidget(rozet);
    auto *nokta = yazi(QStringLiteral("●"), 9, 400, QColor::fromRgba(0xFF66BB6A), box);
    ust->addWidget(nokta);
    ust->addWidget(yazi(QStringLiteral("Nuvela+"), 13, 700, QColor(255, 255, 255, 200), box));
    ust->addStretch();
    v->addLayout(ust);
    // Empty until guncelle() puts in the greeting for the signed-in student.
    m_karsilama = yazi({}, 26, 800, Qt::white, box);
    m_karsilama->setObjectName(QStringLiteral("akademiKarsilama"));
    m_karsilama->setWordWrap(true);
    v->addWidget(m_karsilama);
    auto *alt = yazi(QStringLiteral("Okul öncesinden KPSS'ye binlerce video ders ve PDF kaynak"),
                     14,
                     400,
                     QColor(255, 255, 255, 190),
                     box);
    alt->setWordWrap(true);
    v->addWidget(alt);
    m_arama = new QLineEdit(box);
    m_arama->setObjectName(QStringLiteral("akademiArama"));
    m_arama->setPlaceholderText(QStringLiteral("Seviye, ders veya konu ara..."));
    m_arama->setClearButtonEnabled(true);
    m_arama->addAction(Icons::icon(Fa::magnifyingGlass, QColor(0x64, 0x74, 0x8B)),
                       QLineEdit::LeadingPosition);
    m_arama->setMinimumHeight(44);
    m_arama->setFont(AppTypography::font(14));
    m_arama->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #0F172A;"
                                          " border: none; border-radius: 12px; padding: 0 8px; }"));
    // Runs on each change of the text, including the clear button. Only the grid is rebuilt; the
    // totals and the load are not touched.
    connect(m_arama, &QLineEdit::textChanged, this, [this] { izgarayiKur(); });
    v->addSpacing(4);
    v->addWidget(m_arama);
    // Only the container is permanent. istatistikKur() empties and refills its layout, which it
    // casts to QHBoxLayout, so the layout created here must remain of that type.
    m_istatistikKutu = new QWidget(box);
    m_istatistikKutu->setObjectName(QStringLiteral("akademiHeroIstatistik"));
    new QHBoxLayout(m_istatistikKutu);
    m_istatistikKutu->layout()->setContentsMargins(0, 6, 0, 0);
    v->addWidget(m_istatistikKutu);
    return box;
}

// Lays out the page's sections once, in their order from top to bottom. Those that depend on data
// start empty and keep their place, while guncelle() and its helpers change what is inside. The
// column's outer margins are set in resizeEvent().
QWidget *AkademiAnaSayfa::anaGovde()
{
    QScrollArea *scroll = plainScrollArea();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("akademiAnaGovde"));
    m_kolon = new QVBoxLayout(w);
    m_kolon->setSpacing(18);
    m_kolon->addWidget(hero());

    // Stays hidden, and so takes no room in the column, until the totals report at least one
    // lesson started.
    m_devamKutu = new QWidget(w);
    m_devamKutu->setObjectName(QStringLiteral("akademiDevamKutu"));
    new QVBoxLayout(m_devamKutu);
    m_devamKutu->layout()->setContentsMargins(0, 0, 0, 0);
    m_kolon->addWidget(m_devamKutu);

    const AppColors &c = AppTheme::colors();
    m_kutuphaneAlt = yazi({}, 13, 400, c.textMuted, w);
    m_kutuphaneAlt->setObjectName(QStringLiteral("akademiKutuphaneAlt"));
    m_kolon->addWidget(bolumBasligi(QStringLiteral("Kütüphane"), m_kutuphaneAlt, nullptr, w));

    auto *moduller = new QHBoxLayout;
    moduller->setSpacing(12);
    // Builds one module card. alt is a reference to a member pointer: the call stores the new
    // label in m_videoAlt or m_pdfAlt, which guncelle() later fills with the count.
    const auto modul = [this, w, &c](AkademiTip tip,
                                     const IconGlyph &ikon,
                                     const QString &baslik,
                                     QLabel *&alt,
                                     const QString &name) {
        const QColor renk = tip == AkademiTip::video ? kKirmizi : kYesil;
        auto *ic = new QWidget;
        auto *row = new QHBoxLayout(ic);
        row->setContentsMargins(12, 12, 14, 12);
        row->setSpacing(12);
        row->addWidget(
            AkademiParcalari::renkliKare(new IconLabel(ikon, 20, renk), renk, 0.12, 46, 12, ic));
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        col->addWidget(yazi(baslik, 15, 700, c.textPrimary, ic));
        alt = yazi({}, 12, 400, c.textMuted, ic);
        col->addWidget(alt);
        row->addLayout(col, 1);
        row->addWidget(new IconLabel(Fa::arrowRight, 14, renk, ic));
        // tip is captured by value, because the click comes long after this helper and its
        // arguments are gone.
        QWidget *card = tiklanirKart(
            ic, [this, tip] { Q_EMIT seviyeListesiAcildi(tip); }, 0, w);
        card->setObjectName(name);
        return card;
    };
    moduller->addWidget(modul(AkademiTip::video,
                              Fa::circlePlayRegular,
                              QStringLiteral("Video Dersler"),
                              m_videoAlt,
                              QStringLiteral("akademiModulVideo")));
    moduller->addWidget(modul(AkademiTip::pdf,
                              Fa::fileLinesRegular,
                              QStringLiteral("PDF Kaynaklar"),
                              m_pdfAlt,
                              QStringLiteral("akademiModulPdf")));
    m_kolon->addLayout(moduller);

    m_seviyeAlt = yazi({}, 13, 400, c.textMuted, w);
    m_seviyeAlt->setObjectName(QStringLiteral("akademiSeviyeSayisi"));
    auto *sag = new QWidget;
    auto *sagRow = new QHBoxLayout(sag);
    sagRow->setContentsMargins(0, 0, 0, 0);
    // Shown and hidden by guncelle() according to the state's yenileniyor value, so a reload over
    // a filled page is visible without the skeleton.
    m_spinner = new ProgressSpinner(16, kKirmizi, sag);
    m_spinner->setObjectName(QStringLiteral("akademiYenileniyor"));
    sagRow->addWidget(m_spinner);
    QPushButton *yenileBtn = AkademiParcalari::ikonDugmesi(Fa::arrowsRotate,
                                                           c.textMuted,
                                                           QStringLiteral("Yenile"),
                                                           QStringLiteral("akademiYenile"),
                                                           false,
                                                           sag);
    connect(yenileBtn, &QPushButton::clicked, this, &AkademiAnaSayfa::yenile);
    sagRow->addWidget(yenileBtn);
    m_kolon->addWidget(bolumBasligi(QStringLiteral("Tüm seviyeler"), m_seviyeAlt, sag, w));

    m_izgara = new QWidget(w);
    m_izgara->setObjectName(QStringLiteral("akademiIzgara"));
    // izgarayiKur(), kartBoyutla() and kartlar() fetch this layout with an unchecked static_cast;
    // another layout type here would break all three.
    new QGridLayout(m_izgara);
    m_izgara->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QGridLayout *>(m_izgara->layout())->setSpacing(16);
    m_kolon->addWidget(m_izgara);

    m_onbellek = yazi({}, 11, 400, c.textHint, w);
    m_onbellek->setObjectName(QStringLiteral("akademiOnbellek"));
    m_onbellek->setAlignment(Qt::AlignCenter);
    m_kolon->addWidget(m_onbellek);
    m_kolon->addStretch();
    // The scroll area takes ownership of w, which was created without a parent.
    scroll->setWidget(w);
    return scroll;
}

// Margins and columns depend only on whether the window counts as desktop, so they are redone when
// that answer changes and not on each resize. The height of the tiles follows the exact width and
// is set every time.
void AkademiAnaSayfa::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool masaustu = AppBreakpoints::isDesktop(this);
    // m_masaustu starts as false, so a page first shown narrow would look unchanged;
    // m_kenarKuruldu makes the first pass set the margins all the same.
    if (masaustu != m_masaustu || !m_kenarKuruldu) {
        m_masaustu = masaustu;
        m_kenarKuruldu = true;
        const int kenar = masaustu ? 40 : 20;
        m_kolon->setContentsMargins(kenar, 20, kenar, 28);
        if (auto *hero = findChild<QWidget *>(QStringLiteral("akademiHero")))
            hero->layout()->setContentsMargins(
                masaustu ? 40 : 20, masaustu ? 40 : 30, masaustu ? 40 : 20, masaustu ? 38 : 30);
        // The number of columns has changed between 2 and 4, so the tiles need new cells.
        izgarayiKur();
    }
    kartBoyutla();
}

// Works out a tile's width from the page's own width, then fixes the height. The margins of 40 or
// 20, the spacing of 16 and the column counts repeat those in resizeEvent(), anaGovde() and
// izgarayiKur(), and must be changed together with them.
void AkademiAnaSayfa::kartBoyutla()
{
    // Tiles keep their 0.72 width-to-height ratio.
    auto *grid = static_cast<QGridLayout *>(m_izgara->layout());
    const int sutun = m_masaustu ? 4 : 2;
    const int kenar = m_masaustu ? 40 : 20;
    // Desktop at 1400 px: (1400 - 80 - 48) / 4 = 318, which gives a height of 441. Narrow at 400
    // px: (400 - 40 - 16) / 2 = 172, height 238. The floor of 120 keeps the height positive while
    // the page is still very small.
    const int genislik = std::max(120, (width() - 2 * kenar - 16 * (sutun - 1)) / sutun);
    const int yukseklik = int(genislik / 0.72);
    for (int i = 0; i < grid->count(); ++i) {
        // The name check passes over the box for an empty result, which keeps its natural height.
        if (QWidget *w = grid->itemAt(i)->widget(); w && w->objectName().startsWith(u"akademiKart"))
            w->setFixedHeight(yukseklik);
    }
}

// Brings every part that depends on data up to date from the state. It may be called at any time
// after construction, since it reads current values and keeps none from the last call.
void AkademiAnaSayfa::guncelle()
{
    // The skeleton appears only when there is nothing to show yet. A reload with levels already
    // present leaves the body in view.
    const bool iskeletVar = m_state->yukleniyor() && m_state->seviyeler().isEmpty();
    m_yigin->setCurrentIndex(iskeletVar ? 0 : 1);
    const auto auth = OgrenciAuthController::bul();
    const auto &user = auth->currentUser();
    // With nobody signed in the greeting is made from an empty name.
    m_karsilama->setText(AkademiKurallari::karsilama(user ? user->adSoyad : QString()));
    const QList<AkademiSeviye> &liste = m_state->seviyeler();
    // Summed over the full list, so these totals stand still during a search, unlike the level
    // count that izgarayiKur() writes.
    const qint64 v = AkademiKurallari::toplam(liste, AkademiTip::video);
    const qint64 p = AkademiKurallari::toplam(liste, AkademiTip::pdf);
    m_kutuphaneAlt->setText(QStringLiteral("%1 video • %2 PDF").arg(v).arg(p));
    m_videoAlt->setText(QStringLiteral("%1 ders").arg(v));
    m_pdfAlt->setText(QStringLiteral("%1 doküman").arg(p));
    m_spinner->setVisible(m_state->yenileniyor());
    // Without a stored time the line is hidden altogether. The age is worked out at this moment
    // and does not advance until the next update.
    const std::optional<QDateTime> zaman = AkademiCacheService::seviyelerUpdatedAt();
    m_onbellek->setVisible(bool(zaman));
    if (zaman)
        m_onbellek->setText(QStringLiteral("Yerel önbellek • %1 güncellendi")
                                .arg(AkademiKurallari::yasMetni(*zaman, Clock::now())));
    istatistikKur();
    izgarayiKur();
}

// Rebuilds the hero's totals and the continue-learning card from nothing. Three outcomes: no
// totals hides both, totals with nothing started show only the figures, and anything above zero
// adds the card.
void AkademiAnaSayfa::istatistikKur()
{
    auto *row = static_cast<QHBoxLayout *>(m_istatistikKutu->layout());
    // takeAt() hands over the layout item but not its widget, so both are deleted. A stretch has
    // no widget, and deleting null does nothing. Deleting at once works here because these parts
    // have no click handlers that could be running.
    while (QLayoutItem *item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QLayout *devam = m_devamKutu->layout();
    while (QLayoutItem *item = devam->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::optional<AkademiOgrenciIstatistik> &ist = m_state->istatistik();
    m_istatistikKutu->setVisible(bool(ist));
    m_devamKutu->setVisible(ist && ist->toplamIzlenen > 0);
    if (!ist)
        return;
    row->setSpacing(22);
    // Adds one figure to the row: icon, value, caption. The name goes on the value's label, so
    // that the number can be looked up alone.
    const auto oge = [this, row](const IconGlyph &ikon,
                                 const QString &deger,
                                 const QString &etiket,
                                 const QString &name) {
        auto *w = new QWidget(m_istatistikKutu);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(new IconLabel(ikon, 14, QColor(255, 255, 255, 210), w));
        QLabel *d = yazi(deger, 16, 800, Qt::white, w);
        d->setObjectName(name);
        h->addWidget(d);
        h->addWidget(yazi(etiket, 12, 400, QColor(255, 255, 255, 170), w));
        row->addWidget(w);
    };
    oge(Fa::play,
        QString::number(ist->toplamIzlenen),
        QStringLiteral("başlanan"),
        QStringLiteral("akademiBaslanan"));
    oge(Fa::circleCheckRegular,
        QString::number(ist->tamamlanan),
        QStringLiteral("tamamlanan"),
        QStringLiteral("akademiTamamlanan"));
    oge(Fa::clock,
        ist->toplamSureFormatli(),
        QStringLiteral("toplam süre"),
        QStringLiteral("akademiToplamSure"));
    row->addStretch();
    if (ist->toplamIzlenen <= 0)
        return;

    const AppColors &c = AppTheme::colors();
    auto *kart = new DecoratedBox(BoxDecoration{c.card, 16, c.divider, 1, {}}, m_devamKutu);
    kart->setObjectName(QStringLiteral("akademiDevamKart"));
    auto *h = new QHBoxLayout(kart);
    h->setContentsMargins(16, 14, 16, 14);
    h->setSpacing(14);
    auto *tile = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF5C6BC0),
                                                                  QColor::fromRgba(0xFF283593)}),
                                                12,
                                                {},
                                                0,
                                                {}},
                                  kart);
    tile->setFixedSize(48, 48);
    auto *tl = new QVBoxLayout(tile);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(new IconLabel(Fa::bookOpenReader, 20, Qt::white, tile), 0, Qt::AlignCenter);
    h->addWidget(tile);
    auto *col = new QVBoxLayout;
    col->setSpacing(6);
    auto *ust = new QHBoxLayout;
    ust->addWidget(yazi(QStringLiteral("ÖĞRENMEYE DEVAM ET"), 11, 800, c.textMuted, kart));
    ust->addStretch();
    // Turkish puts the percent sign first: 45 is shown as %45.
    QLabel *yuzde
        = yazi(QStringLiteral("%") + QString::number(AkademiKurallari::devamYuzdesi(*ist)),
               12,
               800,
               QColor::fromRgba(0xFF283593),
               kart);
    yuzde->setObjectName(QStringLiteral("akademiDevamYuzde"));
    yuzde->setStyleSheet(QStringLiteral("color: #283593; background: rgba(92,107,192,0.14);"
                                        " border-radius: 9px; padding: 2px 8px;"));
    ust->addWidget(yuzde);
    col->addLayout(ust);
    QLabel *satir
        = yazi(QStringLiteral("%1/%2 ders tamamlandı").arg(ist->tamamlanan).arg(ist->toplamIzlenen),
               14,
               700,
               c.textPrimary,
               kart);
    satir->setObjectName(QStringLiteral("akademiDevamSatir"));
    col->addWidget(satir);
    // The clamp keeps both stretch factors below from going negative, whatever ratio comes in.
    const double oran = std::clamp(AkademiKurallari::devamOrani(*ist), 0.0, 1.0);
    auto *bar = new DecoratedBox(BoxDecoration{c.divider, 3.5, {}, 0, {}}, kart);
    bar->setFixedHeight(7);
    auto *dolu = new DecoratedBox(BoxDecoration{QColor::fromRgba(0xFF5C6BC0), 3.5, {}, 0, {}}, bar);
    dolu->setObjectName(QStringLiteral("akademiDevamCubuk"));
    dolu->setProperty("oran", oran);
    auto *bl = new QHBoxLayout(bar);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(0);
    // The bar is two stretches that add up to 1000: a ratio of 0.375 gives 375 filled and 625
    // empty, so it scales with the card without any painting code.
    bl->addWidget(dolu, int(std::round(oran * 1000)));
    bl->addStretch(1000 - int(std::round(oran * 1000)));
    col->addWidget(bar);
    h->addLayout(col, 1);
    devam->addWidget(kart);
}

// Gives the tiles in the order of the filtered list, or an empty list when there is no match. The
// pointers hold only until the next izgarayiKur(), which replaces every tile.
QList<QWidget *> AkademiAnaSayfa::kartlar() const
{
    QList<QWidget *> list;
    auto *grid = static_cast<QGridLayout *>(m_izgara->layout());
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget *w = grid->itemAt(i)->widget(); w && w->objectName().startsWith(u"akademiKart"))
            list.append(w);
    }
    return list;
}

// Replaces the whole grid with the levels that match the search text. Called after a change of
// state, a change of text or a switch of column count; the tiles hold no state that would have to
// survive.
void AkademiAnaSayfa::izgarayiKur()
{
    auto *grid = static_cast<QGridLayout *>(m_izgara->layout());
    while (QLayoutItem *item = grid->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // deleteLater() leaves the old tile a child of the grid widget until the event loop
            // runs, so it is hidden now or it would show among the new ones. The delay also keeps
            // a tile alive if its own click led here.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QList<AkademiSeviye> liste
        = AkademiKurallari::filtrele(m_state->seviyeler(), m_arama->text());
    // Counts the matches, not all levels.
    m_seviyeAlt->setText(QStringLiteral("%1 seviye").arg(liste.size()));
    const AppColors &c = AppTheme::colors();
    if (liste.isEmpty()) {
        // An empty search field means there are no levels at all; otherwise the message quotes
        // what was typed.
        const QString metin
            = m_arama->text().isEmpty()
                  ? QStringLiteral("Henüz içerik yüklenmedi.")
                  : QStringLiteral("\"") + m_arama->text() + QStringLiteral("\" için sonuç yok.");
        auto *kutu = new DecoratedBox(BoxDecoration{c.card, 16, c.divider, 1, {}}, m_izgara);
        kutu->setObjectName(QStringLiteral("akademiIzgaraBos"));
        auto *v = new QVBoxLayout(kutu);
        v->addWidget(AkademiParcalari::bosDurum(
            Fa::magnifyingGlass, metin, QStringLiteral("akademiSonucYok"), kutu));
        grid->addWidget(kutu, 0, 0);
        return;
    }
    const int sutun = m_masaustu ? 4 : 2;
    for (int i = 0; i < liste.size(); ++i) {
        // A copy, as the click handlers below capture the level by value and outlive this list.
        const AkademiSeviye s = liste.at(i);
        const QColor acik = QColor::fromRgba(kPalet[i % 10][0]);
        const QColor koyu = QColor::fromRgba(kPalet[i % 10][1]);
        auto *ic = new QWidget;
        auto *v = new QVBoxLayout(ic);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto *resim = new SeviyeResmi(acik, koyu, s.dersSayisi, ic);
        resim->setObjectName(QStringLiteral("akademiKartResim"));
        v->addWidget(resim);
        auto *metin = new QWidget(ic);
        auto *mv = new QVBoxLayout(metin);
        mv->setContentsMargins(12, 10, 12, 12);
        mv->setSpacing(4);
        QLabel *ad = yazi(s.ad, 15, 700, c.textPrimary, metin);
        ad->setObjectName(QStringLiteral("akademiKartAd"));
        ad->setWordWrap(true);
        // Room for two lines of the name and 2 px more: with a line spacing of 18 the limit is 38.
        // A longer name is cut off, so it cannot push the pills out of the fixed-height tile.
        ad->setMaximumHeight(QFontMetrics(ad->font()).lineSpacing() * 2 + 2);
        mv->addWidget(ad);
        mv->addWidget(yazi(QStringLiteral("Nuvela+ Akademi"), 12, 400, c.textMuted, metin));
        mv->addStretch();
        auto *pills = new QHBoxLayout;
        pills->setSpacing(6);
        pills->addWidget(metaPill(
            Fa::play,
            QString::number(s.videoSayisi),
            kKirmizi,
            [this, s] { Q_EMIT seviyeAcildi(s, AkademiTip::video); },
            QStringLiteral("akademiKartVideo"),
            metin));
        pills->addWidget(metaPill(
            Fa::filePdfRegular,
            QString::number(s.pdfSayisi),
            kYesil,
            [this, s] { Q_EMIT seviyeAcildi(s, AkademiTip::pdf); },
            QStringLiteral("akademiKartPdf"),
            metin));
        pills->addStretch();
        mv->addLayout(pills);
        v->addWidget(metin, 1);
        // A click on the card itself opens the level's videos, like the red pill; only the green
        // pill leads to the PDFs.
        QWidget *card = tiklanirKart(
            ic, [this, s] { Q_EMIT seviyeAcildi(s, AkademiTip::video); }, 3, m_izgara);
        // kartlar() and kartBoyutla() know a tile by this prefix. The picture and labels inside
        // share it, but those two look only at the grid's direct items.
        card->setObjectName(QStringLiteral("akademiKart%1").arg(i));
        card->setProperty("koyuRenk", koyu);
        // Row by row: i = 5 goes to row 1, column 1 with four columns, and to row 2, column 1 with
        // two.
        grid->addWidget(card, i / sutun, i % sutun);
    }
    // All four columns are set each time, because a grid layout keeps its stretch factors after
    // the items are gone. After a switch from four to two, the unused columns would otherwise
    // still claim half the width.
    for (int k = 0; k < 4; ++k)
        grid->setColumnStretch(k, k < sutun ? 1 : 0);
    // The new tiles have no fixed height yet, and a rebuild from a search or a state change brings
    // no resize event to set it.
    kartBoyutla();
}
