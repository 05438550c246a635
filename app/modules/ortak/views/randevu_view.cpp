/*
 * Shows one user's incoming and outgoing appointments on two tabs and carries out what is pressed
 * on their cards. Nested stacks pick what is visible: spinner or content, then the tab, then the
 * empty notice or the list. The data lives in the controller, whose changes reach the models and
 * durumGuncelle through subscriptions. A press travels from the delegate's signal to uygula, which
 * starts the operation at once or opens a dialog first.
 */
#include "randevu_view.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/randevu_controller.h"
#include "ortak_gorsel.h"
#include "randevu_dialoglari.h"
#include "randevu_kart_delegate.h"
#include "randevu_list_model.h"
#include "services/gorusme_servisi.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/icon_tab_bar.h"
#include "widgets/empty_state.h"
#include "widgets/progress_spinner.h"
#include "yeni_randevu_dialog.h"

#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
UserRole rolOf(const QString &rol)
{
    // A name that matches no role falls back to ogrenci, so the shell gets a valid role in any
    // case.
    return userRoleFromName(rol).value_or(UserRole::ogrenci);
}

void basla(const std::shared_ptr<RandevuController> &ctrl,
           std::function<QCoro::Task<bool>(RandevuController &)> islem)
{
    // The lambda is a coroutine and takes its values as parameters: these are copied into the
    // coroutine frame, while captures would die with the temporary lambda at the first suspension.
    // The shared_ptr keeps the controller alive even if the page closes meanwhile. The bool result
    // is dropped.
    Guarded::start([](std::shared_ptr<RandevuController> c,
                      std::function<QCoro::Task<bool>(RandevuController &)> f) -> QCoro::Task<> {
        co_await f(*c);
    }(ctrl, std::move(islem)));
}
} // namespace

RandevuView::RandevuView(QString rol, qint64 id, QString ad, QString email, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_id(id)
    , m_ad(std::move(ad))
    , m_email(std::move(email))
    , m_ctrl(RandevuController::bul())
{
    setObjectName(QStringLiteral("randevuView"));
    // Comes before the pages, because their models are built on this controller and use its rol()
    // and id() to find the counterpart.
    m_ctrl->init(m_ad, m_id, m_rol);

    // Made from the frame down: a styled part given a new parent is styled again.
    m_durum = new QStackedWidget;
    auto *yukleme = new QWidget(m_durum);
    auto *yl = new QVBoxLayout(yukleme);
    yl->addWidget(new ProgressSpinner(32), 0, Qt::AlignCenter);
    m_sayfalar = new QStackedWidget(m_durum);
    m_durum->addWidget(yukleme);
    m_durum->addWidget(m_sayfalar);

    m_sekmeler = new IconTabBar;
    m_sekmeler->setObjectName(QStringLiteral("randevuSekmeleri"));
    m_sekmeler->setExpanding(true);
    m_sekmeler->setDrawBase(false);
    m_sekmeler->addTab(QStringLiteral("Gelen"));
    m_sekmeler->addTab(QStringLiteral("Giden"));
    m_sekmeler->setFixedHeight(48);
    // Tab and page share one index, so the pages must be added in tab order: Gelen is 0, Giden is
    // 1.
    connect(m_sekmeler, &QTabBar::currentChanged, m_sayfalar, &QStackedWidget::setCurrentIndex);

    QToolButton *yenile = ikonButonu(MaterialIcon::refresh, Qt::white, QStringLiteral("Yenile"));
    yenile->setObjectName(QStringLiteral("yenileButonu"));
    connect(yenile, &QToolButton::clicked, this, [this] { Guarded::start(m_ctrl->yenile()); });

    auto *fab = new QPushButton(Icons::icon(MaterialIcon::add, Qt::white),
                                QStringLiteral("Yeni Randevu"));
    fab->setObjectName(QStringLiteral("yeniRandevuButonu"));
    fab->setCursor(Qt::PointingHandCursor);
    fab->setFixedHeight(48);
    fab->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; border: none;"
            " border-radius: 16px; padding: 0 20px; font-weight: 700; font-size: 14px; }")
            .arg(AppTheme::css(AppTheme::primary())));
    connect(fab, &QPushButton::clicked, this, [this] { yeniRandevu(); });

    m_shell = AppShell::fill(this,
                             {QStringLiteral("Randevular"),
                              {QStringLiteral("İletişim")},
                              rolOf(m_rol),
                              m_durum,
                              {yenile},
                              m_sekmeler,
                              true,
                              fab,
                              false});
    m_sayfalar->addWidget(sayfa(true));
    m_sayfalar->addWidget(sayfa(false));

    // Subscribed only after both pages exist, because durumGuncelle uses the stacks that sayfa
    // stores. The direct call at the end sets the first state without waiting for a change.
    m_ctrl->yukleniyor.subscribe(this, [this] { durumGuncelle(); });
    m_ctrl->gelenler.subscribe(this, [this] { durumGuncelle(); });
    m_ctrl->gidenler.subscribe(this, [this] { durumGuncelle(); });
    durumGuncelle();
}

RandevuView::~RandevuView() = default;

void RandevuView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The colours depend on where the page sits, so they are chosen again at each show and not
    // once in the constructor.
    sekmeRenkleri();
}

// On the gradient bar the tabs are white; bare inside a home's shell they
// take the page's colours.
void RandevuView::sekmeRenkleri()
{
    const bool bar = !m_shell->isInShell();
    const QColor normal = bar ? QColor(255, 255, 255, 190) : AppTheme::textGray();
    const QColor secili = bar ? QColor(Qt::white) : AppTheme::primary();
    // The icons keep the normal colour in both states; only the text and the underline follow the
    // selection.
    m_sekmeler->setTabIcon(0, Icons::icon(Fa::inbox, normal));
    m_sekmeler->setTabIcon(1, Icons::icon(Fa::paperPlane, normal));
    // An unselected tab has a transparent 3 px border, so its text does not jump when the coloured
    // line appears.
    m_sekmeler->setStyleSheet(
        QStringLiteral("QTabBar { background: transparent; }"
                       "QTabBar::tab { padding: 10px 18px; color: %1; font-size: 14px;"
                       " font-weight: 600; background: transparent; border: none;"
                       " border-bottom: 3px solid transparent; }"
                       "QTabBar::tab:selected { color: %2; border-bottom: 3px solid %2; }")
            .arg(AppTheme::css(normal), AppTheme::css(secili)));
}

RandevuKartDelegate *RandevuView::delegate(bool gelen) const
{
    // The cast holds because sayfa installs this delegate type on both lists; sayfa must have run
    // for the box before this is called.
    return static_cast<RandevuKartDelegate *>(liste(gelen)->itemDelegate());
}

QWidget *RandevuView::sayfa(bool gelen)
{
    // Page 0 is the empty notice and page 1 the list; durumGuncelle switches by these numbers.
    auto *durum = new QStackedWidget(m_sayfalar);
    durum->addWidget(new EmptyState(gelen ? QStringLiteral("Gelen randevu yok")
                                          : QStringLiteral("Henüz talebiniz yok"),
                                    gelen ? Fa::inbox : Fa::paperPlane,
                                    durum));
    auto *liste = new QListView(durum);
    liste->setObjectName(gelen ? QStringLiteral("gelenListesi") : QStringLiteral("gidenListesi"));
    liste->setFrameShape(QFrame::NoFrame);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste->verticalScrollBar()->setSingleStep(24);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the items out again on a resize. The cards need it, since sizeHint takes their width,
    // and with it the wrapped text height, from the viewport.
    liste->setResizeMode(QListView::Adjust);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    // Room above the floating button below the last card.
    liste->setStyleSheet(QStringLiteral(
        "QListView { background: transparent; padding-top: 12px; padding-bottom: 88px; }"));
    // The list is the parent of both model and delegate: a view does not own either, so this is
    // what frees them. The delegate's sizeHint also looks for the view in its parent.
    auto *model = new RandevuListModel(m_ctrl, gelen, liste);
    auto *delegate = new RandevuKartDelegate(m_rol, m_id, gelen, liste);
    liste->setModel(model);
    liste->setItemDelegate(delegate);
    connect(delegate, &RandevuKartDelegate::basaTiklandi, this, [model](const QModelIndex &i) {
        model->acKapat(i.row());
    });
    connect(delegate,
            &RandevuKartDelegate::aksiyonSecildi,
            this,
            [this, gelen](const QModelIndex &i, RandevuAksiyonlari::Aksiyon a) {
                uygula(gelen, i.row(), a);
            });
    // Enter on the current card arrives here, so cards can be opened without the mouse.
    connect(liste, &QListView::activated, this, [model](const QModelIndex &i) {
        model->acKapat(i.row());
    });
    durum->addWidget(liste);
    (gelen ? m_gelenListe : m_gidenListe) = liste;
    (gelen ? m_gelenModel : m_gidenModel) = model;
    (gelen ? m_gelenDurum : m_gidenDurum) = durum;
    return durum;
}

void RandevuView::durumGuncelle()
{
    const bool bos = m_ctrl->gelenler->isEmpty() && m_ctrl->gidenler->isEmpty();
    // The spinner shows only while there is nothing else to show: loading with one outgoing
    // appointment gives index 1, so a refresh leaves the lists on screen.
    m_durum->setCurrentIndex(m_ctrl->yukleniyor() && bos ? 0 : 1);
    m_gelenDurum->setCurrentIndex(m_ctrl->gelenler->isEmpty() ? 0 : 1);
    m_gidenDurum->setCurrentIndex(m_ctrl->gidenler->isEmpty() ? 0 : 1);
}

void RandevuView::uygula(bool gelen, int row, RandevuAksiyonlari::Aksiyon aksiyon)
{
    using A = RandevuAksiyonlari::Aksiyon;
    RandevuListModel *m = model(gelen);
    if (row < 0 || row >= m->rowCount())
        return;
    // A copy, as a refresh can replace the model's rows. The operations below carry the id, which
    // stays right even if the row moves while a dialog is open.
    const Randevu r = m->at(row);
    if (m_ctrl->islemde(r.id))
        return;
    const qint64 rid = r.id;
    switch (aksiyon) {
    case A::onayla:
        basla(m_ctrl, [rid](RandevuController &c) { return c.onayla(rid); });
        break;
    // Cancels at once without a reason; A::iptal below asks for one first.
    case A::talebiIptal:
        basla(m_ctrl, [rid](RandevuController &c) { return c.iptal(rid); });
        break;
    case A::tamamla:
        basla(m_ctrl, [rid](RandevuController &c) { return c.tamamla(rid); });
        break;
    case A::katil:
        katil(r);
        break;
    case A::reddet:
    case A::iptal: {
        auto *d = new RandevuNedenDialog(aksiyon == A::iptal, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        const bool iptal = aksiyon == A::iptal;
        // Runs on acceptance only, so "Vazgeç" sends nothing. WA_DeleteOnClose deletes through the
        // event loop, so `d` can still be read here; the text is copied out because the operation
        // can outlast the dialog.
        connect(d, &QDialog::accepted, this, [this, d, rid, iptal] {
            const QString neden = d->neden();
            basla(m_ctrl, [rid, iptal, neden](RandevuController &c) {
                return iptal ? c.iptal(rid, neden) : c.reddet(rid, neden);
            });
        });
        // Returns at once, without waiting for the user; the answer arrives through the connection
        // above.
        d->open();
        break;
    }
    case A::degerlendir: {
        auto *d = new RandevuPuanDialog(this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &QDialog::accepted, this, [this, d, rid] {
            const QString yorum = d->yorum();
            const double puan = d->puan();
            basla(m_ctrl, [rid, yorum, puan](RandevuController &c) {
                return c.degerlendir(rid, yorum, puan);
            });
        });
        d->open();
        break;
    }
    }
}

void RandevuView::katil(const Randevu &r)
{
    // Joining goes straight to GorusmeServisi and not through basla, as it is no controller
    // operation. An empty subject is replaced by "Randevu".
    Guarded::start(GorusmeServisi::baslat(
        m_ad, r.konu.isEmpty() ? QStringLiteral("Randevu") : r.konu, r.odaAnahtari(), m_email));
}

void RandevuView::yeniRandevu()
{
    // The parent is the top-level window, so the dialog is not deleted along with this page; it
    // frees itself on closing. No result is read here: the page changes when the controller's
    // lists do.
    auto *d = new YeniRandevuDialog(m_rol, m_id, window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}
