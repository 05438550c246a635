/*
 * Lays a notification panel over its host: a dimmed backdrop with a page sliding in at the right
 * edge, made of a header, category chips and a stack of spinner, empty notice and list. The open
 * flag lives outside, in Config::acik; the panel never sets it but calls onKapat and follows the
 * flag through acikDegisti(). Controller values drive the rest: each subscription refreshes the
 * header, the chips or the stack page. Taps, swipes and the Delete key end in satiraTikla() or
 * satiriSil(), which pass the work to the controller.
 */
#include "bildirim_panel.h"

#include "bildirim_delegate.h"
#include "bildirim_list_model.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "ortak_gorsel.h"
#include "swipe_to_delete.h"
#include "theme/app_theme.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icon_label.h"
#include "widgets/layout_items.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

BildirimPanel::BildirimPanel(Config config, QWidget *host)
    : QWidget(host)
    , m_config(std::move(config))
    , m_ctrl(BildirimController::bul())
{
    setObjectName(QStringLiteral("bildirimPanel"));
    setFocusPolicy(Qt::StrongFocus);
    // The panel is a child of the host but in no layout, so eventFilter() has to watch the host's
    // resizes and copy its size. The host must not be null.
    host->installEventFilter(this);
    setGeometry(host->rect());

    m_sayfa = yanPanelYuzeyi(this, 70);
    m_sayfa->setObjectName(QStringLiteral("bildirimPanelSayfa"));

    auto *kolon = new QVBoxLayout(m_sayfa);
    kolon->setContentsMargins(0, 0, 0, 0);
    kolon->setSpacing(0);

    // Header
    auto *baslik = new QWidget;
    auto *satir = new QHBoxLayout(baslik);
    satir->setContentsMargins(16, 14, 8, 10);
    auto *tile = new IconLabel(Fa::bell, 20, m_config.vurguRenk);
    tile->setBox(QSize(40, 40));
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                            .arg(AppTheme::css(saydam(m_config.vurguRenk, 0.12))));
    tile->setAttribute(Qt::WA_StyledBackground);
    satir->addWidget(tile);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(0);
    auto *ad = new QLabel(QStringLiteral("Bildirimler"));
    ad->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;")
                          .arg(AppTheme::css(AppTheme::textDark())));
    m_altBaslik = new QLabel;
    m_altBaslik->setObjectName(QStringLiteral("okunmamisEtiketi"));
    m_altBaslik->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    metinler->addWidget(ad);
    metinler->addWidget(m_altBaslik);
    satir->addLayout(metinler, 1);
    auto *hepsi = ikonButonu(
        MaterialIcon::doneAll, m_config.vurguRenk, QStringLiteral("Tümünü okundu işaretle"));
    hepsi->setObjectName(QStringLiteral("hepsiniOkuButonu"));
    auto *yenile
        = ikonButonu(MaterialIcon::refresh, AppTheme::textGray(), QStringLiteral("Yenile"));
    yenile->setObjectName(QStringLiteral("yenileButonu"));
    auto *kapat = ikonButonu(MaterialIcon::close, AppTheme::textGray(), QStringLiteral("Kapat"));
    kapat->setObjectName(QStringLiteral("kapatButonu"));
    satir->addWidget(hepsi);
    satir->addWidget(yenile);
    satir->addWidget(kapat);
    kolon->addWidget(baslik);
    // These buttons only start work on the controller; the labels, chips and list follow through
    // the subscriptions at the end of the constructor.
    connect(hepsi, &QToolButton::clicked, this, [this] { Guarded::start(m_ctrl->hepsiniOku()); });
    connect(yenile, &QToolButton::clicked, this, [this] { Guarded::start(m_ctrl->yenile()); });
    connect(kapat, &QToolButton::clicked, this, [this] {
        if (m_config.onKapat)
            m_config.onKapat();
    });

    // Category chips
    auto *cipAlani = new QScrollArea;
    cipAlani->setObjectName(QStringLiteral("kategoriCubugu"));
    cipAlani->setFixedHeight(44);
    cipAlani->setFrameShape(QFrame::NoFrame);
    cipAlani->setWidgetResizable(true);
    cipAlani->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cipAlani->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cipAlani->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *cipKutusu = new QWidget;
    m_cipler = new QHBoxLayout(cipKutusu);
    m_cipler->setContentsMargins(16, 6, 16, 6);
    m_cipler->setSpacing(6);
    cipAlani->setWidget(cipKutusu);
    kolon->addWidget(cipAlani);

    // List, progress and empty state
    m_durum = new QStackedWidget;
    auto *yukleme = new QWidget;
    auto *yl = new QVBoxLayout(yukleme);
    yl->addStretch();
    yl->addWidget(new ProgressSpinner(32, m_config.vurguRenk), 0, Qt::AlignCenter);
    yl->addStretch();
    auto *bos = new EmptyState(QStringLiteral("Bildirim yok"), MaterialIcon::notificationsOff);
    bos->setObjectName(QStringLiteral("bosDurum"));
    m_liste = new QListView;
    m_liste->setObjectName(QStringLiteral("bildirimListesi"));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setMouseTracking(true);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Laid out a part at a time: a list of any length costs a turn only its part.
    m_liste->setLayoutMode(QListView::Batched);
    m_liste->verticalScrollBar()->setSingleStep(24);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    m_liste->setStyleSheet(
        QStringLiteral("QListView { background: transparent; padding: 4px 12px; }"));
    m_model = new BildirimListModel(m_ctrl, m_liste);
    m_liste->setModel(m_model);
    m_delegate = new BildirimDelegate(m_liste);
    m_liste->setItemDelegate(m_delegate);
    // The swipe helper reports a finished swipe as an index, and the delegate is given the same
    // helper so that it can draw the row with the swipe in mind.
    m_swipe = new SwipeToDelete(m_liste, [this](const QModelIndex &i) { satiriSil(i.row()); });
    m_delegate->setSwipe(m_swipe);
    connect(
        m_liste, &QListView::clicked, this, [this](const QModelIndex &i) { satiraTikla(i.row()); });
    // Opens a row from the keyboard. Some platforms also send activated for a mouse click, which
    // clicked has already handled, so the signal is ignored while the pointer is over the list.
    connect(m_liste, &QListView::activated, this, [this](const QModelIndex &i) {
        if (!m_liste->underMouse())
            satiraTikla(i.row());
    });
    m_liste->installEventFilter(this);
    m_durum->addWidget(yukleme);
    m_durum->addWidget(bos);
    m_durum->addWidget(m_liste);
    kolon->addWidget(m_durum, 1);

    // One animation serves both directions; acikDegisti() sets its ends and length before each
    // run.
    m_kayma = new QPropertyAnimation(m_sayfa, "pos", this);
    m_kayma->setEasingCurve(QEasingCurve::OutCubic);

    // The unread count appears twice, in the header and on the "Tümü" chip, so both are renewed.
    m_ctrl->okunmamis.subscribe(this, [this] {
        baslikGuncelle();
        cipleriKur();
    });
    m_ctrl->kategoriSayilari.subscribe(this, [this] { cipleriKur(); });
    m_ctrl->seciliKategori.subscribe(this, [this] { cipleriKur(); });
    m_ctrl->bildirimler.subscribe(this, [this] { durumGuncelle(); });
    m_ctrl->yukleniyor.subscribe(this, [this] { durumGuncelle(); });
    // Without a flag to follow, the panel stays hidden, as acikDegisti() takes a null acik for
    // closed.
    if (m_config.acik)
        m_config.acik->subscribe(this, [this] { acikDegisti(true); });
    // First fill from the controller's present state. acikDegisti(false) puts the page in place
    // without a slide, so a panel created open is simply there.
    baslikGuncelle();
    cipleriKur();
    durumGuncelle();
    acikDegisti(false);
}

// Short means no medium, no link and a body of at most 80 characters: 80 is still short, 81 opens
// the detail page. A missing address and an empty one count the same. BildirimDrawer uses this
// test too, so both views treat a notification alike.
bool BildirimPanel::kisaMi(const Bildirim &b)
{
    return b.medyaUrl.value_or(QString()).isEmpty() && b.url.value_or(QString()).isEmpty()
           && b.icerik.size() <= 80;
}

// The open page touches the right edge; on a panel no wider than kGenislik it takes the full width
// and x is 0. The closed position lies just kKapaliKayma further right, so the page leaves the
// screen by hide() and not by the slide alone.
int BildirimPanel::sayfaX(bool acik) const
{
    const int acikX = width() - std::min(kGenislik, width());
    return acik ? acikX : acikX + kKapaliKayma;
}

// Brings size, position and visibility in line with the flag. It is called on a change of the
// flag, on a host resize and once at construction, and it may interrupt a slide that is still
// running.
void BildirimPanel::acikDegisti(bool animasyon)
{
    const bool acik = m_config.acik && m_config.acik->get();
    m_sayfa->setFixedSize(std::min(kGenislik, width()), height());
    // Stopped before the page is moved, since a running slide would go on overwriting the
    // position.
    m_kayma->stop();
    const QPoint hedef(sayfaX(acik), 0);
    // Opening shows the panel before the slide so that the movement can be seen. It also takes the
    // focus, which lets keyPressEvent() receive Escape.
    if (acik) {
        show();
        raise();
        setFocus();
    }
    const int sure = animasyon ? UiAnimations::duration(kSureMs) : 0;
    // No animation asked for, or a duration of 0 from UiAnimations: the page jumps to its end and
    // the panel is shown or hidden at once.
    if (sure <= 0) {
        m_sayfa->move(hedef);
        setVisible(acik);
    } else {
        m_kayma->setDuration(sure);
        // Starting from where the page stands now lets a reversal in mid-slide turn back without a
        // jump.
        m_kayma->setStartValue(m_sayfa->pos());
        m_kayma->setEndValue(hedef);
        // Handlers of earlier runs must go first: one left from a closing slide would hide the
        // panel at the end of the next opening.
        disconnect(m_kayma, &QPropertyAnimation::finished, this, nullptr);
        connect(m_kayma, &QPropertyAnimation::finished, this, [this, acik] {
            if (!acik)
                hide();
        });
        m_kayma->start();
    }
    // paintEvent() reads the flag, so this repaint removes the dimming as soon as closing begins,
    // while the page still slides.
    update();
}

void BildirimPanel::baslikGuncelle()
{
    m_altBaslik->setText(QStringLiteral("%1 okunmamış").arg(m_ctrl->okunmamis()));
}

// The empty code comes first and stands for all categories; after it come those with a count above
// 0. Counts of 3 for "mesaj" and 0 for "randevu" give an empty code and "mesaj".
QStringList BildirimPanel::cipKodlari() const
{
    QStringList kodlar{QString()};
    for (const auto &[kod, n] : m_ctrl->kategoriSayilari())
        if (n > 0)
            kodlar << kod;
    return kodlar;
}

// Rebuilds the whole row of chips instead of updating single ones, because a changed count can add
// or remove a chip as well as alter its text.
void BildirimPanel::cipleriKur()
{
    // A chip's own tap changes the category: it goes after its handler returns.
    LayoutItems::clear(m_cipler);
    const QString secili = m_ctrl->seciliKategori();
    for (const QString &kod : cipKodlari()) {
        const bool tumu = kod.isEmpty();
        const QColor c
            = tumu ? m_config.vurguRenk : QColor::fromRgba(BildirimKategoriler::of(kod).renk);
        // The "Tümü" chip carries the overall unread count, the others the controller's count for
        // their code. A 0 is left off the label: 3 gives "Tümü  3", 0 just "Tümü".
        const qint64 n = tumu ? m_ctrl->okunmamis() : m_ctrl->kategoriSayisi(kod);
        QString etiket = tumu ? QStringLiteral("Tümü") : BildirimKategoriler::of(kod).etiket;
        if (n > 0)
            etiket += QStringLiteral("  %1").arg(n);
        auto *b = new QPushButton(etiket);
        b->setObjectName(QStringLiteral("cip_") + (tumu ? QStringLiteral("tumu") : kod));
        b->setProperty("kod", kod);
        b->setCursor(Qt::PointingHandCursor);
        // The selected chip is filled with its colour and has white text; the others use the
        // colour for the text on a faint tint of it.
        const bool sec = kod == secili;
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                                        " border-radius: 14px; padding: 4px 12px; font-size: 12px;"
                                        " font-weight: 600; min-height: 20px; }")
                             .arg(AppTheme::css(sec ? c : saydam(c, 0.08)),
                                  AppTheme::css(sec ? QColor(Qt::white) : c)));
        // The code is captured by value, as the loop's reference is gone by the time of the click.
        connect(b, &QPushButton::clicked, this, [this, kod] {
            Guarded::start(m_ctrl->kategoriSec(kod));
        });
        m_cipler->addWidget(b);
    }
    m_cipler->addStretch();
}

// The spinner appears only while there is nothing to show. A refresh over existing rows keeps the
// list in view, and the empty notice waits until loading has ended.
void BildirimPanel::durumGuncelle()
{
    if (m_ctrl->bildirimler->isEmpty())
        m_durum->setCurrentIndex(m_ctrl->yukleniyor() ? 0 : 1);
    else
        m_durum->setCurrentIndex(2);
}

void BildirimPanel::satiraTikla(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Copied, because marking as read and closing both run before b is used again, and at() only
    // refers into the controller's list.
    const Bildirim b = m_model->at(row);
    Guarded::start(m_ctrl->okundu(b.id));
    // Closing is asked for before the target opens, for short and long notifications alike, so the
    // panel does not stay over the new page.
    if (m_config.onKapat)
        m_config.onKapat();
    if (kisaMi(b)) {
        if (m_config.onBildirimTap)
            m_config.onBildirimTap(b);
        return;
    }
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/bildirim-detay"), QVariant::fromValue(b));
}

// Shared end of the swipe and the Delete key. The row disappears only when the controller's list
// changes and the model announces it.
void BildirimPanel::satiriSil(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    Guarded::start(m_ctrl->sil(m_model->at(row).id));
}

bool BildirimPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        // The new geometry must come first, since acikDegisti() works out the page's size and
        // place from it. Running without animation also ends a slide that was aimed at the old
        // width.
        setGeometry(parentWidget()->rect());
        acikDegisti(false);
    } else if (watched == m_liste && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Delete && m_liste->currentIndex().isValid()) {
            satiriSil(m_liste->currentIndex().row());
            // Consumed here, so the list view does not handle the same key press again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BildirimPanel::paintEvent(QPaintEvent *)
{
    // Nothing is dimmed once the flag is off, even during the closing slide.
    if (!m_config.acik || !m_config.acik->get())
        return;
    QPainter p(this);
    // The alpha is int(45.9) = 45 of 255, a light shade that leaves the host visible.
    p.fillRect(rect(), QColor(0, 0, 0, int(0.18 * 255)));
}

void BildirimPanel::mousePressEvent(QMouseEvent *event)
{
    // A press the page's widgets leave unhandled can reach the panel as well, so only points
    // outside the page count as a tap on the backdrop.
    if (!m_sayfa->geometry().contains(event->position().toPoint()) && m_config.onKapat)
        m_config.onKapat();
}

void BildirimPanel::keyPressEvent(QKeyEvent *event)
{
    // Escape is consumed only when there is a close callback; otherwise it goes on to QWidget like
    // other keys.
    if (event->key() == Qt::Key_Escape && m_config.onKapat) {
        m_config.onKapat();
        return;
    }
    QWidget::keyPressEvent(event);
}
