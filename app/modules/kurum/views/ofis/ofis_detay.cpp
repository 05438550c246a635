/*
 * Draws a row's detail from an `Ofis::Detay` and keeps it current while it is open. `DetayIcerigi`
 * builds the content and rebuilds it whole on `goster`; a bottom sheet or a dialog hosts it,
 * resizes on `degisti` and passes a pressed action on through `eylemSecildi`. `satirDetayiAc`
 * picks the host, then ties the content either to a read of the controller or to the page's change
 * signals. `canliDetay` does the simpler job of redrawing a sheet from a function at each change.
 * The connections that redraw have the content or its sheet as context, so they end with it, and
 * the controller is held weakly throughout.
 */
#include "ofis_detay.h"

#include "ofis_parcalari.h"
#include "ofis_sayfa_formlari.h"
#include "ofis_sayfa_view.h"

#include "core/guarded.h"
#include "core/rx.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_theme.h"
#include "widgets/blog_image.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace OfisParcalari {

namespace {

// The picture across the top; an area with a broken-image icon when it cannot be loaded.
QWidget *detayResmi(const QString &adres, QWidget *parent)
{
    // The label has no window yet, so its icon is drawn at the parent's pixel ratio.
    auto *yedek = new QLabel;
    yedek->setFixedHeight(200);
    yedek->setAlignment(Qt::AlignCenter);
    yedek->setPixmap(Icons::pixmap(MaterialIcon::brokenImage, 40, AppTheme::textGray(), parent->devicePixelRatioF()));
    BlogImage::Config bc;
    bc.url = adres;
    bc.cacheWidth = FotoHazirlama::kAzamiGenislik;
    bc.fallback = yedek;
    auto *resim = new BlogImage(bc, parent);
    resim->setObjectName(QStringLiteral("detayResmi"));
    return resim;
}

// One colour sets both parts of the mark: the text takes it in full, the ground at a tenth of its
// opacity.
QLabel *detayIsareti(const Ofis::Parca &isaret)
{
    auto *cip = new QLabel(isaret.metin);
    cip->setObjectName(QStringLiteral("detayIsareti"));
    cip->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1; background: %2;"
                                      " border-radius: 10px; padding: 3px 10px;")
                           .arg(AppTheme::css(isaret.renk), AppTheme::css(withOpacity(isaret.renk, 0.1))));
    return cip;
}

// A chip of the detail's chip row; with `harfli`, the text's first letter in
// a round avatar before it.
QWidget *detayCipi(const Ofis::Parca &p, bool harfli)
{
    const QColor renk = p.renk.isValid() ? p.renk : AppTheme::textGray();
    auto *cip = new QFrame;
    cip->setObjectName(QStringLiteral("detayCipi"));
    // Round ends: half the chip's height (a radius past it is drawn square).
    cip->setStyleSheet(QStringLiteral("#detayCipi { background: %1; border-radius: %2px; }")
                           .arg(AppTheme::css(withOpacity(renk, 0.12)))
                           .arg(harfli ? 14 : 11));
    auto *row = new QHBoxLayout(cip);
    // With a letter, the 22 px avatar and the 3 px margins above and below make a chip 28 high,
    // hence the radius of 14 above; the left margin is 3 as well, so the avatar sits evenly in the
    // round end. A change to one of these sizes needs the others changed with it.
    row->setContentsMargins(harfli ? 3 : 10, 3, 10, 3);
    row->setSpacing(6);
    // The letter wins over the icon: a chip that has both shows its letter alone.
    if (harfli) {
        auto *harf = new QLabel(p.metin.left(1).toUpper());
        harf->setObjectName(QStringLiteral("detayCipHarfi"));
        harf->setFixedSize(22, 22);
        harf->setAlignment(Qt::AlignCenter);
        harf->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 11px;"
                                           " font-size: 11px; font-weight: 700;")
                                .arg(AppTheme::css(renk)));
        row->addWidget(harf);
    } else if (!p.ikon.isNull()) {
        auto *ikon = new QLabel;
        ikon->setPixmap(Icons::pixmap(p.ikon, 14, renk, cip->devicePixelRatioF()));
        row->addWidget(ikon);
    }
    auto *metin = new QLabel(p.metin);
    metin->setObjectName(QStringLiteral("detayCipMetni"));
    metin->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600; color: %1; background: transparent;")
                             .arg(AppTheme::css(renk)));
    row->addWidget(metin);
    return cip;
}

// A filled button carries the colour as its ground with white on it, an outlined one as its text
// and border. An action without a valid colour takes the role's primary.
QPushButton *eylemDugmesi(const Ofis::DetayEylemi &e)
{
    const QColor renk = e.renk.isValid() ? e.renk : RoleColorScheme::of(UserRole::kurum).primary;
    // The icon is coloured here because the style sheet's `color` reaches the text but not the
    // icon.
    auto *b = new QPushButton(Icons::icon(e.ikon, e.dolu ? QColor(Qt::white) : renk), e.etiket);
    b->setObjectName(QStringLiteral("detayEylemi"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(42);
    b->setStyleSheet(e.dolu ? QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                             " border-radius: 10px; font-weight: 600; }")
                                  .arg(AppTheme::css(renk))
                            : QStringLiteral("QPushButton { background: transparent; color: %1;"
                                             " border: 1.5px solid %1; border-radius: 10px;"
                                             " font-weight: 600; }")
                                  .arg(AppTheme::css(renk)));
    return b;
}

} // namespace

// Builds directly instead of through `goster`: nobody can be connected to `degisti` yet, and the
// host measures the content by itself when it opens.
DetayIcerigi::DetayIcerigi(const Ofis::Detay &detay, QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    kur(detay);
}

// The state area is rebuilt along with the rest, so a spinner or a failure shown there goes away
// here; this is how a finished read clears its spinner.
void DetayIcerigi::goster(const Ofis::Detay &detay)
{
    kur(detay);
    Q_EMIT degisti();
}

void DetayIcerigi::kur(const Ofis::Detay &detay)
{
    // Must come first: a widget holds one layout, and a second one would not be installed while
    // the old one is there.
    eskiyiKaldir();
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(12);
    if (!detay.resim.isEmpty()) {
        QWidget *resim = detayResmi(detay.resim, this);
        dis->addWidget(resim);
        // A child made while its parent is already visible starts hidden, and a hidden widget
        // takes no room in the layout. This matters when an open detail is rebuilt.
        resim->show();
    }
    auto *govde = new QWidget(this);
    dis->addWidget(govde);
    auto *col = new QVBoxLayout(govde);
    // Under a picture the outer layout's spacing of 12 already makes the gap, so the top margin is
    // 0; without one it is 14.
    col->setContentsMargins(24, detay.resim.isEmpty() ? 14 : 0, 24, 20);
    col->setSpacing(8);
    basligiKur(col, detay);
    satirlariKur(col, detay);
    cipleriKur(col, detay);
    // Empty until `durumKoy` fills it, and placed between the chips and the buttons. The former
    // layout goes with the old body, so the pointer has to be set anew in each build.
    m_durum = new QVBoxLayout;
    m_durum->setContentsMargins(0, 0, 0, 0);
    col->addLayout(m_durum);
    eylemleriKur(col, detay);
    // Shown now with its parts, not on the layout's queued show, and laid
    // out again with them: the sheet measures the new content as soon as it
    // is told it changed.
    govde->show();
    col->invalidate();
}

void DetayIcerigi::eskiyiKaldir()
{
    // Later: the content may be rebuilt from inside one of its own buttons.
    if (QLayout *eski = layout()) {
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden at once, since the deletion waits for the event loop and the old parts would
            // otherwise stay on screen among the new ones.
            w->hide();
            w->deleteLater();
        }
        // Deleting a layout leaves its widgets alive, which is why the loop above deals with them,
        // and frees this widget to take the next layout.
        delete eski;
    }
}

void DetayIcerigi::basligiKur(QVBoxLayout *col, const Ofis::Detay &detay)
{
    if (!detay.isaret.metin.isEmpty() || !detay.isaretYani.isEmpty()) {
        auto *row = new QHBoxLayout;
        if (!detay.isaret.metin.isEmpty())
            row->addWidget(detayIsareti(detay.isaret));
        // The stretch keeps the side text at the right edge even when there is no mark to its
        // left.
        row->addStretch(1);
        auto *yan = new QLabel(detay.isaretYani);
        yan->setObjectName(QStringLiteral("detayIsaretYani"));
        yan->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 500; color: %1;")
                               .arg(AppTheme::css(AppTheme::textGray())));
        row->addWidget(yan);
        col->addLayout(row);
    }
    if (!detay.baslik.isEmpty()) {
        auto *title = new WrapLabel(detay.baslik);
        title->setObjectName(QStringLiteral("detayBasligi"));
        title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 800; color: %1;")
                                 .arg(AppTheme::css(AppTheme::textDark())));
        col->addWidget(title);
    }
    if (!detay.rozet.isNull()) {
        auto *rozet = new QLabel;
        rozet->setObjectName(QStringLiteral("detayRozeti"));
        // A radius of 36 on a 72 px square makes the ground a full circle.
        rozet->setFixedSize(72, 72);
        rozet->setAlignment(Qt::AlignCenter);
        rozet->setPixmap(Icons::pixmap(detay.rozet, 36, detay.rozetRenk, devicePixelRatioF()));
        rozet->setStyleSheet(QStringLiteral("background: %1; border-radius: 36px;")
                                 .arg(AppTheme::css(withOpacity(detay.rozetRenk, 0.20))));
        col->addSpacing(6);
        col->addWidget(rozet, 0, Qt::AlignHCenter);
    }
    // A subtitle made of spaces alone counts as none.
    if (!detay.altBaslik.trimmed().isEmpty()) {
        auto *sub = new WrapLabel(detay.altBaslik);
        sub->setObjectName(QStringLiteral("detayAltBasligi"));
        sub->setStyleSheet(detay.altBaslikKalin
                               ? QStringLiteral("font-size: 18px; font-weight: 700; color: %1;")
                                     .arg(AppTheme::css(AppTheme::textDark()))
                               : QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(sub);
    }
}

void DetayIcerigi::satirlariKur(QVBoxLayout *col, const Ofis::Detay &detay)
{
    if (!detay.satirlar.isEmpty())
        col->addSpacing(6);
    for (qsizetype i = 0; i < detay.satirlar.size(); ++i) {
        const Ofis::Parca &p = detay.satirlar[i];
        // `ayracOnce` is the index of the line that gets a rule above it: with four lines and a
        // value of 2 the rule falls between the second and the third. A value that is no index,
        // such as -1 or 4 here, draws none.
        if (i == detay.ayracOnce) {
            auto *ayrac = new QFrame;
            ayrac->setObjectName(QStringLiteral("detayAyraci"));
            ayrac->setFixedHeight(1);
            ayrac->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.2))));
            col->addWidget(ayrac);
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *icon = new QLabel;
        icon->setPixmap(Icons::pixmap(p.ikon, 18, AppTheme::textGray(), devicePixelRatioF()));
        // The column is wider than the 18 px icon and fixed, so the texts of the lines start at
        // one edge.
        icon->setFixedWidth(22);
        auto *text = new WrapLabel(p.metin);
        text->setObjectName(QStringLiteral("detaySatiri"));
        // A line given a colour of its own (an amount, a state) stands out in it.
        text->setStyleSheet(p.renk.isValid()
                                ? QStringLiteral("font-size: 14px; font-weight: 700; color: %1;").arg(AppTheme::css(p.renk))
                                : QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textBody())));
        // Kept at the top so that the icon stays beside the first line of a text that wraps.
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        col->addLayout(row);
    }
}

void DetayIcerigi::cipleriKur(QVBoxLayout *col, const Ofis::Detay &detay)
{
    // The text for an empty list needs a title to stand under: with neither title nor chips the
    // whole part is left out, `ciplerBos` included.
    if (!detay.cipBasligi.isEmpty() || !detay.cipler.isEmpty()) {
        col->addSpacing(6);
        if (!detay.cipBasligi.isEmpty()) {
            auto *baslik = new QLabel(detay.cipBasligi);
            baslik->setObjectName(QStringLiteral("detayCipBasligi"));
            baslik->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;")
                                      .arg(AppTheme::css(AppTheme::textDark())));
            col->addWidget(baslik);
        }
        if (detay.cipler.isEmpty()) {
            auto *bos = new WrapLabel(detay.ciplerBos);
            bos->setObjectName(QStringLiteral("detayCiplerBos"));
            bos->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
            bos->setVisible(!detay.ciplerBos.isEmpty());
            col->addWidget(bos);
        } else {
            auto *alan = new QWidget;
            alan->setObjectName(QStringLiteral("detayCipleri"));
            auto *flow = new FlowLayout(alan, 6, 6);
            flow->setContentsMargins(0, 0, 0, 0);
            for (const Ofis::Parca &p : detay.cipler)
                flow->addWidget(detayCipi(p, detay.cipHarfi));
            col->addWidget(alan);
        }
    }
}

void DetayIcerigi::eylemleriKur(QVBoxLayout *col, const Ofis::Detay &detay)
{
    if (!detay.eylemler.isEmpty()) {
        col->addSpacing(12);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        for (const Ofis::DetayEylemi &e : detay.eylemler) {
            QPushButton *b = eylemDugmesi(e);
            // The action is copied into the lambda, because `detay` is a reference that may be
            // gone by the time of the click.
            connect(b, &QPushButton::clicked, this, [this, e] { Q_EMIT eylemSecildi(e); });
            // Equal stretch shares the width evenly, whatever the length of the labels.
            buttons->addWidget(b, 1);
        }
        col->addLayout(buttons);
    }
}

// Replaces just the state area, so the row's own data stays readable while the read runs.
void DetayIcerigi::okunuyor()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("detayOkunuyor"));
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 12, 0, 12);
    row->addWidget(new ProgressSpinner(28, RoleColorScheme::of(UserRole::kurum).primary, w), 0, Qt::AlignCenter);
    durumKoy(w);
}

// Like the spinner, the failure takes the state area alone and replaces what stood there.
void DetayIcerigi::okunamadi(const QString &hata)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("detayHatasi"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 12, 0, 4);
    col->setSpacing(10);
    auto *metin = new WrapLabel(hata);
    metin->setObjectName(QStringLiteral("detayHataMetni"));
    metin->setAlignment(Qt::AlignCenter);
    metin->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::colors().error)));
    col->addWidget(metin);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    auto *tekrar = new QPushButton(QStringLiteral("Tekrar Dene"));
    tekrar->setObjectName(QStringLiteral("detayTekrar"));
    tekrar->setCursor(Qt::PointingHandCursor);
    tekrar->setMinimumHeight(38);
    tekrar->setStyleSheet(OfisParcalari::cizgiliDugmeStili(renk, 18));
    // The content starts no read itself; it passes the wish on, and `satirDetayiOkumasi` answers
    // it by asking again.
    connect(tekrar, &QPushButton::clicked, this, &DetayIcerigi::tekrarIstendi);
    col->addWidget(tekrar, 0, Qt::AlignHCenter);
    durumKoy(w);
}

void DetayIcerigi::durumKoy(QWidget *durum)
{
    // Later: the state may go from inside its own button's click.
    while (QLayoutItem *eski = m_durum->takeAt(0)) {
        if (QWidget *w = eski->widget()) {
            // Losing its parent also hides the old state at once; `deleteLater` alone would leave
            // it painted over the new one until the event loop runs.
            w->setParent(nullptr);
            w->deleteLater();
        }
        // `takeAt` hands the item over to the caller, and deleting it does not delete the widget.
        delete eski;
    }
    m_durum->addWidget(durum);
    durum->show();
    m_durum->invalidate();
    Q_EMIT degisti();
}

DetaySayfasi::DetaySayfasi(QWidget *window, const Ofis::Detay &detay,
                           std::function<void(const Ofis::DetayEylemi &)> eylem)
    : BottomSheet(window, 640, 110)
{
    setObjectName(QStringLiteral("detaySayfasi"));
    panel()->setObjectName(QStringLiteral("detayPaneli"));
    // The selector names the panel, so the ground and the round corners do not pass down to the
    // widgets inside it.
    panel()->setStyleSheet(QStringLiteral("#detayPaneli { background: %1; border-top-left-radius: 20px;"
                                          " border-top-right-radius: 20px; }")
                               .arg(AppTheme::css(AppTheme::cardColor())));
    auto *outer = new QVBoxLayout(panel());
    outer->setContentsMargins(0, 10, 0, 0);
    auto *tutamac = new QWidget;
    tutamac->setFixedSize(40, 4);
    tutamac->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    outer->addWidget(tutamac, 0, Qt::AlignHCenter);
    // The handle above stays outside the scroll area, so it keeps its place while a long detail
    // scrolls.
    m_kaydirma = new QScrollArea;
    m_kaydirma->setWidgetResizable(true);
    m_kaydirma->setFrameShape(QFrame::NoFrame);
    m_kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_kaydirma->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_kaydirma, 1);
    m_icerik = new DetayIcerigi(detay);
    // The scroll area takes ownership of the content, which was made without a parent.
    m_kaydirma->setWidget(m_icerik);
    // The new content is laid out before it is measured.
    connect(m_icerik, &DetayIcerigi::degisti, this, [this] {
        if (QLayout *l = m_icerik->layout())
            l->activate();
        place();
    });
    connect(m_icerik, &DetayIcerigi::eylemSecildi, this, [this, eylem = std::move(eylem)](const Ofis::DetayEylemi &e) {
        // An action with `acikKalir` leaves the sheet open and is still passed on below.
        if (!e.acikKalir)
            close();
        // `canliDetay` gives no function, and calling an empty `std::function` throws.
        if (eylem)
            eylem(e);
    });
    if (detay.surukle)
        setDraggable(0.85, 0.5, 0.95);
}

// The content's height for this width plus 24, but at most nine tenths of the room; the rest
// scrolls. With 800 available, content of 300 gives 324, while content of 700 would need 724 and
// gets 720. `heightForWidth` is -1 for a layout whose height does not depend on its width, and
// then the size hint is used.
int DetaySayfasi::panelHeight(int width, int available) const
{
    const int content = m_icerik->heightForWidth(width);
    const int natural = (content > 0 ? content : m_icerik->sizeHint().height()) + 24;
    return std::min(natural, int(available * 0.9));
}

DetayPenceresi::DetayPenceresi(QWidget *parent, const Ofis::Detay &detay,
                               std::function<void(const Ofis::DetayEylemi &)> eylem)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("detayPenceresi"));
    // The dialog frees itself on closing, and its content with it, so a pointer to either must not
    // be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The mark's text names the window, or the title when there is no mark.
    setWindowTitle(detay.isaret.metin.isEmpty() ? detay.baslik : detay.isaret.metin);
    setMinimumWidth(360);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    m_icerik = new DetayIcerigi(detay, this);
    col->addWidget(m_icerik);
    connect(m_icerik, &DetayIcerigi::degisti, this, [this] { adjustSize(); });
    connect(m_icerik, &DetayIcerigi::eylemSecildi, this, [this, eylem = std::move(eylem)](const Ofis::DetayEylemi &e) {
        // Closing deletes the dialog through the event loop, not on the spot, so the function held
        // by this lambda can still be called afterwards.
        if (!e.acikKalir)
            close();
        if (eylem)
            eylem(e);
    });
}

DetaySayfasi *canliDetay(QWidget *window, std::function<Ofis::Detay()> detay,
                         const QList<const RxSignal *> &degisimler)
{
    // No action function is given, so a pressed button does no more than close the sheet, unless
    // it has `acikKalir`.
    auto *sheet = new DetaySayfasi(window, detay(), {});
    // The sheet is the connection's context, so the redraws end with it. `detay` is called afresh
    // at each change, so whatever it captures must stay valid for as long as the sheet lives.
    for (const RxSignal *degisim : degisimler)
        QObject::connect(degisim, &RxSignal::changed, sheet, [sheet, detay] { sheet->goster(detay()); });
    sheet->ac();
    return sheet;
}

namespace {

// A detail with a read of its own follows that read by the row's id; a
// reply for another row is not its own.
void satirDetayiOkumasi(DetayIcerigi *icerik, const std::shared_ptr<KurumListeController> &c, const Ofis::Detay &detay,
                        const Json &satir, qint64 id)
{
    // Weak, so that an open detail does not keep the controller alive; once it is gone, updates
    // and retries do nothing.
    const std::weak_ptr<KurumListeController> zayif = c;
    const Json parametre = id;
    const auto guncelle = [icerik, zayif, detay, satir, parametre] {
        auto c = zayif.lock();
        // With this detail opened for id 5 and the read last asked with 8, the parameters differ
        // and the content stays as it is.
        if (!c || c->istekParametresi(detay.okuma) != parametre)
            return;
        // Running is tested before failure, so a retry shows the spinner even if the last error is
        // still held. A finished read is drawn through `okundu`; without that function the plain
        // detail is drawn again, which still clears the spinner.
        if (c->isteniyor(detay.okuma))
            icerik->okunuyor();
        else if (const QString h = c->okumaHatasi(detay.okuma); !h.isEmpty())
            icerik->okunamadi(h);
        else
            icerik->goster(detay.okundu ? detay.okundu(satir, c->okunan(detay.okuma)) : detay);
    };
    // The signal names the read that changed, and the controller's other reads are passed over.
    QObject::connect(c.get(), &KurumListeController::istekDurumu, icerik, [guncelle, ad = detay.okuma](const QString &l) {
        if (l == ad)
            guncelle();
    });
    // The call's own result is dropped because the outcome is picked up through `istekDurumu`. The
    // first read and each retry use the same id.
    const auto iste = [zayif, ad = detay.okuma, parametre] {
        if (auto c = zayif.lock())
            Guarded::start(Guarded::discardResult(c->iste(ad, parametre)));
    };
    QObject::connect(icerik, &DetayIcerigi::tekrarIstendi, icerik, iste);
    // A change draws again from what the controller already holds; it does not start a new read.
    for (const RxSignal *d : detay.degisimler)
        QObject::connect(d, &RxSignal::changed, icerik, guncelle);
    // Asked last, with the signals connected, so a state reported during the call itself is not
    // missed.
    iste();
}

} // namespace

// Does nothing for a page that declares no detail. `satir` is copied into the connections, so the
// detail goes on working with the row as it was when opened.
void satirDetayiAc(OfisSayfaView *sayfa, const std::shared_ptr<KurumListeController> &c, const Json &satir)
{
    if (!sayfa->sayfa().detay)
        return;
    // Searched from the window and not from the page, so a detail opened by another page in the
    // same window closes too.
    QWidget *window = sayfa->window();
    // One detail at a time: another row's replaces the one shown.
    for (auto *acik : window->findChildren<DetaySayfasi *>())
        acik->close();
    for (auto *acik : window->findChildren<DetayPenceresi *>())
        acik->close();
    const std::weak_ptr<KurumListeController> zayif = c;
    // A plain pointer to the view's page, so the action below reads it only after `self` is seen
    // to be alive.
    const Ofis::Sayfa *s = &sayfa->sayfa();
    QPointer<OfisSayfaView> self(sayfa);
    const Ofis::Detay detay = s->detay(satir);
    // Runs once the detail may already have closed, hence the weak controller and the guarded
    // view: if either is gone the action is dropped.
    const auto eylem = [self, zayif, s, satir](const Ofis::DetayEylemi &e) {
        auto c = zayif.lock();
        if (!c || !self)
            return;
        // An action with `bilgi` shows that message and goes no further. Otherwise its name is
        // looked up among the page's row actions; an unknown name does nothing, and neither does a
        // press while `gidiyor` holds for the row.
        if (!e.bilgi.isEmpty())
            OfisBildirim::goster(c->bildirimStili(), OfisBildirim::Tur::bilgi, e.bilgi);
        else if (const auto it = s->satirEylemleri.constFind(e.ad); it != s->satirEylemleri.constEnd() && !c->gidiyor(satir))
            OfisSayfaFormlari::satirEylemiBaslat(self->window(), c, *it, satir, s->bildirimUstte);
    };
    DetaySayfasi *sheet = nullptr;
    DetayPenceresi *pencere = nullptr;
    DetayIcerigi *icerik;
    // Exactly one of the two hosts is made, and `icerik` is set in both branches, so the wiring
    // below need not know which.
    if (detay.pencere) {
        pencere = new DetayPenceresi(window, detay, eylem);
        icerik = pencere->icerik();
    } else {
        sheet = new DetaySayfasi(window, detay, eylem);
        icerik = sheet->icerik();
    }
    const qint64 id = Ofis::satirId(satir);
    // A read needs a positive id. A row without one, say with id 0, is drawn from its own data and
    // follows the change signals instead, even if the detail declares a read.
    if (!detay.okuma.isEmpty() && id > 0) {
        satirDetayiOkumasi(icerik, c, detay, satir, id);
    } else {
        for (const RxSignal *d : detay.degisimler) {
            QObject::connect(d, &RxSignal::changed, icerik, [icerik, self, satir] {
                // The page builds the detail anew from the same row, so what differs comes from
                // the state its function reads. The view is checked again because it may go while
                // the detail is open.
                if (self && self->sayfa().detay)
                    icerik->goster(self->sayfa().detay(satir));
            });
        }
    }
    if (pencere)
        pencere->open();
    else
        sheet->ac();
}

} // namespace OfisParcalari
