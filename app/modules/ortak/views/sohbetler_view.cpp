/*
 * Shows a user's conversations as a spinner, a list or an empty notice, and opens, deletes and
 * starts conversations. The controller is shared through Di under a tag made from role and user
 * id; its sohbetler and yukleniyor values drive durumGuncelle(), while SohbetListModel feeds the
 * rows. Clicks, swipes and the context menu turn a row into a conversation id at once and work
 * with the id from then on, because a refresh can replace the rows. The opened panel belongs to
 * the window, not to this view, so the destructor has to remove it.
 */
#include "sohbetler_view.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "mesajlasma_sayfa_args.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "ortak_gorsel.h"
#include "sohbet_list_model.h"
#include "sohbet_listesi_item.h"
#include "sohbet_paneli.h"
#include "swipe_to_delete.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

SohbetlerView::SohbetlerView(const QString &rol,
                             qint64 kullaniciId,
                             std::optional<qint64> kurumId,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sohbetlerView"));
    const QString tag = MesajlasmaController::etiket(rol, kullaniciId);
    m_ctrl = Di::instance().find<MesajlasmaController>(tag);
    // A second view for the same role and user finds the controller that the first one registered.
    if (!m_ctrl)
        m_ctrl = Di::instance().put(makeController<MesajlasmaController>(), tag);
    m_ctrl->init(kullaniciId, kurumId, rol);
    m_ctrl->listePollingBaslat();

    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 0, 0, 0);
    m_durum = new QStackedWidget;
    kolon->addWidget(m_durum);

    auto *yukleme = new QWidget;
    auto *yl = new QVBoxLayout(yukleme);
    yl->addWidget(new ProgressSpinner(32, MesajlasmaRol::renkOf(rol)), 0, Qt::AlignCenter);

    m_liste = new QListView;
    m_liste->setObjectName(QStringLiteral("sohbetListesi"));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setMouseTracking(true);
    // Holds because the delegate returns the same height for every row.
    m_liste->setUniformItemSizes(true);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->verticalScrollBar()->setSingleStep(24);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    m_model = new SohbetListModel(m_ctrl, m_liste);
    m_liste->setModel(m_model);
    auto *item = new SohbetListesiItem(m_liste);
    m_liste->setItemDelegate(item);
    // The swipe helper and the delegate work as a pair: the helper tracks the drag, the delegate
    // asks it for the offset while painting.
    m_swipe = new SwipeToDelete(
        m_liste, [this](const QModelIndex &i) { silmeyiSor(m_model->at(i.row()).id); });
    item->setSwipe(m_swipe);
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        sohbetiAc(m_model->at(i.row()).id);
    });
    connect(m_liste, &QListView::activated, this, [this](const QModelIndex &i) {
        // A mouse click can emit activated as well as clicked, depending on the style, so
        // activation is ignored while the pointer is over the list; otherwise one click could open
        // the panel twice.
        if (!m_liste->underMouse())
            sohbetiAc(m_model->at(i.row()).id);
    });
    connect(m_liste, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        // The position is in viewport coordinates, which is what indexAt() expects and why the
        // menu is mapped from the viewport. A request on the empty area below the rows shows no
        // menu.
        const QModelIndex i = m_liste->indexAt(at);
        if (!i.isValid())
            return;
        QMenu menu;
        // Read before exec(), which runs its own event loop: a poll may reset the model while the
        // menu is open, and the row could then hold another conversation.
        const qint64 id = m_model->at(i.row()).id;
        menu.addAction(QStringLiteral("Sohbeti sil"), this, [this, id] { silmeyiSor(id); });
        menu.exec(m_liste->viewport()->mapToGlobal(at));
    });

    auto *bos = new QWidget;
    bos->setObjectName(QStringLiteral("bosDurum"));
    auto *bl = new QVBoxLayout(bos);
    bl->addStretch();
    bl->addWidget(new IconLabel(Fa::commentDots, 48, QColor(0xBD, 0xBD, 0xBD)), 0, Qt::AlignCenter);
    auto *b1 = new QLabel(QStringLiteral("Henüz sohbetiniz yok"));
    b1->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;")
                          .arg(AppTheme::css(AppTheme::textDark())));
    auto *b2 = new WrapLabel(QStringLiteral("Sağ alttaki + ile yeni bir sohbet başlatabilirsiniz."));
    b2->setAlignment(Qt::AlignCenter);
    b2->setStyleSheet(
        QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    bl->addWidget(b1, 0, Qt::AlignCenter);
    bl->addWidget(b2);
    bl->addStretch();

    // The order fixes the page numbers used in durumGuncelle(): 0 spinner, 1 list, 2 empty notice.
    m_durum->addWidget(yukleme);
    m_durum->addWidget(m_liste);
    m_durum->addWidget(bos);

    const QColor c = MesajlasmaRol::renkOf(rol);
    // Not in the layout, so it can float over the list; resizeEvent() places it. The radius of 28
    // is half its size of 56, which makes it round.
    m_fab = new QToolButton(this);
    m_fab->setObjectName(QStringLiteral("yeniSohbetButonu"));
    m_fab->setIcon(Icons::icon(Fa::penToSquare, Qt::white));
    m_fab->setIconSize(QSize(18, 18));
    m_fab->setFixedSize(56, 56);
    m_fab->setToolTip(QStringLiteral("Yeni Sohbet"));
    m_fab->setAccessibleName(QStringLiteral("Yeni Sohbet"));
    m_fab->setCursor(Qt::PointingHandCursor);
    m_fab->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border-radius: 28px; border: none; }"
                       "QToolButton:hover { background: %2; }")
            .arg(AppTheme::css(c), AppTheme::css(c.lighter(115))));
    connect(m_fab, &QToolButton::clicked, this, [this] { yeniSohbet(); });

    m_ctrl->sohbetler.subscribe(this, [this] { durumGuncelle(); });
    m_ctrl->yukleniyor.subscribe(this, [this] { durumGuncelle(); });
    // Picks the page for the values the controller already holds.
    durumGuncelle();
}

SohbetlerView::~SohbetlerView()
{
    m_ctrl->listePollingDurdur();
    // The window may have destroyed the panel already; the QPointer is null then.
    if (m_panel)
        delete m_panel;
}

int SohbetlerView::panelGenisligi(int pencere)
{
    // 719 gives 719, the full window, while 720 gives 520.
    return pencere >= 720 ? 520 : pencere;
}

void SohbetlerView::durumGuncelle()
{
    // Rows win over the loading flag, so a refresh does not replace a filled list with the
    // spinner.
    if (!m_ctrl->sohbetler->isEmpty())
        m_durum->setCurrentIndex(1);
    else
        m_durum->setCurrentIndex(m_ctrl->yukleniyor() ? 0 : 2);
}

void SohbetlerView::sohbetiAc(qint64 sohbetId)
{
    // Keeps one panel at a time. The closed one is deleted later by its own WA_DeleteOnClose, so
    // the pointer can be reused at once.
    if (m_panel)
        m_panel->close();
    m_panel = new SohbetPaneli(m_ctrl, sohbetId, window());
}

void SohbetlerView::silmeyiSor(qint64 sohbetId)
{
    auto *dialog = new ConfirmDialog(
        QStringLiteral("Sohbeti sil"),
        QStringLiteral("Bu sohbeti listenizden silmek istediğinize emin misiniz?"),
        QStringLiteral("Sil"),
        this,
        QStringLiteral("Vazgeç"),
        AppTheme::colors().error);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, sohbetId] {
        // The controller and the id are passed as arguments, not captured: arguments live in the
        // coroutine's frame, while the lambda object is gone once this statement ends. The shared
        // pointer keeps the controller alive even if this view closes meanwhile.
        Guarded::start([](std::shared_ptr<MesajlasmaController> c, qint64 id) -> QCoro::Task<> {
            co_await c->sohbetSil(id);
        }(m_ctrl, sohbetId));
    });
    dialog->open();
}

void SohbetlerView::yeniSohbet()
{
    // Does nothing without an active navigator.
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/mesajlasma/yeni-sohbet"),
                  QVariant::fromValue(MesajlasmaSayfaArgs{m_ctrl, 0}));
}

void SohbetlerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps 20 px to the right and bottom edges: in a view of 400 x 600 the button lands at (324,
    // 524). raise() keeps it above the stack.
    m_fab->move(width() - m_fab->width() - 20, height() - m_fab->height() - 20);
    m_fab->raise();
}

void SohbetlerView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        Guarded::start([](std::shared_ptr<MesajlasmaController> c) -> QCoro::Task<> {
            co_await c->sohbetleriYukle();
        }(m_ctrl));
        return;
    }
    QWidget::keyPressEvent(event);
}
