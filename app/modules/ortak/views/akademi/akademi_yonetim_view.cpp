/*
 * Builds the page as nested stacks and redraws it from one AkademiYonetimState that the view
 * creates and owns. Widgets write user input (search text, tab, add type) into the state and leave
 * the redraw to its subscriptions: goster() recomputes counts, lists, empty texts and the visible
 * page, while eklemeyiGoster() swaps the add page in and out. Stack pages are chosen by index, and
 * the indexes come from the order of the addWidget calls, so the building order and the numbers in
 * goster() must change together. The widgets goster() touches have to exist before the first
 * subscription.
 */
#include "akademi_yonetim_view.h"

#include "akademi_icerik_ekle_view.h"
#include "akademi_icerik_listesi.h"
#include "core/guarded.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/icon_tab_bar.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/progress_spinner.h"
#include "widgets/stat_card.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace {
// QColor takes these as plain RGB and ignores the alpha byte, so six hex digits give an opaque
// colour. kKirmizi goes with videos and kYesil with PDFs on the cards, badges, empty pages and add
// button; kKirmizi also colours the delete confirmation.
const QColor kKirmizi(0xE53935);
const QColor kYesil(0x2E7D32);
const QColor kMavi(0x005DA9);

// A count badge for a tab. It starts at 0 and goster() replaces the text; the minimum width keeps
// a one-digit count from becoming a narrow strip, while longer numbers widen it.
QLabel *rozet(const QColor &c, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(20);
    label->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 9px;"
                                        " padding: 1px 6px; font-size: 11px; font-weight: bold;")
                             .arg(AppTheme::css(c)));
    return label;
}
} // namespace

// m_state is initialised before any widget because baslik() already reads its parameters. The body
// then keeps an order: build the pages, subscribe, connect the tab bar, draw once with goster(),
// and only then start the load with yenile().
AkademiYonetimView::AkademiYonetimView(AkademiYonetimState::Parametreler parametreler,
                                       bool embedded,
                                       QWidget *parent)
    : QWidget(parent)
    , m_state(new AkademiYonetimState(std::move(parametreler), this))
    , m_sayfa(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("akademiYonetim"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sayfa);

    // Every part made where it stands: a built tree moved in is styled again.
    auto *listePage = new QWidget(m_sayfa);
    // Becomes index 0 of m_sayfa, the number eklemeyiGoster() uses to come back to the list.
    m_sayfa->addWidget(listePage);
    auto *column = new QVBoxLayout(listePage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(baslik(listePage));
    m_govde = new QStackedWidget(listePage);
    column->addWidget(m_govde, 1);
    auto *yukleme = new QWidget(m_govde);
    auto *yuklemeLayout = new QVBoxLayout(yukleme);
    yuklemeLayout->addWidget(new ProgressSpinner(32, kMavi, yukleme), 0, Qt::AlignCenter);
    // The order of these three additions fixes the indexes goster() picks from: 0 spinner, 1
    // contents, 2 failure.
    m_govde->addWidget(yukleme);
    m_govde->addWidget(icerik(m_govde));
    // Made without a message, as goster() copies the state's error text in on each run. The
    // callback loads the contents again.
    m_hata = EmptyState::failure({}, [this] { m_state->yenile(); }, m_govde);
    m_govde->addWidget(m_hata);

    m_fab = new QPushButton(listePage);
    m_fab->setIcon(Icons::icon(Fa::plus, Qt::white));
    // The filter follows the creation of m_fab because eventFilter() reads m_fab->parentWidget()
    // for each event it receives.
    listePage->installEventFilter(this);
    // `embedded` changes nothing in this class but this object name, for example akademiFab_true.
    m_fab->setObjectName(QStringLiteral("akademiFab_%1")
                             .arg(embedded ? QStringLiteral("true") : QStringLiteral("false")));
    m_fab->setCursor(Qt::PointingHandCursor);
    // Twice the 24 px corner radius set in goster(), so at this height the button's ends are full
    // half circles.
    m_fab->setMinimumHeight(48);
    connect(m_fab, &QPushButton::clicked, this, [this] {
        // The add type follows the open tab at the moment of the click: tab 1 opens the PDF form,
        // any other value the video form.
        m_state->ekleAc(m_state->sekme() == 1 ? AkademiTip::pdf : AkademiTip::video);
    });

    // Five values share one handler because they all feed the same widgets. A single load may
    // change several of them and run goster() several times, so it must stay repeatable and give
    // the same picture for the same state.
    m_state->icerikler.subscribe(this, [this] { goster(); });
    m_state->yukleniyor.subscribe(this, [this] { goster(); });
    m_state->hata.subscribe(this, [this] { goster(); });
    m_state->sorgu.subscribe(this, [this] { goster(); });
    m_state->sekme.subscribe(this, [this] { goster(); });
    m_state->acikTip.subscribe(this, [this] { eklemeyiGoster(); });
    // Connected after the tabs were added: QTabBar emits currentChanged when its first tab becomes
    // current, and that signal must not overwrite the tab held in the state.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int i) { m_state->sekme = i; });
    goster();
    m_state->yenile();
    // Covers an add type already set in the state before the subscription above was made; goster()
    // does not look at acikTip.
    eklemeyiGoster();
}

// Reads the uploader's role and name once while building, so the band does not follow later
// changes; the parameters are exposed as const.
QWidget *AkademiYonetimView::baslik(QWidget *parent)
{
    auto *band = new QFrame(parent);
    band->setObjectName(QStringLiteral("akademiBaslik"));
    // The gradient is tied to the object name, so frames nested in the band don't repeat it. The
    // QLabel rule reaches the labels inside, whose own sheets then change just what they name.
    band->setStyleSheet(
        QStringLiteral("QFrame#akademiBaslik { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                       " stop:0 #005DA9, stop:1 #00AEEF); }"
                       "QLabel { color: white; background: transparent; }"));
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(16, 14, 12, 14);
    row->setSpacing(12);
    auto *tile = new QLabel(band);
    tile->setFixedSize(44, 44);
    tile->setStyleSheet(QStringLiteral("background: rgba(255,255,255,51); border-radius: 12px;"));
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new IconLabel(Fa::graduationCap, 20, Qt::white, tile), 0, Qt::AlignCenter);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(QStringLiteral("Akademi Yönetimi"), band);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
    texts->addWidget(title);
    const auto &p = m_state->parametreler();
    auto *line = new QLabel(band);
    line->setObjectName(QStringLiteral("akademiKim"));
    const QString who = AkademiKod::label(p.yukleyenRol) + QStringLiteral(" · ") + p.yukleyenAd;
    line->setText(who);
    line->setToolTip(who);
    // An explicit minimum replaces the label's text-wide minimum hint, so a long name is cut off
    // instead of forcing the window wider. The tooltip still gives the whole text.
    line->setMinimumWidth(40);
    line->setStyleSheet(QStringLiteral("color: rgba(255,255,255,220); font-size: 12px;"));
    texts->addWidget(line);
    row->addLayout(texts, 1);
    QToolButton *refresh = ikonButonu(Fa::arrowsRotate, Qt::white, QStringLiteral("Yenile"), 18, band);
    refresh->setObjectName(QStringLiteral("akademiYenile"));
    connect(refresh, &QToolButton::clicked, this, [this] { m_state->yenile(); });
    row->addWidget(refresh);
    return band;
}

// Builds the contents page and fills the card, badge, search and tab members that goster() and the
// constructor's tab connection use afterwards.
QWidget *AkademiYonetimView::icerik(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 14, 16, 0);
    column->setSpacing(12);

    auto *stats = new QHBoxLayout;
    stats->setSpacing(10);
    m_video = new StatCard(QStringLiteral("0"), QStringLiteral("Video"), Fa::video, kKirmizi, page);
    m_video->setObjectName(QStringLiteral("akademiToplamVideo"));
    m_pdf = new StatCard(QStringLiteral("0"), QStringLiteral("PDF"), Fa::filePdf, kYesil, page);
    m_pdf->setObjectName(QStringLiteral("akademiToplamPdf"));
    m_izlenme = new StatCard(QStringLiteral("0"), QStringLiteral("Görüntülenme"), Fa::eye, kMavi, page);
    m_izlenme->setObjectName(QStringLiteral("akademiToplamIzlenme"));
    for (StatCard *card : {m_video, m_pdf, m_izlenme})
        stats->addWidget(card, 1);
    column->addLayout(stats);

    m_arama = new QLineEdit(page);
    m_arama->setObjectName(QStringLiteral("akademiArama"));
    m_arama->setPlaceholderText(QStringLiteral("İçerik ara — başlık, ders, konu, seviye…"));
    m_arama->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                       QLineEdit::LeadingPosition);
    m_arama->setClearButtonEnabled(true);
    // One way only: typing changes sorgu, and nothing in this class writes sorgu back into the
    // field. A redraw therefore can't move the caret while the user types.
    connect(
        m_arama, &QLineEdit::textChanged, this, [this](const QString &t) { m_state->sorgu = t; });
    column->addWidget(m_arama);

    m_tabBar = new IconTabBar(page);
    m_tabBar->setObjectName(QStringLiteral("akademiSekmeler"));
    // Its sheet before its tabs and badges: given after, it styles the shown
    // badges again.
    QColor tint = kMavi;
    tint.setAlphaF(0.10f);
    m_tabBar->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 8px 16px; border-radius: 10px;"
                       " color: %1; background: transparent; }"
                       "QTabBar::tab:selected { background: %2; color: %3; }")
            .arg(AppTheme::css(AppTheme::textGray()), AppTheme::css(tint), AppTheme::css(kMavi)));
    // Tab 0 is video and tab 1 is PDF. The badges, the pages of m_sekmeler, the add button and the
    // state's sekme all rely on these two numbers.
    m_tabBar->addTab(Icons::icon(Fa::video, kKirmizi), QStringLiteral("Videolar"));
    m_tabBar->addTab(Icons::icon(Fa::filePdf, kYesil), QStringLiteral("PDF'ler"));
    m_tabBar->setExpanding(true);
    m_tabBar->setDrawBase(false);
    m_videoRozet = rozet(kKirmizi, m_tabBar);
    m_videoRozet->setObjectName(QStringLiteral("akademiVideoRozet"));
    m_pdfRozet = rozet(kYesil, m_tabBar);
    m_pdfRozet->setObjectName(QStringLiteral("akademiPdfRozet"));
    m_tabBar->setTabButton(0, QTabBar::RightSide, m_videoRozet);
    m_tabBar->setTabButton(1, QTabBar::RightSide, m_pdfRozet);
    column->addWidget(m_tabBar);

    m_sekmeler = new QStackedWidget(page);
    m_sekmeler->addWidget(sekmeSayfasi(AkademiTip::video, m_sekmeler));
    m_sekmeler->addWidget(sekmeSayfasi(AkademiTip::pdf, m_sekmeler));
    column->addWidget(m_sekmeler, 1);
    return page;
}

// Builds one tab's stack with the list at index 0 and the empty page at index 1; goster() chooses
// between them.
QWidget *AkademiYonetimView::sekmeSayfasi(AkademiTip tip, QWidget *parent)
{
    // A reference to the member, not a copy: the pointers stored below are what goster() and
    // liste() read later.
    Sekme &sekme = tip == AkademiTip::video ? m_videoSekme : m_pdfSekme;
    const QColor c = tip == AkademiTip::video ? kKirmizi : kYesil;
    sekme.yigin = new QStackedWidget(parent);
    sekme.liste = new AkademiIcerikListesi(sekme.yigin);
    sekme.liste->setObjectName(tip == AkademiTip::video ? QStringLiteral("akademiVideolar")
                                                        : QStringLiteral("akademiPdfler"));
    // The list only reports the wish to delete; silSor() asks the user first.
    connect(sekme.liste, &AkademiIcerikListesi::silIstendi, this, &AkademiYonetimView::silSor);
    sekme.yigin->addWidget(sekme.liste);

    auto *bos = new QWidget(sekme.yigin);
    auto *column = new QVBoxLayout(bos);
    column->setContentsMargins(16, 60, 16, 16);
    column->setSpacing(10);
    auto *tile = new QLabel(bos);
    // The 36 px radius in the sheet below is half of 72, which makes the tile a circle. Change
    // both together.
    tile->setFixedSize(72, 72);
    QColor tint = c;
    tint.setAlphaF(0.10f);
    tile->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 36px;").arg(AppTheme::css(tint)));
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new IconLabel(tip == AkademiTip::video ? Fa::video : Fa::filePdf, 28, c, tile),
                          0,
                          Qt::AlignCenter);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    // Both labels stay without text here, since the wording depends on whether the user has no
    // uploads at all or just no search match.
    sekme.bosBaslik = new QLabel(bos);
    sekme.bosBaslik->setObjectName(QStringLiteral("akademiBosBaslik"));
    sekme.bosBaslik->setAlignment(Qt::AlignCenter);
    sekme.bosBaslik->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: %1;")
                                       .arg(AppTheme::css(AppTheme::textDark())));
    sekme.bosIpucu = new QLabel(bos);
    sekme.bosIpucu->setObjectName(QStringLiteral("akademiBosIpucu"));
    sekme.bosIpucu->setAlignment(Qt::AlignCenter);
    sekme.bosIpucu->setWordWrap(true);
    sekme.bosIpucu->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(sekme.bosBaslik);
    column->addWidget(sekme.bosIpucu);
    column->addStretch();
    sekme.yigin->addWidget(bos);
    return sekme.yigin;
}

// Null until the constructor has built the tab pages; afterwards the pointer stays the same for
// the life of the view.
AkademiIcerikListesi *AkademiYonetimView::liste(AkademiTip tip) const
{
    return tip == AkademiTip::video ? m_videoSekme.liste : m_pdfSekme.liste;
}

// Redraws the whole list side from the state. It holds no data of its own, so any change can call
// it without saying what changed.
void AkademiYonetimView::goster()
{
    const QList<AkademiIcerik> videolar = m_state->videolar();
    const QList<AkademiIcerik> pdfler = m_state->pdfler();
    // Cards and badges count all uploads, not the search result: with 5 videos of which 1 matches,
    // the badge still reads 5 and the list shows 1.
    m_video->setValue(QString::number(videolar.size()));
    m_pdf->setValue(QString::number(pdfler.size()));
    m_izlenme->setValue(QString::number(m_state->toplamGoruntulenme()));
    m_videoRozet->setText(QString::number(videolar.size()));
    m_pdfRozet->setText(QString::number(pdfler.size()));
    const auto doldur = [this](Sekme &sekme, const QList<AkademiIcerik> &hepsi, bool video) {
        const QList<AkademiIcerik> shown = AkademiYonetimState::filtrele(hepsi, m_state->sorgu());
        sekme.liste->setIcerikler(shown);
        // The test is on the unfiltered list, so someone with uploads who searches for a missing
        // word is told to try another word rather than to add a first item.
        if (hepsi.isEmpty()) {
            sekme.bosBaslik->setText(video ? QStringLiteral("Henüz video eklemedin")
                                           : QStringLiteral("Henüz PDF eklemedin"));
            sekme.bosIpucu->setText(QStringLiteral("Sağ alttaki + butonuyla ekleyebilirsin"));
        } else {
            sekme.bosBaslik->setText(QStringLiteral("Aramaya uygun sonuç yok"));
            sekme.bosIpucu->setText(QStringLiteral("Farklı bir anahtar kelime dene"));
        }
        sekme.yigin->setCurrentIndex(shown.isEmpty() ? 1 : 0);
    };
    doldur(m_videoSekme, videolar, true);
    doldur(m_pdfSekme, pdfler, false);
    // A failed load with nothing to show is an error, not "Henüz video eklemedin".
    const bool hataVar = !m_state->hata().isEmpty() && m_state->icerikler->isEmpty();
    m_hata->setMessage(m_state->hata());
    // Loading wins over everything, then the failure, then the contents. A failed reload with 3
    // items still held shows index 1 and keeps them visible; the same failure with none held shows
    // index 2.
    m_govde->setCurrentIndex(m_state->yukleniyor() ? 0 : hataVar ? 2 : 1);
    const int sekme = m_state->sekme();
    // Setting the index emits currentChanged, which writes the same number back to sekme. If that
    // runs goster() again, the indexes already agree and the loop ends here.
    if (m_tabBar->currentIndex() != sekme)
        m_tabBar->setCurrentIndex(sekme);
    m_sekmeler->setCurrentIndex(sekme);
    const bool pdf = sekme == 1;
    const QColor c = pdf ? kYesil : kKirmizi;
    m_fab->setText(pdf ? QStringLiteral("PDF Ekle") : QStringLiteral("Video Ekle"));
    // Styled again only when the tab's colour changes.
    const QString fabSheet = QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                            " border-radius: 24px; padding: 0 20px; font-weight: 600; }"
                                            "QPushButton:hover { background: %2; }")
                                 .arg(AppTheme::css(c), AppTheme::css(c.lighter(110)));
    if (m_fab->styleSheet() != fabSheet)
        m_fab->setStyleSheet(fabSheet);
    // Comes last because the new text and sheet can change the button's width, and its position is
    // counted from the right edge.
    fabYerlestir();
}

// Drops the current add page, if there is one, and builds a new one for the open type, so each
// opening starts with a fresh form.
void AkademiYonetimView::eklemeyiGoster()
{
    const std::optional<AkademiTip> tip = m_state->acikTip();
    if (m_ekle) {
        m_sayfa->removeWidget(m_ekle);
        // removeWidget() only takes the page out of the stack and does not delete it. Deletion is
        // deferred because this can run from the page's own callback, whose code must finish
        // first.
        m_ekle->deleteLater();
        m_ekle = nullptr;
    }
    if (!tip) {
        m_sayfa->setCurrentIndex(0);
        // The filter follows the field again, which comes back holding the query.
        return;
    }
    const auto &p = m_state->parametreler();
    // The callback is a plain std::function and is not disconnected when the state dies, so it
    // checks a QPointer before each use.
    QPointer<AkademiYonetimState> state(m_state);
    m_ekle = new AkademiIcerikEkleView(
        *tip, p.yukleyenRol, p.yukleyenId, p.yukleyenAd, [state](bool basarili) {
            if (state)
                state->ekleKapat(basarili);
        });
    m_sayfa->addWidget(m_ekle);
    m_sayfa->setCurrentWidget(m_ekle);
}

// Asks before deleting; the state does the deletion and the list changes through its
// subscriptions.
void AkademiYonetimView::silSor(const AkademiIcerik &icerik)
{
    auto *dialog = new ConfirmDialog(QStringLiteral("İçeriği sil"),
                                     u'"' + icerik.baslik + QStringLiteral("\" silinsin mi?"),
                                     QStringLiteral("Sil"),
                                     this,
                                     QStringLiteral("Vazgeç"),
                                     kKirmizi);
    dialog->setObjectName(QStringLiteral("akademiSilOnay"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<AkademiYonetimState> state(m_state);
    // `icerik` is captured by copy. The dialog is answered after silSor() has returned, when the
    // caller's reference may no longer be valid.
    connect(dialog, &QDialog::accepted, this, [state, icerik] {
        if (state)
            Guarded::start(state->sil(icerik));
    });
    // open() returns at once and leaves the event loop running; WA_DeleteOnClose then frees the
    // dialog on either answer.
    dialog->open();
}

// Watches the list page because the add button lies outside its layout and would otherwise stay
// put on a resize. The event is passed on, so the page still handles it.
bool AkademiYonetimView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_fab->parentWidget() && event->type() == QEvent::Resize)
        fabYerlestir();
    return QWidget::eventFilter(watched, event);
}

// Pins the button 16 px from the bottom right corner. In a 400 x 600 page a 140 x 48 button lands
// at x = 400 - 140 - 16 = 244 and y = 600 - 48 - 16 = 536.
void AkademiYonetimView::fabYerlestir()
{
    QWidget *host = m_fab->parentWidget();
    // The size must be settled before the move, which uses it.
    m_fab->adjustSize();
    m_fab->move(host->width() - m_fab->width() - 16, host->height() - m_fab->height() - 16);
    // The button overlaps its sibling m_govde, so it has to be on top to be seen and clicked.
    m_fab->raise();
}
