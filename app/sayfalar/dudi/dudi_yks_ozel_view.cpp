/*
 * Shows the YKS cards as a grid and builds the menu entry that leads to it. Cached cards are drawn
 * at once, and the service is asked at the start only when the cache is empty or stale. New lists
 * reach the screen through showCards, which replaces m_kartlar and rebuilds the tiles, so list and
 * grid stay in step. Adding, changing and deleting go through dialogs that open without blocking
 * and end in yukle. Replies arrive later, so callbacks check a QPointer before they touch the
 * view.
 */
#include "dudi_yks_ozel_view.h"

#include "core/navigation/app_navigator.h"
#include "dudi_dialogs.h"
#include "dudi_grid.h"
#include "dudi_grid_page.h"
#include "dudi_routes.h"
#include "dudi_ui.h"
#include "platform/url_launcher.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "sayfalar/shared/views/page_routes.h"
#include "services/api_services/dudi_api_service.h"
#include "services/dudi_cache_service.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

// The empty text, the grid and the shell are set up before ilkYukle, which may call showCards
// straight away with cached cards and then needs a place for the tiles.
DudiYksOzelView::DudiYksOzelView(bool standalone, QString rol, QWidget *parent)
    : DudiGridPage(standalone, 40, parent)
    , m_rol(std::move(rol))
{
    setObjectName(QStringLiteral("dudiYksOzelView"));
    inner()->setSpacing(24);
    inner()->addWidget(DudiUi::baslik(QStringLiteral("YKS Hazırlık"), this));
    auto *empty = AtlasUi::label(
        QStringLiteral("Henüz kart yok."), 15, 500, AppTheme::textGray(), stateHost());
    empty->setObjectName(QStringLiteral("emptyText"));
    empty->setAlignment(Qt::AlignCenter);
    auto *grid = new DudiGrid(&DudiYksOzelView::sutunSayisi, 1.0, 24, 24, stateHost());
    grid->setObjectName(QStringLiteral("kartGrid"));
    addStates(empty, grid);

    AppShell::Config config;
    config.title = QStringLiteral("DUDI YKS Hazırlık");
    config.role = roleFromString(m_rol);
    // The button passes nullopt, which opens the dialog without an existing card.
    config.floatingActionButton
        = addButton(m_rol, QStringLiteral("Kart Ekle"), [this] { kartDuzenle(std::nullopt); });
    installShell(config, [this] { yukle(true); });
    ilkYukle();
}

// A word that userRoleFromName does not know falls back to ogrenci. This result goes only to the
// shell; the add button and the tile menu are decided from the raw word in m_rol.
UserRole DudiYksOzelView::roleFromString(const QString &rol)
{
    return userRoleFromName(rol).value_or(UserRole::ogrenci);
}

// At 599 px there are 2 columns, from 600 to 899 there are 3, and from 900 there are 4. DudiGrid
// gets a pointer to this function, so it must stay static and keep its signature.
int DudiYksOzelView::sutunSayisi(int width)
{
    if (width < 600)
        return 2;
    return width < 900 ? 3 : 4;
}

// With cached cards m_loading is cleared before showCards, which makes no tiles while isLoading()
// holds. An empty cache is treated as nothing to show and forces a fetch.
void DudiYksOzelView::ilkYukle()
{
    const QList<DudiKart> cached = DudiCacheService::getKartlar();
    if (cached.isEmpty()) {
        yukle(true);
        return;
    }
    m_loading = false;
    showCards(cached);
    if (!DudiCacheService::kartlarFresh())
        revalidate();
}

// Refreshes in the background: m_loading stays as it is and a failure is not reported, because
// there are already cards to look at.
void DudiYksOzelView::revalidate()
{
    QPointer<DudiYksOzelView> self(this);
    DudiApiService::listeCached(true).then([self](const std::optional<QList<DudiKart>> &list) {
        // A failed fetch leaves the cards on screen.
        if (self && list)
            self->showCards(*list);
    });
}

// The loading state appears only when no cards are held; otherwise the old ones stay up until the
// reply. A reply with an empty list is a valid answer and clears the grid, while a missing
// optional counts as a failure.
void DudiYksOzelView::yukle(bool force)
{
    m_loading = m_kartlar.isEmpty();
    showCards(m_kartlar);
    QPointer<DudiYksOzelView> self(this);
    DudiApiService::listeCached(force).then([self](const std::optional<QList<DudiKart>> &list) {
        if (!self)
            return;
        self->m_loading = false;
        if (list) {
            self->showCards(*list);
            return;
        }
        // A failure keeps what is shown; with nothing shown it says so.
        self->showCards(self->m_kartlar);
        // Runs after showCards, so that the failure text is the last state set and not the one for
        // an empty list.
        if (self->m_kartlar.isEmpty())
            self->showFailure(QStringLiteral("Kartlar yüklenemedi. Bağlantınızı kontrol edin."));
    });
}

// While loading, showTiles still runs, with no tiles. yukle passes m_kartlar itself, and QList
// handles that self-assignment.
void DudiYksOzelView::showCards(const QList<DudiKart> &kartlar)
{
    m_kartlar = kartlar;
    QList<QWidget *> tiles;
    if (!isLoading())
        for (const DudiKart &k : m_kartlar)
            tiles.append(tile(k));
    showTiles(tiles);
}

// Builds one card from top to bottom: icon square, title, badge slot, with a stretch at both ends
// to centre them. The handlers capture a copy of the card, since m_kartlar can be replaced while a
// tile, or a dialog opened from it, still exists.
QWidget *DudiYksOzelView::tile(const DudiKart &kart)
{
    const QColor color = QColor::fromRgba(kart.color());
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);
    column->addStretch();
    auto *square = new DecoratedBox(
        BoxDecoration{diagonalGradient({withOpacity(color, 0.22), withOpacity(color, 0.08)}), 20},
        inner);
    square->setObjectName(QStringLiteral("kartKaresi"));
    square->setFixedSize(72, 72);
    auto *sq = new QVBoxLayout(square);
    sq->setContentsMargins(0, 0, 0, 0);
    const DudiIkon ikon = kart.iconData();
    sq->addWidget(
        new IconLabel(
            {ikon.regular ? IconFont::faRegular : IconFont::faSolid, ikon.kod}, 32, color, square),
        0,
        Qt::AlignCenter);
    column->addWidget(square, 0, Qt::AlignHCenter);
    auto *title = AtlasUi::label(kart.baslik, 14, 700, AppTheme::textDark(), inner);
    title->setObjectName(QStringLiteral("kartBaslik"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);
    // Leaves room for two lines and 2 px to spare: a line spacing of 18 px gives 38 px. A longer
    // title is cut there instead of pushing the badge down.
    title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
    column->addWidget(title);
    // The slot keeps its 22 px without a badge too, so that squares and titles line up across
    // tiles.
    auto *slot = new QWidget(inner);
    slot->setFixedHeight(22);
    auto *slotRow = new QHBoxLayout(slot);
    slotRow->setContentsMargins(0, 0, 0, 0);
    if (kart.rozet != DudiRozet::yok) {
        auto *badge = AtlasUi::label(kart.rozet == DudiRozet::yeni ? QStringLiteral("Yeni")
                                                                   : QStringLiteral("Güncellendi"),
                                     11,
                                     700,
                                     QColor::fromRgba(DudiUi::kRed),
                                     slot);
        badge->setObjectName(QStringLiteral("rozet"));
        badge->setStyleSheet(QStringLiteral(
            "color: #E53935; background: #FFEBEE; border-radius: 10px; padding: 2px 10px;"));
        slotRow->addWidget(badge, 0, Qt::AlignCenter);
    }
    column->addWidget(slot);
    column->addStretch();

    HoverCard::Config config;
    config.borderRadius = 20;
    config.hoverScale = 1.025;
    config.hoverBorder = HoverCard::Border{withOpacity(color, 0.6), 1.5};
    config.onTap = [this, kart] {
        kartTikla(kart);
    };
    auto *card = new HoverCard(inner, config);
    card->setObjectName(QStringLiteral("kart:") + kart.baslik);
    card->setCursor(Qt::PointingHandCursor);
    // A role that yetkili refuses gets no button and so has no way to change or delete from the
    // tile.
    if (yetkili(m_rol)) {
        // A square icon button in the top right corner; the menu opens under
        // it on a press, so no arrow stands beside the dots.
        auto *more = new QToolButton(card);
        more->setObjectName(QStringLiteral("moreButton"));
        more->setIcon(Icons::icon(Fa::ellipsisVertical, AppTheme::textGray()));
        more->setToolTip(QStringLiteral("Düzenle"));
        more->setAccessibleName(QStringLiteral("Düzenle"));
        more->setAutoRaise(true);
        more->setFixedSize(32, 32);
        // The menu is made at the first press.
        connect(more, &QToolButton::clicked, this, [this, more, kart] {
            // The menu is looked up by object name among the button's own children. The name must
            // match the one set below, or each press would build another menu. The button owns the
            // menu, so both go with the tile.
            auto *menu = more->findChild<QMenu *>(QStringLiteral("moreMenu"), Qt::FindDirectChildrenOnly);
            if (!menu) {
                menu = new QMenu(more);
                menu->setObjectName(QStringLiteral("moreMenu"));
                menu->addAction(QStringLiteral("Düzenle"), this, [this, kart] { kartDuzenle(kart); });
                menu->addAction(QStringLiteral("Sil"), this, [this, kart] { kartSil(kart); });
            }
            // popup() returns at once; the menu's corner is put at the button's lower left, in
            // screen coordinates.
            menu->popup(more->mapToGlobal(QPoint(0, more->height())));
        });
        // The button is in no layout but lies over the card, so its place is worked out at each
        // resize: on a 200 px wide card x is 200 - 32 - 8 = 160. raise() below keeps it above the
        // card's content, where it can be pressed.
        AtlasUi::onResize(card,
                          [more, card] { more->move(card->width() - more->width() - 8, 8); });
        more->raise();
    }
    return card;
}

// The link goes first. A missing or blank link, or a launch that returns false, falls through to
// the documents page, which gets the card and the role word in one DudiKartRota. When the page's
// result comes back, the list is read again without force.
void DudiYksOzelView::kartTikla(const DudiKart &kart)
{
    const QString link = kart.link.value_or(QString()).trimmed();
    if (!link.isEmpty() && UrlLauncher::launch(link))
        return;
    QPointer<DudiYksOzelView> self(this);
    PageRoutes::push(DudiRoutes::kartDetay,
                     QVariant::fromValue(DudiKartRota{kart, m_rol}),
                     [self](const QVariant &) {
                         if (self)
                             self->yukle(false);
                     });
}

// Serves both adding (nullopt) and editing. open() returns at once and the dialog deletes itself
// on closing, so the outcome is known only through accepted; a cancelled dialog causes no reload.
void DudiYksOzelView::kartDuzenle(const std::optional<DudiKart> &mevcut)
{
    auto *dialog = new DudiKartDialog(mevcut, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { yukle(false); });
    dialog->open();
}

// Nothing is sent to the service until the dialog is accepted.
void DudiYksOzelView::kartSil(const DudiKart &kart)
{
    auto *dialog
        = new ConfirmDialog(QStringLiteral("Kart silinsin mi?"),
                            QStringLiteral("\"%1\" kartı listeden kaldırılacak.").arg(kart.baslik),
                            QStringLiteral("Sil"),
                            this,
                            QStringLiteral("Vazgeç"),
                            QColor::fromRgba(DudiUi::kRed));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, kart] {
        QPointer<DudiYksOzelView> self(this);
        // The title is copied into the callback because the dialog, and with it the handler's copy
        // of the card, may be gone when the reply arrives. The messages appear even if the view
        // has been closed; just the reload needs it. After a failure the list is left alone.
        DudiApiService::sil(kart.id).then([self, title = kart.baslik](bool ok) {
            if (!ok) {
                DudiUi::error(QStringLiteral("Hata"), QStringLiteral("Silinemedi"));
                return;
            }
            DudiUi::snackbar(QStringLiteral("Silindi"),
                             QStringLiteral("\"%1\" kaldırıldı").arg(title));
            if (self)
                self->yukle(false);
        });
    });
    dialog->open();
}

// The action runs long after this call, so it holds its own copies of the handler and the role
// word. Whether a handler was given is tested at the click. The word matters only for the pushed
// page, whose route reads it as a QString.
QList<DudiMenuItem> DudiMenu::items(std::function<void()> inlineHandler, const QString &rol)
{
    auto action = [inlineHandler = std::move(inlineHandler), rol] {
        if (inlineHandler)
            inlineHandler();
        else
            PageRoutes::push(DudiRoutes::yksOzel, rol);
    };
    return {{Fa::graduationCap,
             QStringLiteral("YKS Özel"),
             QColor::fromRgba(DudiUi::kRed),
             std::move(action)}};
}

QWidget *DudiMenu::expansionTile(std::function<void()> beforeTap,
                                 std::function<void()> inlineHandler,
                                 QWidget *parent)
{
    auto *group = new QWidget(parent);
    group->setObjectName(QStringLiteral("dudiExpansionTile"));
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QToolButton(group);
    header->setObjectName(QStringLiteral("dudiHeader"));
    header->setText(QStringLiteral("Dudi"));
    header->setIcon(Icons::icon(Fa::bookBookmark, AppTheme::textBody()));
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setAutoRaise(true);
    header->setCheckable(true);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(header);
    auto *children = new QWidget(group);
    auto *list = new QVBoxLayout(children);
    list->setContentsMargins(24, 0, 0, 0);
    for (const DudiMenuItem &item : items(std::move(inlineHandler), QStringLiteral("ogretmen"))) {
        auto *entry = new QToolButton(children);
        entry->setText(item.label);
        entry->setIcon(Icons::icon(item.icon, item.color));
        entry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        entry->setAutoRaise(true);
        // The item list ends with the loop while clicks come later, so the entry keeps copies of
        // both functions. An empty beforeTap is allowed.
        QObject::connect(entry, &QToolButton::clicked, entry, [beforeTap, action = item.action] {
            if (beforeTap)
                beforeTap();
            action();
        });
        list->addWidget(entry);
    }
    // Starts hidden to match the unchecked header; from then on toggled passes the checked state
    // to setVisible, which keeps the two in step.
    children->hide();
    QObject::connect(header, &QToolButton::toggled, children, &QWidget::setVisible);
    column->addWidget(children);
    return group;
}
