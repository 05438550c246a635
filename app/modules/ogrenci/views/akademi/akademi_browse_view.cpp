/*
 * Shows one page as two stacks, a header above a body, and redraws both from a single state
 * object. Clicks never switch pages directly: they call the state, whose changed fields reach
 * guncelle() through one shared updater. guncelle() then picks the header, creates or removes the
 * player, and rebuilds the list for the current step. It selects body pages by number, so the
 * order in which the constructor adds them is a contract between the two.
 */
#include "akademi_browse_view.h"

#include "akademi_icerik_grid.h"
#include "akademi_parcalari.h"
#include "akademi_player_view.h"
#include "modules/ogrenci/controllers/akademi_browse_state.h"
#include "modules/ogrenci/controllers/akademi_kurallari.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/coalesced_update.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/akademi_glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using Adim = AkademiBrowseState::Adim;

using OgrenciUi::yazi;

// Empties a list page before it is rebuilt. Widgets are hidden at once but deleted later, because
// the rebuild can be the result of a click on one of them and its handler may still be running.
// takeAt() hands the item over to the caller, so it is deleted here; that doesn't delete the
// widget. Only direct widgets are handled: widgets inside a nested layout would stay behind, so
// the lists add just widgets and stretches.
void temizle(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

// Adds a scrollable page to the stack and returns its layout. The page's index is simply the order
// of the calls, and callers reach the page widget through the layout's parentWidget().
QVBoxLayout *kaydirmaSayfasi(QStackedWidget *yigin, const QString &name)
{
    QScrollArea *scroll = plainScrollArea();
    auto *w = new QWidget;
    w->setObjectName(name);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(20, 18, 20, 32);
    v->setSpacing(10);
    scroll->setWidget(w);
    yigin->addWidget(scroll);
    return v;
}
} // namespace

AkademiBrowseView::AkademiBrowseView(AkademiSeviye seviye, AkademiTip tip, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("akademiBrowseView"));
    // Must be assigned before baslikAlani() runs, which reads the content type from it for colours
    // and texts. The state is a child of this view and is destroyed with it.
    m_state = new AkademiBrowseState(
        std::move(seviye), tip, AkademiParcalari::girisYapanOgrenci(), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(baslikAlani());

    // Pages must be added in the order 0 to 4 given below. guncelle() uses 0 to 3 as literal
    // numbers, so a page inserted in between shifts the ones after it.
    m_govde = new QStackedWidget(this);
    // 0: placeholders.
    QVBoxLayout *iskelet = kaydirmaSayfasi(m_govde, QStringLiteral("akademiBrowseIskelet"));
    iskelet->setSpacing(8);
    for (int i = 0; i < 8; ++i)
        iskelet->addWidget(new AkademiIskelet(64, -1, iskelet->parentWidget()));
    iskelet->addStretch();
    // 1, 2: courses and topics.
    m_dersler = kaydirmaSayfasi(m_govde, QStringLiteral("akademiDersler"));
    m_konular = kaydirmaSayfasi(m_govde, QStringLiteral("akademiKonular"));
    // 3: the content cards, or their empty state.
    m_icerikYigin = new QStackedWidget;
    auto *gridKutu = new QWidget;
    auto *gl = new QVBoxLayout(gridKutu);
    gl->setContentsMargins(13, 10, 13, 10);
    m_grid = new AkademiIcerikGrid(tip, gridKutu);
    gl->addWidget(m_grid);
    // Inside this inner stack the cards are page 0 and the empty message is page 1; guncelle()
    // chooses by whether the content list is empty.
    m_icerikYigin->addWidget(gridKutu);
    m_icerikBos = AkademiParcalari::bosDurum(
        tip == AkademiTip::video ? Fa::video : Fa::filePdfRegular,
        tip == AkademiTip::video ? QStringLiteral("Bu konuda henüz video yok.")
                                 : QStringLiteral("Bu konuda henüz PDF yok."),
        QStringLiteral("akademiIcerikBos"));
    auto *bosKutu = new QWidget;
    auto *bl = new QVBoxLayout(bosKutu);
    bl->addWidget(m_icerikBos);
    bl->addStretch();
    m_icerikYigin->addWidget(bosKutu);
    m_govde->addWidget(m_icerikYigin);
    // 4: the player.
    m_oynatKutu = new QWidget;
    m_oynatKutu->setObjectName(QStringLiteral("akademiOynatKutu"));
    auto *ol = new QVBoxLayout(m_oynatKutu);
    ol->setContentsMargins(0, 0, 0, 0);
    m_govde->addWidget(m_oynatKutu);
    column->addWidget(m_govde, 1);

    // The row refers to the model's own list, the one the clicked index came from, so the content
    // is looked up there and not in the state's list.
    connect(m_grid, &AkademiIcerikGrid::icerikSecildi, this, [this](int row) {
        m_state->icerikAc(m_grid->icerikModel().icerikler().at(row));
    });
    // A title can arrive after its card is already shown. The rows stay the same, so only their
    // titles are announced as changed and the model isn't reset.
    connect(m_state, &AkademiBrowseState::baslikGeldi, this, [this] {
        m_grid->icerikModel().basliklariYenile();
    });
    // Every subscription below shares this one requester, so each change ends in the same full
    // redraw and no field needs a handler of its own.
    auto *guncelleme = new CoalescedUpdate(this, [this] { guncelle(); });
    const auto sirala = guncelleme->requester();
    m_state->adim.subscribe(this, sirala);
    m_state->dersler.subscribe(this, sirala);
    m_state->konular.subscribe(this, sirala);
    // The model is filled right here, before the redraw is requested. When guncelle() switches to
    // the card page, the grid already holds the new rows.
    m_state->icerikler.subscribe(this, [this, sirala] {
        m_grid->icerikModel().setIcerikler(m_state->icerikler());
        sirala();
    });
    m_state->yukleniyor.subscribe(this, sirala);
    m_state->yenileniyor.subscribe(this, sirala);
    addRefreshShortcut(this, [this] { yenile(); });
    // One direct run sets the header height, the texts and the body page before the first load is
    // started.
    guncelle();
    m_state->yukleDersler();
}

// The player needs no delete of its own here: it sits in m_oynatKutu and is destroyed with the
// widget tree.
AkademiBrowseView::~AkademiBrowseView() = default;

// Null while no content is open. The pointer is a QPointer, so it also turns null if the player is
// destroyed elsewhere.
AkademiPlayerView *AkademiBrowseView::player() const
{
    return m_player;
}

// The state decides whether a step back exists. The hero's back button turns a false result into
// kapatIstendi; other callers have to handle it themselves.
bool AkademiBrowseView::geri()
{
    return m_state->geri();
}

// Shared by the refresh shortcut and the button in the hero header. The player bar has no such
// button.
void AkademiBrowseView::yenile()
{
    m_state->yenile();
}

// Builds both headers, the hero as page 0 and the player bar as page 1, which guncelle() relies
// on. The labels whose text depends on the step start empty and are filled there; only the type
// badge is fixed, since the type doesn't change.
QWidget *AkademiBrowseView::baslikAlani()
{
    const QColor renk = AkademiParcalari::renk(m_state->tip());
    m_ustYigin = new QStackedWidget(this);
    // The header may not grow beyond its hint, so spare height goes to the body below.
    m_ustYigin->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto *hero = new DecoratedBox(BoxDecoration{
        diagonalGradient({QColor::fromRgba(0xFF0F172A), QColor::fromRgba(0xFF1F2937), renk}),
        0,
        {},
        0,
        {}});
    hero->setObjectName(QStringLiteral("akademiBrowseBaslik"));
    auto *v = new QVBoxLayout(hero);
    v->setContentsMargins(8, 6, 20, 18);
    v->setSpacing(6);
    auto *bar = new QHBoxLayout;
    bar->setSpacing(6);
    QPushButton *geriBtn = AkademiParcalari::ikonDugmesi(MaterialIcon::arrowBack,
                                                         Qt::white,
                                                         QStringLiteral("Geri"),
                                                         QStringLiteral("akademiBrowseGeri"),
                                                         true,
                                                         hero);
    // Steps back while the state can; on the first step the view doesn't close itself but asks its
    // owner to do so.
    connect(geriBtn, &QPushButton::clicked, this, [this] {
        if (!geri())
            Q_EMIT kapatIstendi();
    });
    bar->addWidget(geriBtn);
    m_baslik = yazi({}, 16, 700, Qt::white, hero);
    m_baslik->setObjectName(QStringLiteral("akademiBrowseUstBaslik"));
    bar->addWidget(m_baslik);
    m_spinner = new ProgressSpinner(14, Qt::white, hero);
    m_spinner->setObjectName(QStringLiteral("akademiBrowseYenileniyor"));
    bar->addWidget(m_spinner);
    bar->addStretch();
    QPushButton *yenileBtn = AkademiParcalari::ikonDugmesi(Fa::arrowsRotate,
                                                           Qt::white,
                                                           QStringLiteral("Yenile"),
                                                           QStringLiteral("akademiBrowseYenile"),
                                                           true,
                                                           hero);
    connect(yenileBtn, &QPushButton::clicked, this, &AkademiBrowseView::yenile);
    bar->addWidget(yenileBtn);
    v->addLayout(bar);
    auto *govde = new QVBoxLayout;
    govde->setContentsMargins(12, 6, 0, 0);
    govde->setSpacing(8);
    m_iz = yazi({}, 12, 500, QColor(255, 255, 255, 180), hero);
    m_iz->setObjectName(QStringLiteral("akademiBrowseIz"));
    // The trail marks its last part with markup, so the format is fixed instead of detected.
    // guncelle() must therefore escape each name it puts in.
    m_iz->setTextFormat(Qt::RichText);
    m_iz->setWordWrap(true);
    govde->addWidget(m_iz);
    QLabel *rozet = yazi(m_state->tip() == AkademiTip::video ? QStringLiteral("VİDEO DERSLER")
                                                             : QStringLiteral("PDF KAYNAKLAR"),
                         11,
                         800,
                         Qt::white,
                         hero);
    rozet->setObjectName(QStringLiteral("akademiBrowseRozet"));
    rozet->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 7px;"
                                        " padding: 3px 9px;")
                             .arg(AppTheme::css(renk)));
    // Together with the left alignment this keeps the badge as wide as its text instead of
    // stretching it across the header.
    rozet->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    govde->addWidget(rozet, 0, Qt::AlignLeft);
    m_buyukBaslik = yazi({}, 26, 800, Qt::white, hero);
    m_buyukBaslik->setObjectName(QStringLiteral("akademiBrowseBuyukBaslik"));
    m_buyukBaslik->setWordWrap(true);
    // Room for two wrapped lines and a small margin: a line spacing of 30 gives 30 * 2 + 4 = 64
    // pixels. Anything past that isn't visible.
    m_buyukBaslik->setMaximumHeight(QFontMetrics(m_buyukBaslik->font()).lineSpacing() * 2 + 4);
    govde->addWidget(m_buyukBaslik);
    m_sayi = yazi({}, 13, 500, QColor(255, 255, 255, 200), hero);
    m_sayi->setObjectName(QStringLiteral("akademiBrowseSayi"));
    govde->addWidget(m_sayi);
    v->addLayout(govde);
    m_ustYigin->addWidget(hero);

    auto *oynat = new DecoratedBox(BoxDecoration{QColor::fromRgba(0xFF111827), 0, {}, 0, {}});
    oynat->setObjectName(QStringLiteral("akademiPlayerBar"));
    oynat->setFixedHeight(52);
    auto *orow = new QHBoxLayout(oynat);
    orow->setContentsMargins(8, 0, 16, 0);
    QPushButton *oGeri = AkademiParcalari::ikonDugmesi(MaterialIcon::arrowBack,
                                                       Qt::white,
                                                       QStringLiteral("Geri"),
                                                       QStringLiteral("akademiPlayerGeri"),
                                                       true,
                                                       oynat);
    // The result of geri() is ignored, because this bar is shown only in the player step and isn't
    // used to close the page.
    connect(oGeri, &QPushButton::clicked, this, [this] { geri(); });
    orow->addWidget(oGeri);
    m_oynatBaslik = yazi({}, 15, 700, Qt::white, oynat);
    m_oynatBaslik->setObjectName(QStringLiteral("akademiPlayerBarBaslik"));
    orow->addWidget(m_oynatBaslik, 1);
    m_ustYigin->addWidget(oynat);
    return m_ustYigin;
}

// Brings the whole view in line with the state and can run at any time and any number of times.
// The order matters: header first, then the player, then the body, whose branches return early.
void AkademiBrowseView::guncelle()
{
    const Adim adim = m_state->adim();
    const bool oynat = adim == Adim::oynat;
    m_ustYigin->setCurrentIndex(oynat ? 1 : 0);
    // A stack's size hint covers its largest page. Without a fixed height the low player bar would
    // keep the room of the tall hero.
    m_ustYigin->setFixedHeight(m_ustYigin->currentWidget()->sizeHint().height());
    const QString baslik = m_state->baslik();
    m_baslik->setText(baslik);
    m_buyukBaslik->setText(baslik);
    m_oynatBaslik->setText(baslik);
    QStringList iz;
    const QStringList parcalar = m_state->breadcrumb();
    // Names are escaped so that a character such as an angle bracket is shown and not read as
    // markup. Parts A, B and C give A › B › C with only C bold and white.
    for (int i = 0; i < parcalar.size(); ++i) {
        const QString parca = parcalar.at(i).toHtmlEscaped();
        iz.append(i == parcalar.size() - 1
                      ? QStringLiteral("<b style='color:white'>%1</b>").arg(parca)
                      : parca);
    }
    m_iz->setText(iz.join(QStringLiteral("  ›  ")));
    m_sayi->setText(m_state->sayiSatiri());
    m_spinner->setVisible(m_state->yenileniyor());

    // Runs before the early returns below, so a player that is no longer wanted is removed even
    // when the placeholders are about to be shown.
    oynaticiKur();
    if (oynat) {
        m_govde->setCurrentWidget(m_oynatKutu);
        return;
    }
    // Placeholders need both conditions. A load that starts while data is present leaves the
    // current page in place, and a refresh is shown by the header's spinner.
    if (m_state->yukleniyor() && m_state->hicVeriYok()) {
        m_govde->setCurrentIndex(0);
        return;
    }
    switch (adim) {
    case Adim::ders:
        dersleriKur();
        m_govde->setCurrentIndex(1);
        break;
    case Adim::konu:
        konulariKur();
        m_govde->setCurrentIndex(2);
        break;
    case Adim::icerik:
        // The cards themselves were already handed to the model by the subscription in the
        // constructor; only the page is chosen here.
        m_icerikYigin->setCurrentIndex(m_state->icerikler().isEmpty() ? 1 : 0);
        m_govde->setCurrentIndex(3);
        break;
    // Already handled by the early return above; listed so that the switch names this step too.
    case Adim::oynat:
        break;
    }
}

// Makes the player match the selected content: keeps it, replaces it or removes it. m_playerId
// holds the content it was built for, or -1 for none.
void AkademiBrowseView::oynaticiKur()
{
    const std::optional<AkademiIcerik> &secili = m_state->seciliIcerik();
    // A selection counts only in the player step. Content 42 gives 42 there, but -1 on the card
    // page even if it is still selected. Negative ids therefore can't stand for real content.
    const qint64 id = secili && m_state->adim() == Adim::oynat ? secili->id : -1;
    // guncelle() comes through here on every state change, so an unchanged id must leave the
    // running player alone; rebuilding would start it over. The check on m_player covers a player
    // that was destroyed elsewhere and has to be built again.
    if (id == m_playerId && (id < 0 || m_player))
        return;
    // Leaving the player (or opening another content) closes it; its
    // destructor flushes the watch time.
    delete m_player;
    // m_player has become null through the delete, so player() returns null from here until a new
    // one is assigned.
    m_playerId = id;
    if (id < 0)
        return;
    const std::optional<AkademiKonu> &konu = m_state->seciliKonu();
    // The topic id is passed along only if a topic is selected; otherwise the player gets an empty
    // optional.
    m_player = new AkademiPlayerView(
        *secili, true, m_oynatKutu, konu ? std::optional<qint64>(konu->id) : std::nullopt);
    m_player->setObjectName(QStringLiteral("player_%1").arg(id));
    m_oynatKutu->layout()->addWidget(m_player);
}

// Rebuilds the course page from nothing on each redraw of that step, so no card has to be kept in
// step with its course. An empty list gives a message instead of the heading and cards.
void AkademiBrowseView::dersleriKur()
{
    temizle(m_dersler);
    QWidget *host = m_dersler->parentWidget();
    const AppColors &c = AppTheme::colors();
    const QList<AkademiDers> &liste = m_state->dersler();
    if (liste.isEmpty()) {
        m_dersler->addWidget(
            AkademiParcalari::bosDurum(Fa::book,
                                       QStringLiteral("Bu seviyede henüz ders bulunmuyor."),
                                       QStringLiteral("akademiDersBos"),
                                       host));
        m_dersler->addStretch();
        return;
    }
    m_dersler->addWidget(
        yazi(QStringLiteral("Bu seviyenin içeriği"), 17, 800, c.textPrimary, host));
    const AkademiTip tip = m_state->tip();
    for (int i = 0; i < liste.size(); ++i) {
        // A copy, because the click handler below keeps it as long as the card lives, while the
        // state's list may be replaced before the click.
        const AkademiDers d = liste.at(i);
        // The course's own colour wins if its text yields one; otherwise the colour of the content
        // type is used for the number, the icon and the card.
        const std::optional<QRgb> kendi = AkademiKurallari::renk(d.renk);
        const QColor renk = kendi ? QColor::fromRgba(*kendi) : AkademiParcalari::renk(tip);
        auto *ic = new QWidget;
        auto *row = new QHBoxLayout(ic);
        row->setContentsMargins(12, 10, 14, 10);
        row->setSpacing(12);
        QLabel *siraYazi = yazi(AkademiKurallari::siraMetni(i + 1), 13, 800, renk, nullptr);
        siraYazi->setObjectName(QStringLiteral("akademiDersSira"));
        row->addWidget(AkademiParcalari::renkliKare(siraYazi, renk, 0.10, 36, 9, ic));
        auto *ikon = new IconLabel(AkademiParcalari::dersIkonu(d.ikon), 18, renk, ic);
        ikon->setObjectName(QStringLiteral("akademiDersIkon"));
        row->addWidget(ikon);
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        QLabel *ad = yazi(d.ad, 15, 700, c.textPrimary, ic);
        ad->setObjectName(QStringLiteral("akademiDersAd"));
        col->addWidget(ad);
        // Only the count for the shown type appears. A course with 5 topics, 12 videos and 3 PDFs
        // reads "5 konu • 12" plus the type's suffix on the video page, and 3 on the PDF page.
        const qint64 n = tip == AkademiTip::video ? d.videoSayisi : d.pdfSayisi;
        QLabel *alt = yazi(QStringLiteral("%1 konu • %2 %3")
                               .arg(d.konuSayisi)
                               .arg(n)
                               .arg(AkademiKurallari::tipEki(tip)),
                           12,
                           400,
                           c.textMuted,
                           ic);
        alt->setObjectName(QStringLiteral("akademiDersAlt"));
        col->addWidget(alt);
        row->addLayout(col, 1);
        row->addWidget(new IconLabel(MaterialIcon::chevronRight, 20, c.textHint, ic));
        QWidget *card = AkademiParcalari::tiklanirKart(
            ic, [this, d] { m_state->yukleKonular(d); }, 0, host);
        card->setObjectName(QStringLiteral("akademiDersKart"));
        card->setProperty("renk", renk);
        m_dersler->addWidget(card);
    }
    // Takes up the spare height, so a short list stays at the top instead of being spread over the
    // page.
    m_dersler->addStretch();
}

// Rebuilds the topic page like dersleriKur(), but as one framed box: a heading row with the
// course's name and the topic count, then a button for each topic.
void AkademiBrowseView::konulariKur()
{
    temizle(m_konular);
    QWidget *host = m_konular->parentWidget();
    const AppColors &c = AppTheme::colors();
    const QList<AkademiKonu> &liste = m_state->konular();
    if (liste.isEmpty()) {
        m_konular->addWidget(
            AkademiParcalari::bosDurum(Fa::fileLinesRegular,
                                       QStringLiteral("Bu derste henüz konu bulunmuyor."),
                                       QStringLiteral("akademiKonuBos"),
                                       host));
        m_konular->addStretch();
        return;
    }
    const AkademiTip tip = m_state->tip();
    auto *kutu = new DecoratedBox(BoxDecoration{c.card, 14, c.divider, 1, {}}, host);
    kutu->setObjectName(QStringLiteral("akademiKonuKutu"));
    auto *v = new QVBoxLayout(kutu);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *bas = new QWidget(kutu);
    auto *bh = new QHBoxLayout(bas);
    bh->setContentsMargins(16, 12, 16, 12);
    bh->addWidget(new IconLabel(MaterialIcon::expandLess, 20, c.textMuted, bas));
    // The selected course is optional; without one the heading stays empty and the row keeps its
    // shape.
    bh->addWidget(yazi(m_state->seciliDers() ? m_state->seciliDers()->ad : QString(),
                       15,
                       800,
                       c.textPrimary,
                       bas),
                  1);
    bh->addWidget(yazi(QStringLiteral("%1 konu").arg(liste.size()), 12, 500, c.textMuted, bas));
    v->addWidget(bas);
    for (int i = 0; i < liste.size(); ++i) {
        const AkademiKonu k = liste.at(i);
        // The button has no text of its own. Its content is a layout placed inside it, so the
        // whole row is clickable and gets hover and keyboard handling from the button.
        auto *satir = new QPushButton(kutu);
        satir->setObjectName(QStringLiteral("akademiKonuSatiri"));
        satir->setCursor(Qt::PointingHandCursor);
        satir->setFlat(true);
        satir->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none;"
                                            " border-top: 1px solid %1; background: transparent; }"
                                            "QPushButton:hover { background: %2; }")
                                 .arg(AppTheme::css(c.divider), AppTheme::css(c.hoverOverlay)));
        auto *row = new QHBoxLayout(satir);
        row->setContentsMargins(16, 10, 16, 10);
        row->setSpacing(12);
        row->addWidget(
            new IconLabel(tip == AkademiTip::video ? Fa::circlePlayRegular : Fa::fileLinesRegular,
                          16,
                          AkademiParcalari::renk(tip),
                          satir));
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        // The name is inserted last, so a percent sign followed by a digit inside it isn't taken
        // for a placeholder. The third topic starts with "3. ".
        QLabel *ad
            = yazi(QStringLiteral("%1. %2").arg(i + 1).arg(k.ad), 14, 600, c.textPrimary, satir);
        ad->setWordWrap(true);
        // Mouse events pass through the label to the button below, so the text reacts like the
        // rest of the row.
        ad->setAttribute(Qt::WA_TransparentForMouseEvents);
        col->addWidget(ad);
        QString alt = QStringLiteral("%1 %2")
                          .arg(tip == AkademiTip::video ? k.videoSayisi : k.pdfSayisi)
                          .arg(AkademiKurallari::tipEki(tip));
        // The separator is added only with a description that is present and not empty, so the
        // line never ends in a lone bullet.
        if (k.aciklama && !k.aciklama->isEmpty())
            alt += QStringLiteral(" • ") + *k.aciklama;
        QLabel *altYazi = yazi(alt, 12, 400, c.textMuted, satir);
        altYazi->setObjectName(QStringLiteral("akademiKonuAlt"));
        altYazi->setAttribute(Qt::WA_TransparentForMouseEvents);
        col->addWidget(altYazi);
        row->addLayout(col, 1);
        row->addWidget(new IconLabel(MaterialIcon::chevronRight, 18, c.textHint, satir));
        // A push button computes its size from its own text and icon and ignores the layout inside
        // it. Without this minimum the two text lines would be squeezed.
        satir->setMinimumHeight(row->sizeHint().height());
        // The topic is captured by value, so the handler stays valid after the state has replaced
        // its topic list.
        connect(satir, &QPushButton::clicked, this, [this, k] { m_state->yukleIcerikler(k); });
        v->addWidget(satir);
    }
    m_konular->addWidget(kutu);
    m_konular->addStretch();
}
