#include "role_home_shell.h"

#include "page_back_handler.h"

#include "core/controller.h"
#include "core/home/home_tab_state.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/rx.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "drawer_layer.h"
#include "role_sidebar.h"
#include "shell_navigator.h"
#include "theme/app_theme.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/mobile_page_header.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Marks a narrow stack slot that frames its page under a header.
constexpr char kFramedSlot[] = "homeFramedSlot";
// The entries of the narrow layout's bottom bar.
constexpr int kBarSlots = 5;

// The page of a narrow stack slot: the slot, or the page its frame holds.
QWidget *pageOfSlot(QWidget *slot)
{
    if (!slot || !slot->property(kFramedSlot).toBool())
        return slot;
    QLayoutItem *item = slot->layout()->itemAt(1);
    return item ? item->widget() : nullptr;
}

// Whether `w` is `root` or one of its children, windows of their own included.
bool heldBy(const QWidget *root, const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w == root)
            return true;
    }
    return false;
}

// A shown window (dialog, sheet, file chooser) among the children of `root`.
QWidget *openWindowUnder(const QWidget *root, const QWidget *except = nullptr)
{
    if (!root)
        return nullptr;
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (w->isWindow() && w->isVisible() && !(except && heldBy(except, w)))
            return w;
    }
    return nullptr;
}
} // namespace

RoleHomeShell::RoleHomeShell(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_shell(makeController<ShellNavigatorController>())
{
    Q_ASSERT(m_config.tabs);
    for (const NarrowPage &position : std::as_const(m_config.narrowPages))
        m_slotPages.append(position.index);
    setObjectName(QStringLiteral("roleHomeShell"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_config.tabs->currentIndex.subscribe(this, [this] { indexChanged(); });
    auto *back = new QShortcut(QKeySequence::Back, this);
    back->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, this, &RoleHomeShell::requestBack);
    // The layout is built once the home is shown in its window, whose width
    // decides it; built earlier it would be built twice.
}

RoleHomeShell::~RoleHomeShell()
{
    // The shell navigator detaches from the controller before it goes.
    clearLayout();
    m_config.tabs->homeGone(this);
}

void RoleHomeShell::requireSignIn(QWidget *home,
                                  bool signedIn,
                                  const QString &loginRoute,
                                  const QString &logTag)
{
    if (signedIn)
        return;
    NvLogger::tag(logTag).warn(QStringLiteral("Oturum yok, giriş sayfasına dönülüyor"));
    QTimer::singleShot(0, home, [loginRoute] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->replaceAll(loginRoute);
    });
}

ShellNavigator *RoleHomeShell::shellNavigator() const
{
    ensureBuilt();
    return m_navigator;
}

CustomBottomNav *RoleHomeShell::bottomNav() const
{
    ensureBuilt();
    return m_bottomNav;
}

QStackedWidget *RoleHomeShell::narrowStack() const
{
    ensureBuilt();
    return m_stack;
}

void RoleHomeShell::ensureBuilt() const
{
    if (m_buildPending)
        const_cast<RoleHomeShell *>(this)->buildPending();
}

void RoleHomeShell::buildPending()
{
    if (!m_buildPending)
        return;
    m_buildPending = false;
    applyLayout();
}

QWidget *RoleHomeShell::currentPage() const
{
    ensureBuilt();
    if (m_layout == Layout::wide && m_navigator)
        return m_navigator->rootChild();
    if (m_layout == Layout::narrow && m_stack)
        return m_stack->currentWidget();
    return nullptr;
}

QWidget *RoleHomeShell::openDrawerPanel() const
{
    return m_drawer ? m_drawer->panel() : nullptr;
}

void RoleHomeShell::closeDrawer()
{
    if (m_drawer)
        m_drawer->dismiss();
    m_drawer = nullptr;
}

int RoleHomeShell::narrowSlot(int index) const
{
    const auto inRange = [this](int slot) { return slot >= 0 && slot < m_config.narrowPages.size(); };
    if (inRange(index))
        return index;
    const int slot = narrowIndexOf(index);
    return inRange(slot) ? slot : -1;
}

int RoleHomeShell::narrowIndexOf(int wideIndex) const
{
    return HomeTabState::slotOf(m_slotPages, wideIndex);
}

const HomePageTable &RoleHomeShell::narrowTable() const
{
    return m_config.narrowExtra ? *m_config.narrowExtra : m_config.pages;
}

int RoleHomeShell::indexAcross(Layout to) const
{
    if (m_layout == to)
        return m_config.tabs->currentIndex();
    // The tabs know how their index counts: as the layout holding it, or as
    // the wide layout when it was chosen with no layout (before the first).
    const int page = m_config.tabs->currentPage();
    return to == Layout::narrow ? narrowIndexOf(page) : page;
}

bool RoleHomeShell::hasDrawer(Side side) const
{
    ensureBuilt();
    if (m_layout != Layout::narrow)
        return false;
    return side == Side::start ? bool(m_config.startDrawer) : bool(m_config.endDrawer);
}

bool RoleHomeShell::headsPage(const QWidget *widget) const
{
    if (m_layout == Layout::wide)
        return m_topBar != nullptr;
    for (const QWidget *w = widget; w && w != this; w = w->parentWidget()) {
        if (w->property(kFramedSlot).toBool())
            return true;
    }
    return false;
}

void RoleHomeShell::openDrawer(Side side)
{
    if (!hasDrawer(side))
        return;
    closeDrawer();
    const CloseAction close = [guard = QPointer<RoleHomeShell>(this)] {
        if (guard)
            guard->closeDrawer();
    };
    QWidget *panel = side == Side::start ? m_config.startDrawer(close) : m_config.endDrawer(close);
    m_drawer = new DrawerLayer(this, panel, side == Side::end);
}

void RoleHomeShell::requestBack()
{
    ensureBuilt();
    if (m_drawer) {
        closeDrawer();
        return;
    }
    if (m_shell->canPop()) {
        m_shell->pop();
        return;
    }
    if (QWidget *page = currentPage()) {
        auto *own = dynamic_cast<PageBackHandler *>(page);
        if (!own) {
            const QList<QWidget *> inner = page->findChildren<QWidget *>();
            for (QWidget *w : inner) {
                if ((own = dynamic_cast<PageBackHandler *>(w)))
                    break;
            }
        }
        if (own && own->geriGit())
            return;
    }
    if (m_config.tabs->currentIndex() != 0) {
        m_config.tabs->currentIndex = 0;
        return;
    }
    askToLeave();
}

void RoleHomeShell::askToLeave()
{
    if (m_exitDialog)
        return;
    auto *dialog
        = new ConfirmDialog(QStringLiteral("Çıkış"),
                            QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"),
                            QStringLiteral("Evet, Çık"),
                            this,
                            QStringLiteral("Hayır"),
                            QColor::fromRgba(AppTheme::kOrange));
    dialog->setObjectName(QStringLiteral("exitDialog"));
    dialog->setTitleIcon(Fa::rightFromBracket, QColor::fromRgba(AppTheme::kOrange));
    dialog->setMinimumWidth(340);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_exitDialog = dialog;
    connect(dialog, &QDialog::accepted, this, [this] {
        m_leaving = true;
        Q_EMIT exitRequested();
        if (m_config.onExit)
            m_config.onExit();
        else
            window()->close();
    });
    dialog->open();
}

void RoleHomeShell::rebuildOn(const RxSignal *change, QList<int> indices)
{
    connect(change, &RxSignal::changed, this, [this, indices = std::move(indices)] {
        dropKept(indices);
        if (indices.contains(m_config.tabs->currentIndex()))
            rebuildCurrentPage();
    });
}

void RoleHomeShell::rebuildCurrentPage()
{
    ensureBuilt();
    const int index = m_config.tabs->currentIndex();
    dropKept({index});
    if (m_layout == Layout::wide && m_navigator) {
        m_navigator->setRootChild(pageFor(m_config.pages, index, false));
    } else if (m_layout == Layout::narrow && m_narrowExtra) {
        showNarrow(index);
    }
    settleCarried();
}

void RoleHomeShell::dropKept(const QList<int> &indices)
{
    const QWidget *shown = m_layout == Layout::wide && m_navigator ? m_navigator->rootChild()
                           : m_stack                               ? m_stack->currentWidget()
                                                                   : nullptr;
    for (int index : indices) {
        const Kept kept = m_kept.take(index);
        if (!kept.slot || kept.slot == shown)
            continue;
        if (m_stack)
            m_stack->removeWidget(kept.slot);
        kept.slot->hide();
        kept.slot->deleteLater();
    }
}

QWidget *RoleHomeShell::pageFor(const HomePageTable &table, int index, bool narrow, QWidget *in)
{
    const auto found = m_kept.constFind(index);
    if (found != m_kept.cend() && found->slot && found->page && found->narrow == narrow) {
        // Shown again from its top, as a new page would be.
        QList<QAbstractScrollArea *> areas = found->page->findChildren<QAbstractScrollArea *>();
        if (auto *own = qobject_cast<QAbstractScrollArea *>(found->page))
            areas.append(own);
        for (QAbstractScrollArea *area : areas)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
        table.refresh(index, found->page);
        return found->slot;
    }
    QWidget *page = buildPage(table, index, in);
    QWidget *slot = narrow ? framedNarrow(page, table.titleFor(index)) : page;
    if (table.keeps(index))
        m_kept.insert(index, {slot, page, narrow});
    return slot;
}

bool RoleHomeShell::isKept(const QWidget *slot) const
{
    return slot && std::any_of(m_kept.cbegin(), m_kept.cend(), [slot](const Kept &kept) {
               return kept.slot == slot;
           });
}

bool RoleHomeShell::event(QEvent *event)
{
    if (event->type() == QEvent::Show && m_layout == Layout::none && !m_buildPending) {
        // Shown for the first time: this frame paints the outline, the
        // layout follows once it is on screen (or soon, if it never paints).
        m_buildPending = true;
        QTimer::singleShot(50, this, &RoleHomeShell::buildPending);
        watchWindow();
    } else if ((event->type() == QEvent::ParentChange && isVisible())
               || event->type() == QEvent::Show) {
        ensureBuilt();
        applyLayout();
        watchWindow();
    }
    return QWidget::event(event);
}

void RoleHomeShell::watchWindow()
{
    QWidget *top = window();
    if (top == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    m_window->installEventFilter(this);
}

bool RoleHomeShell::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the window leaves the application: ask first, as back does on
    // the first page. "Evet, Çık" closes it for real.
    if (watched == m_window && event->type() == QEvent::Close && !m_leaving) {
        event->ignore();
        askToLeave();
        return true;
    }
    if (watched == m_switchBlocker && event->type() == QEvent::Hide)
        switchUnblocked();
    return QWidget::eventFilter(watched, event);
}

void RoleHomeShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible() && !m_buildPending)
        applyLayout();
}

void RoleHomeShell::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton) {
        requestBack();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void RoleHomeShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const AppColors &colors = AppTheme::colors();
    painter.fillRect(rect(), colors.background);
    if (!m_buildPending)
        return;
    // The outline of the layout to come: sidebar and top bar, or bottom bar.
    const int width = AppBreakpoints::windowWidth(this);
    if (AppBreakpoints::useShellLayout(width)) {
        const int side = AppBreakpoints::isDesktop(width) ? RoleSidebar::kExpandedWidth
                                                          : RoleSidebar::kCollapsedWidth;
        painter.fillRect(QRect(0, 0, side, height()), colors.sidebar);
        painter.fillRect(QRect(side, 0, 1, height()), colors.divider);
        painter.fillRect(QRect(side + 1, 0, this->width() - side - 1, 68), colors.topBar);
        painter.fillRect(QRect(side + 1, 68, this->width() - side - 1, 1), colors.topBarBorder);
    } else {
        painter.fillRect(QRect(0, height() - 64, this->width(), 64), colors.navBar);
    }
    if (!m_buildQueued) {
        m_buildQueued = true;
        QTimer::singleShot(0, this, &RoleHomeShell::buildPending);
    }
}

void RoleHomeShell::applyLayout()
{
    const int width = AppBreakpoints::windowWidth(this);
    const Layout wanted = AppBreakpoints::useShellLayout(width) ? Layout::wide : Layout::narrow;
    const bool expanded = AppBreakpoints::isDesktop(width);
    if (wanted == m_layout && (wanted == Layout::narrow || expanded == m_expanded))
        return;
    if (wanted == m_layout) {
        // Only the sidebar follows the desktop width.
        m_expanded = expanded;
        if (m_sidebar && m_config.sidebar) {
            QWidget *next = m_config.sidebar(expanded);
            const int before = m_sidebar->width();
            delete m_sidebar->parentWidget()->layout()->replaceWidget(m_sidebar, next);
            delete m_sidebar.data();
            m_sidebar = next;
            if (auto *sidebar = qobject_cast<RoleSidebar *>(next))
                sidebar->animateFrom(before);
        }
        return;
    }
    if (m_switchBlocker)
        return;
    if (QWidget *blocker = windowBlockingSwitch()) {
        // Deleting its parent would lose what it holds, or pull the widgets
        // from under its event loop: the old layout stays until it closes.
        m_switchBlocker = blocker;
        blocker->installEventFilter(this);
        connect(blocker, &QObject::destroyed, this, &RoleHomeShell::switchUnblocked);
        return;
    }
    const int across = indexAcross(wanted);
    carryCurrentPage();
    clearLayout();
    m_layout = wanted;
    m_expanded = expanded;
    // In the narrow layout the tabs' switch by page (the drawer's rows, the
    // pages' links) selects the slot holding that page.
    m_config.tabs->setWideLayout(this, wanted == Layout::wide, m_slotPages);
    if (across != m_config.tabs->currentIndex()) {
        // The page stays: only its number changes, so nothing is rebuilt.
        const QScopedValueRollback renumbering(m_renumbering, true);
        m_config.tabs->currentIndex = across;
    }
    if (wanted == Layout::wide)
        buildWide();
    else
        buildNarrow();
    settleCarried();
}

QWidget *RoleHomeShell::windowBlockingSwitch() const
{
    // Pages pushed over the root close with the wide layout.
    QWidget *kept = nullptr;
    if (m_layout == Layout::wide && m_navigator) {
        kept = m_navigator->rootChild();
    } else if (m_layout == Layout::narrow && m_stack) {
        kept = pageOfSlot(m_stack->currentWidget());
    }
    if (QWidget *w = openWindowUnder(m_content, kept))
        return w;
    return m_drawer ? openWindowUnder(m_drawer) : nullptr;
}

void RoleHomeShell::switchUnblocked()
{
    // The layout switch that waited for the window runs now.
    if (m_switchBlocker) {
        m_switchBlocker->removeEventFilter(this);
        disconnect(m_switchBlocker, &QObject::destroyed, this, &RoleHomeShell::switchUnblocked);
    }
    m_switchBlocker = nullptr;
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !m_buildPending)
            applyLayout();
    });
}

void RoleHomeShell::carryCurrentPage()
{
    // The narrow layout has no nested navigator: the pages pushed over the
    // root close as back closes them, their openers get no result.
    if (m_layout == Layout::wide && m_navigator)
        m_shell->popUntilRoot();
    const int index = m_config.tabs->currentIndex();
    CarriedPage carried;
    if (m_layout == Layout::wide && m_navigator) {
        carried = {m_navigator->rootChild(), index, m_config.pages.at(index).key};
    } else if (m_layout == Layout::narrow && m_stack) {
        QWidget *slot = m_stack->currentWidget();
        const int position = m_stack->currentIndex();
        if (slot && slot == m_narrowExtra) {
            carried = {pageOfSlot(slot), index, narrowTable().at(index).key};
        } else if (position >= 0 && position < m_config.narrowPages.size()) {
            const int built = m_config.narrowPages.at(position).index;
            carried = {pageOfSlot(slot), built, m_config.pages.at(built).key};
        }
    }
    if (!carried.page)
        return;
    QWidget *focus = QApplication::focusWidget();
    m_carriedFocus = focus && carried.page->isAncestorOf(focus) ? focus : nullptr;
    // Out of the layout that goes; hidden until the new one places it.
    carried.page->setParent(this);
    m_carried.append(carried);
}

QWidget *RoleHomeShell::buildPage(const HomePageTable &table, int index, QWidget *in)
{
    const QString &key = table.at(index).key;
    for (qsizetype i = 0; i < m_carried.size(); ++i) {
        const CarriedPage &carried = m_carried.at(i);
        if (carried.page && carried.index == index && carried.key == key) {
            QWidget *page = carried.page;
            m_carried.removeAt(i);
            m_placed.append(page);
            return page;
        }
    }
    return table.build(index, in ? in : this);
}

void RoleHomeShell::settleCarried()
{
    for (const QPointer<QWidget> &page : std::as_const(m_placed)) {
        // A stack slot of its own is shown by the stack when current.
        if (page && page->parentWidget() != m_stack)
            page->show();
    }
    m_placed.clear();
    // The new layout shows its parts once it gets to them; the field that
    // had the keyboard takes it back then.
    if (QWidget *focus = m_carriedFocus) {
        QTimer::singleShot(0, focus, [focus] {
            if (focus->isVisible())
                focus->setFocus(Qt::OtherFocusReason);
        });
    }
    m_carriedFocus = nullptr;
}

void RoleHomeShell::dropCarried(int keepIndex)
{
    m_carried.removeIf([keepIndex](const CarriedPage &carried) {
        if (!carried.page)
            return true;
        // A page with a window still open over it waits for a layout that shows it.
        if (carried.index == keepIndex || openWindowUnder(carried.page))
            return false;
        carried.page->deleteLater();
        return true;
    });
}

void RoleHomeShell::clearLayout()
{
    closeDrawer();
    delete m_content;
    m_content = nullptr;
}

void RoleHomeShell::buildWide()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("homeWideLayout"));
    static_cast<QVBoxLayout *>(QWidget::layout())->addWidget(m_content);
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (m_config.sidebar) {
        m_sidebar = m_config.sidebar(m_expanded);
        row->addWidget(m_sidebar);
    }
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_config.topBar) {
        m_topBar = m_config.topBar(m_shell);
        column->addWidget(m_topBar);
    }
    const int index = m_config.tabs->currentIndex();
    m_navigator = new ShellNavigator(
        m_shell, m_config.pages.titleFor(index), pageFor(m_config.pages, index, false));
    column->addWidget(m_navigator, 1);
    row->addLayout(column, 1);
    if (m_config.overlay)
        m_overlay = m_config.overlay(m_content);
    if (m_config.onWideLayout)
        m_config.onWideLayout();
}

void RoleHomeShell::buildNarrow()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("homeNarrowLayout"));
    static_cast<QVBoxLayout *>(QWidget::layout())->addWidget(m_content);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_stack = new QStackedWidget(m_content);
    m_stack->setObjectName(QStringLiteral("homeNarrowStack"));
    for (const NarrowPage &position : std::as_const(m_config.narrowPages)) {
        QWidget *page = buildPage(m_config.pages, position.index);
        m_stack->addWidget(position.header.isEmpty() ? page : framedNarrow(page, position.header));
    }
    column->addWidget(m_stack, 1);
    const int position = qMax(0, narrowSlot(m_config.tabs->currentIndex()));
    m_bottomNav = new CustomBottomNav(m_config.role, position, m_content);
    connect(m_bottomNav, &CustomBottomNav::tapped, this, [this](int slot) {
        m_config.tabs->changeTab(m_config.narrowSlotTab ? m_config.narrowSlotTab(slot) : slot);
    });
    column->addWidget(m_bottomNav);
    showNarrow(m_config.tabs->currentIndex());
}

QWidget *RoleHomeShell::framedNarrow(QWidget *page, const QString &header)
{
    auto *framed = new QWidget;
    framed->setObjectName(page->objectName() + QStringLiteral("Framed"));
    auto *box = new QVBoxLayout(framed);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(new MobilePageHeader(header, m_config.role, this));
    box->addWidget(page, 1);
    framed->setProperty(kFramedSlot, true);
    return framed;
}

void RoleHomeShell::showNarrow(int index)
{
    if (!m_stack)
        return;
    if (m_narrowExtra && !isKept(m_narrowExtra)) {
        // The page shown before may hold the control whose click led here.
        m_stack->removeWidget(m_narrowExtra);
        m_narrowExtra->hide();
        m_narrowExtra->deleteLater();
    }
    m_narrowExtra = nullptr;
    if (const int slot = narrowSlot(index); slot >= 0) {
        m_stack->setCurrentIndex(slot);
        m_bottomNav->setCurrentIndex(slot);
        return;
    }
    // A page without a slot is still the page of its index, under a header.
    m_narrowExtra = pageFor(narrowTable(), index, true);
    if (m_stack->indexOf(m_narrowExtra) < 0)
        m_stack->addWidget(m_narrowExtra);
    m_stack->setCurrentWidget(m_narrowExtra);
    // The bar marks the index itself: a page without an entry marks none.
    if (index >= 0 && index < kBarSlots)
        m_bottomNav->setCurrentIndex(index);
    else
        m_bottomNav->clearCurrent();
}

void RoleHomeShell::indexChanged()
{
    if (m_renumbering)
        return;
    const int index = m_config.tabs->currentIndex();
    m_shell->resetToRoot(m_config.pages.titleFor(index));
    dropCarried(index);
    if (m_layout == Layout::wide && m_navigator) {
        // Made where it will stand, beside the page it replaces: moved there
        // later, its whole tree would be styled again.
        const QWidget *shown = m_navigator->rootChild();
        QWidget *in = shown ? shown->parentWidget() : nullptr;
        QWidget *before = m_navigator->swapRootChild(pageFor(m_config.pages, index, false, in));
        if (isKept(before))
            before->hide();
        else
            delete before;
    } else if (m_layout == Layout::narrow && m_stack) {
        showNarrow(index);
    }
    settleCarried();
}
