/*
 * Shows one weekday of a student's lesson programme and rebuilds the whole content from
 * DersProgramimState whenever that state changes. The constructor builds a three-page stack
 * (spinner, empty notice, scrolling content), subscribes to four state values, starts the load and
 * lets yenidenKur() pick the page. Later changes go through yenidenKurSirala(), which folds a
 * burst of them into one rebuild on a later turn of the event loop. User input never edits the
 * widgets directly: a picked day goes to the state and a picked block opens a dialog that is
 * handed the state.
 */
#include "ogrenci_ders_programim_view.h"

#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/views/ders_programi/ders_programi_parcalari.h"
#include "ders_tamamlama_dialog.h"
#include "modules/ortak/views/ders_programi/danisman_ders_programi_view.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/models/ogrenci_dashboard_kurallari.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "ogrenci_calisma_istatistik_view.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace K = OgrenciDashboardKurallari;

namespace {
using OgrenciUi::kart;
using OgrenciUi::yazi;
// Marks both "today" in the date line and a reached question target, so the two stay the same
// green.
const QColor kProgramimYesil = QColor::fromRgba(0xFF2E7D32);

// The alpha in a Qt style sheet's rgba() runs from 0 to 255 here, so 46 is about 18 % white over
// the card's gradient.
QPushButton *kisayol(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(Icons::icon(icon, Qt::white), text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(34);
    b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: rgba(255,255,255,46); "
                                    "border: none; border-radius: 10px; font-weight: 700; "
                                    "padding: 0 12px; }"));
    return b;
}
} // namespace

DersProgramimState::OgrenciId OgrenciDersProgramimView::girisYapanOgrenci()
{
    // Held weakly so that the returned function does not keep the controller alive. The user is
    // looked up at each call, so a later sign-in is picked up; a vanished controller or no
    // signed-in user gives 0.
    std::weak_ptr<OgrenciAuthController> auth = OgrenciAuthController::bul();
    return [auth] {
        const auto a = auth.lock();
        return a && a->currentUser() ? a->currentUser()->id : qint64(0);
    };
}

// An empty `ogrenciId` falls back to the signed-in student. govde() has to run before the
// subscriptions and the first yenidenKur(), because it creates the m_yigin and m_icerik they work
// on.
OgrenciDersProgramimView::OgrenciDersProgramimView(bool standalone,
                                                   DersProgramimState::OgrenciId ogrenciId,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_state(new DersProgramimState(ogrenciId ? std::move(ogrenciId) : girisYapanOgrenci(), this))
{
    setObjectName(QStringLiteral("ogrenciDersProgramimView"));
    QWidget *body = govde();
    if (standalone) {
        AppShell::Config config;
        config.title = QStringLiteral("Ders Programım");
        config.breadcrumb = {QStringLiteral("Öğrenci"), QStringLiteral("Akademik")};
        config.role = UserRole::ogrenci;
        config.body = body;
        auto *istatistik = new IconPlateButton(
            Fa::chartLine, IconPlateButton::Style{}, QStringLiteral("İstatistikler"));
        istatistik->setObjectName(QStringLiteral("istatistiklerAksiyon"));
        connect(istatistik, &IconPlateButton::clicked, this, &OgrenciCalismaIstatistikView::ac);
        config.actions = {istatistik};
        AppShell::fill(this, config);
    } else {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(body);
    }
    // Subscribers only queue a rebuild. A day picked in the selector reaches this point while the
    // selector is still emitting its signal, and an immediate rebuild would delete it in the
    // middle of that.
    const auto sirala = [this] {
        yenidenKurSirala();
    };
    m_state->program.subscribe(this, sirala);
    m_state->yukleniyor.subscribe(this, sirala);
    m_state->seciliGun.subscribe(this, sirala);
    m_state->gunTakipleri.subscribe(this, sirala);
    m_state->yukle();
    // Called directly so that the right page is chosen before the constructor returns, without
    // waiting for a queued rebuild.
    yenidenKur();
}

// The constructor has already loaded the programme, so the first show skips the load. Spontaneous
// events are not filtered out, so restoring a minimised window also reloads.
void OgrenciDersProgramimView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Coming back to the page reads the store again (the counsellor may
    // have changed the programme meanwhile).
    if (!m_ilkGosterim)
        m_state->yukle();
    m_ilkGosterim = false;
}

QWidget *OgrenciDersProgramimView::govde()
{
    // The order of the addWidget() calls fixes the page numbers used in yenidenKur(): 0 spinner, 1
    // empty notice, 2 content. A page inserted in between shifts them.
    m_yigin = new QStackedWidget(this);
    m_yigin->addWidget(OgrenciUi::yukleniyor(QColor::fromRgba(AppTheme::kBrandBlue), m_yigin));
    m_yigin->addWidget(OgrenciUi::bosDurum(
        Fa::calendarWeek,
        QStringLiteral("Henüz bir ders programı atanmamış"),
        QStringLiteral("Danışmanınız size bir program oluşturduğunda burada görünecek."),
        QStringLiteral("dersProgramiBos"),
        m_yigin));

    QScrollArea *scroll = plainScrollArea(m_yigin);
    scroll->setObjectName(QStringLiteral("dersProgramiScroll"));
    auto *content = new QWidget;
    // This layout stays for the life of the view and holds one body widget, m_govde, which is
    // swapped at each rebuild.
    m_icerik = new QVBoxLayout(content);
    m_icerik->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    m_yigin->addWidget(scroll);
    return m_yigin;
}

void OgrenciDersProgramimView::yenidenKurSirala()
{
    // While a rebuild is pending further requests are dropped: three notifications in one turn of
    // the event loop give a single rebuild, which reads the state as it is by then.
    if (m_kurulacak)
        return;
    m_kurulacak = true;
    // With `this` as context the timer's call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a change raised during it can queue another one instead
        // of being lost.
        m_kurulacak = false;
        yenidenKur();
    });
}

void OgrenciDersProgramimView::yenidenKur()
{
    // Loading is tested before emptiness, so the empty notice does not show while a load is
    // running. Both early returns leave the old body in place behind the other page.
    if (m_state->yukleniyor()) {
        m_yigin->setCurrentIndex(0);
        return;
    }
    if (m_state->bosMu()) {
        m_yigin->setCurrentIndex(1);
        return;
    }
    // Rebuilt after the event that asked for it, never from inside the old content.
    delete m_govde;
    // Deleting the body also removes it from the layout, and on the first run the pointer is null,
    // which delete accepts. The null here keeps the member from dangling until the new body is
    // stored at the end.
    m_govde = nullptr;
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("dersProgramiIcerik"));
    auto *v = new QVBoxLayout(w);
    // The width is read at rebuild time, so resizing alone does not change the margin. 599 pixels
    // give 12 and 600 give 24.
    const int margin = width() < 600 ? 12 : 24;
    v->setContentsMargins(margin, 16, margin, 32);
    v->setSpacing(14);
    v->addWidget(bilgiKart(w));
    auto *secici = new DersGunSecici(w);
    // Days are numbered 1 to 7 and the array from 0, so the count of day 3 lands in slot 2.
    std::array<int, 7> sayilar{};
    for (int g = 1; g <= 7; ++g)
        sayilar[size_t(g - 1)] = m_state->blokSayisi(g);
    secici->setGunler(sayilar, m_state->seciliGun());
    // The new day is not applied here. gunSec() changes the state, and the subscription to
    // seciliGun brings the rebuild that shows it.
    connect(secici, &DersGunSecici::gunSecildi, this, [this](int g) { m_state->gunSec(g); });
    v->addWidget(secici);
    v->addWidget(tarihEtiketi(w));
    const QList<DersBlok> bloklar = m_state->gunBloklari();
    if (!bloklar.isEmpty()) {
        v->addWidget(gunIlerleme(w));
        const QMap<QString, DersTakip> &takipler = m_state->gunTakipleri();
        for (const DersBlok &b : bloklar) {
            const auto it = takipler.constFind(b.id);
            // Stays empty when the chosen day has no record for this block's id, which the card
            // receives as "no record" rather than a default one.
            std::optional<DersTakip> takip;
            if (it != takipler.cend())
                takip = *it;
            auto *card = new DersBlokKarti(b, takip, DersBlokKarti::Gorunum::kayitli, w);
            // The block is captured by value because `bloklar` is a local list that is gone by the
            // time the card is clicked.
            connect(card, &DersBlokKarti::secildi, this, [this, b] { tamamlamaSor(b); });
            v->addWidget(card);
        }
    } else {
        // A day without blocks gets this notice in place of both the progress card and the block
        // cards, so gunIlerleme() is called just for days that have blocks.
        auto *dinlenme = new QWidget(w);
        dinlenme->setObjectName(QStringLiteral("dinlenmeGunu"));
        auto *dv = new QVBoxLayout(dinlenme);
        dv->setContentsMargins(0, 32, 0, 32);
        auto *ikon = new QLabel(dinlenme);
        ikon->setPixmap(
            Icons::pixmap(Fa::sun, 40, AppTheme::colors().textHint, devicePixelRatioF()));
        dv->addWidget(ikon, 0, Qt::AlignHCenter);
        QLabel *t
            = yazi(K::gunAdi(m_state->seciliGun()) + QStringLiteral(" günü dinlenme zamanı! ☕"),
                   15,
                   600,
                   AppTheme::colors().textMuted,
                   dinlenme);
        t->setObjectName(QStringLiteral("dinlenmeMetni"));
        t->setAlignment(Qt::AlignCenter);
        dv->addWidget(t);
        v->addWidget(dinlenme);
    }
    v->addStretch(1);
    m_icerik->addWidget(w);
    // A widget added to a layout whose parent is already on screen is not made visible at once, so
    // it is shown explicitly.
    w->show();
    m_govde = w;
    // Switched last, so the content page comes up with a finished body.
    m_yigin->setCurrentIndex(2);
}

QWidget *OgrenciDersProgramimView::bilgiKart(QWidget *parent)
{
    const QColor mavi = QColor::fromRgba(AppTheme::kBrandBlue);
    auto *box = new DecoratedBox(
        BoxDecoration{diagonalGradient({mavi, QColor::fromRgba(0xFF00AEEF)}), 16, {}, 0, {}},
        parent);
    box->setObjectName(QStringLiteral("bilgiKart"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto *ikon = new QLabel(box);
    ikon->setFixedSize(44, 44);
    ikon->setAlignment(Qt::AlignCenter);
    ikon->setPixmap(Icons::pixmap(Fa::calendarWeek, 20, Qt::white, devicePixelRatioF()));
    ikon->setStyleSheet(QStringLiteral("background: rgba(255,255,255,46); border-radius: 12px;"));
    row->addWidget(ikon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(yazi(QStringLiteral("Haftalık Programınız"), 16, 800, Qt::white, box));
    // Needs a programme to be present, as it is dereferenced without a test. yenidenKur() calls
    // this card after its loading and empty checks. The block count in the subtitle covers the
    // whole programme, not the chosen day.
    const DersProgrami &p = *m_state->program();
    QLabel *alt = yazi(QStringLiteral("%1 · %2 ders bloğu").arg(p.danismanAd).arg(p.bloklar.size()),
                       12,
                       500,
                       QColor(255, 255, 255, 225),
                       box);
    alt->setObjectName(QStringLiteral("bilgiAlt"));
    alt->setWordWrap(true);
    texts->addWidget(alt);
    row->addLayout(texts, 1);
    QPushButton *pdf = kisayol(Fa::filePdf, QStringLiteral("PDF"), box);
    pdf->setObjectName(QStringLiteral("pdfKisayol"));
    connect(pdf, &QPushButton::clicked, this, [this] {
        // Tested again at click time, since the programme may have changed after the card was
        // built.
        if (!m_state->program())
            return;
        // The preview gets a copy of the programme inside the QVariant, so a later reload here
        // does not alter what it was given.
        if (AppNavigator *nav = AppNavigator::active())
            nav->push(DanismanDersProgramiView::kOnizlemeRoute,
                      QVariant::fromValue(*m_state->program()));
    });
    row->addWidget(pdf);
    QPushButton *istatistik = kisayol(Fa::chartLine, QStringLiteral("İstatistik"), box);
    istatistik->setObjectName(QStringLiteral("istatistikKisayol"));
    connect(istatistik, &QPushButton::clicked, this, &OgrenciCalismaIstatistikView::ac);
    row->addWidget(istatistik);
    return box;
}

QWidget *OgrenciDersProgramimView::tarihEtiketi(QWidget *parent)
{
    // One flag decides both the colour of icon and date and whether the "Bugün" label is added.
    const bool bugun = m_state->bugun();
    const QColor renk = bugun ? kProgramimYesil : AppTheme::colors().textMuted;
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    auto *ikon = new QLabel(w);
    ikon->setPixmap(Icons::pixmap(Fa::calendarDay, 13, renk, devicePixelRatioF()));
    row->addWidget(ikon);
    QLabel *tarih
        = yazi(DersProgramiParcalari::tarihMetni(m_state->seciliTarih()), 13, 700, renk, w);
    tarih->setObjectName(QStringLiteral("tarihEtiketi"));
    row->addWidget(tarih);
    if (bugun) {
        QLabel *b = yazi(QStringLiteral("Bugün"), 13, 500, kProgramimYesil, w);
        b->setObjectName(QStringLiteral("bugunEtiketi"));
        // Starting from the label's own font keeps the size and weight set by yazi() and adds just
        // the italic.
        QFont f = b->font();
        f.setItalic(true);
        b->setFont(f);
        row->addWidget(b);
    }
    row->addStretch(1);
    return w;
}

QWidget *OgrenciDersProgramimView::gunIlerleme(QWidget *parent)
{
    const DersProgramimState::Ilerleme i = m_state->gunIlerleme();
    const AppColors &c = AppTheme::colors();
    DecoratedBox *box = kart(parent, QStringLiteral("gunIlerleme"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *ikon = new QLabel(box);
    // Icon and bar share this colour, so both follow the same ratio.
    const QColor renk = K::ilerlemeRengi(i.oran);
    ikon->setPixmap(Icons::pixmap(Fa::bullseye, 15, renk, devicePixelRatioF()));
    head->addWidget(ikon);
    head->addWidget(yazi(QStringLiteral("Günlük İlerleme"), 14, 700, c.textPrimary, box), 1);
    QLabel *sayac = yazi(
        QStringLiteral("%1 / %2 blok").arg(i.tamamlanan).arg(i.blok), 13, 700, c.textPrimary, box);
    sayac->setObjectName(QStringLiteral("ilerlemeSayac"));
    head->addWidget(sayac);
    v->addLayout(head);
    QProgressBar *bar = OgrenciUi::cubuk(i.oran, renk, c.divider, box);
    bar->setObjectName(QStringLiteral("gunIlerlemeBar"));
    v->addWidget(bar);
    // Without a question target the row is left out, as "0 / 0 soru" would say nothing.
    if (i.hedef > 0) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(yazi(QStringLiteral("Çözülen / Hedef: "), 12, 500, c.textMuted, box));
        row->addWidget(yazi(QStringLiteral("%1 / %2 soru").arg(i.cozulen).arg(i.hedef),
                            12,
                            700,
                            c.textPrimary,
                            box));
        // Blue below the target, green once it is reached: 40 of 50 is blue, 50 of 50 green. The
        // second percent sign in the pattern has no digit after it, so it is printed as it is and
        // 80 reads "(80%)".
        QLabel *yuzde
            = yazi(QStringLiteral("(%1%)").arg(i.yuzde),
                   12,
                   800,
                   i.cozulen < i.hedef ? QColor::fromRgba(AppTheme::kBrandBlue) : kProgramimYesil,
                   box);
        yuzde->setObjectName(QStringLiteral("hedefYuzde"));
        row->addWidget(yuzde);
        row->addStretch(1);
        v->addLayout(row);
    }
    return box;
}

void OgrenciDersProgramimView::tamamlamaSor(const DersBlok &blok)
{
    // The record is looked up at the moment of opening instead of being taken from the card, so
    // the dialog starts from the state's current record, or from none.
    const QMap<QString, DersTakip> &takipler = m_state->gunTakipleri();
    const auto it = takipler.constFind(blok.id);
    std::optional<DersTakip> takip;
    if (it != takipler.cend())
        takip = *it;
    auto *dialog = new DersTamamlamaDialog(m_state, blok, m_state->seciliTarih(), takip, this);
    // open() returns at once and nothing here keeps the pointer, so the dialog has to delete
    // itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
