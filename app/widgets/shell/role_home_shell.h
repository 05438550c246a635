#pragma once

#include "core/user_role.h"
#include "home_page_table.h"
#include "widgets/drawer_host.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CustomBottomNav;
class DrawerLayer;
class HomeTabState;
class QStackedWidget;
class RxSignal;
class ShellNavigator;
class ShellNavigatorController;

// The home of a role, laid out by window width. From 600 px the wide
// layout: sidebar, top bar and a shell navigator showing the selected page,
// with an overlay (the notification panel) over them. Below 600 the narrow
// layout: the bottom bar's pages in a stack with page headers, the bottom
// bar and two drawers. Crossing 600 px moves the page shown into the other
// layout, as it is and with the dialogs open over it; a switch that would
// delete a part with a dialog open waits until the dialog closes. The
// selected page is the tab state's index; back requests (Alt+Left, the
// mouse's back button) pop the shell, return to the first page, and there
// ask before leaving the application; closing the window the home stands in
// asks the same question.
class RoleHomeShell : public QWidget, public DrawerHost
{
    Q_OBJECT
public:
    using CloseAction = std::function<void()>;

    // One position of the narrow layout's stack: the page index and the
    // title of the header put above it (none when the page has its own).
    struct NarrowPage
    {
        int index = 0;
        QString header;
    };

    struct Config
    {
        UserRole role = UserRole::danisman;
        HomeTabState *tabs = nullptr; // outlives the home
        HomePageTable pages;
        QList<NarrowPage> narrowPages;
        // Narrow layout: an index without a stack slot shows this table's
        // page under a header with its title, in a stack slot of its own.
        // None: the page of `pages`.
        std::optional<HomePageTable> narrowExtra;
        std::function<QWidget *(bool expanded)> sidebar;
        std::function<QWidget *(std::shared_ptr<ShellNavigatorController>)> topBar;
        // Laid over the wide layout; `host` is the layout it covers.
        std::function<QWidget *(QWidget *host)> overlay;
        // Run each time the wide layout is built.
        std::function<void()> onWideLayout;
        std::function<QWidget *(CloseAction close)> startDrawer;
        std::function<QWidget *(CloseAction close)> endDrawer;
        // After "Evet, Çık"; the default closes the window without asking again.
        std::function<void()> onExit;
        // The tab a bottom-bar slot selects; empty: the slot itself.
        std::function<int(int slot)> narrowSlotTab;
    };

    enum class Layout { none, wide, narrow };

    explicit RoleHomeShell(Config config, QWidget *parent = nullptr);
    ~RoleHomeShell() override;

    // A home opened with nobody signed in leads to the login (a route
    // argument names nobody); logs why under `logTag`.
    static void
    requireSignIn(QWidget *home, bool signedIn, const QString &loginRoute, const QString &logTag);

    Layout layout() const
    {
        ensureBuilt();
        return m_layout;
    }
    const HomePageTable &pages() const { return m_config.pages; }
    HomeTabState *tabs() const { return m_config.tabs; }
    const std::shared_ptr<ShellNavigatorController> &shellController() const
    {
        ensureBuilt();
        return m_shell;
    }
    ShellNavigator *shellNavigator() const;
    QWidget *sidebar() const
    {
        ensureBuilt();
        return m_sidebar;
    }
    QWidget *topBar() const
    {
        ensureBuilt();
        return m_topBar;
    }
    QWidget *overlay() const
    {
        ensureBuilt();
        return m_overlay;
    }
    CustomBottomNav *bottomNav() const;
    QStackedWidget *narrowStack() const;
    // The page shown: the shell's root page, or the stack's current page.
    QWidget *currentPage() const;
    // The open drawer's panel; nullptr while none is open.
    QWidget *openDrawerPanel() const;
    void closeDrawer();

    // The back handling; the exit dialog opens when nothing else is left.
    void requestBack();
    // Builds the selected page again (its inputs changed).
    void rebuildCurrentPage();
    // Builds the current page anew when `change` fires while it is one of
    // `indices`; kept pages of `indices` are built anew on their next visit.
    void rebuildOn(const RxSignal *change, QList<int> indices);
    // Kept pages of `indices` not shown go; the one shown goes when left.
    void dropKept(const QList<int> &indices);
    // The narrow stack slot that shows `index`: the slot of that number (the
    // narrow layout numbers its own tabs), else a slot holding the page of
    // that index; -1 when the index has a page of its own there.
    int narrowSlot(int index) const;
    // The current index as the layout `to` numbers the same page: the narrow
    // bar counts its slots, which may hold pages of other wide indices. An
    // index chosen before the first layout is the wide layout's number.
    int indexAcross(Layout to) const;

    bool hasDrawer(Side side) const override;
    void openDrawer(Side side) override;
    // The wide layout's top bar heads every page; the narrow layout heads the
    // pages of the slots it frames under a page header.
    bool headsPage(const QWidget *widget) const override;

Q_SIGNALS:
    void exitRequested();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The first show paints the frame (sidebar and top bar areas) at once and
    // builds the layout right after that frame; asking for a part builds it.
    void ensureBuilt() const;
    void buildPending();
    void applyLayout();
    void buildWide();
    void buildNarrow();
    void clearLayout();
    // The page of `index` from `table`: a page carried over from the other
    // layout when it was built for that index from the same entry, else new
    // (made in `in` when given, where it will stand, else in the home).
    QWidget *buildPage(const HomePageTable &table, int index, QWidget *in = nullptr);
    // Takes the shown page out of the layout being left, keeping it alive.
    void carryCurrentPage();
    // Shows the carried pages the new layout took; the others stay hidden
    // until a layout or an index wants them, or the index moves away.
    void settleCarried();
    void dropCarried(int keepIndex);
    // A window (dialog, sheet) open over a part of the layout that a switch
    // would delete; the switch waits until it closes.
    QWidget *windowBlockingSwitch() const;
    void switchUnblocked();
    void indexChanged();
    // The narrow layout's index of the page the wide layout numbers
    // `wideIndex`: the slot holding that page, else the index itself.
    int narrowIndexOf(int wideIndex) const;
    // Shows `index` in the narrow stack (building the extra slot when needed).
    void showNarrow(int index);
    const HomePageTable &narrowTable() const;
    QWidget *framedNarrow(QWidget *page, const QString &header);
    // The page of `index` for the layout: kept from an earlier visit
    // (refreshed), or built (in `in`, see buildPage) and kept when its table
    // says so.
    QWidget *pageFor(const HomePageTable &table, int index, bool narrow, QWidget *in = nullptr);
    bool isKept(const QWidget *slot) const;
    void askToLeave();
    void watchWindow();

    Config m_config;
    QList<int> m_slotPages; // the wide page of each narrow bar slot
    std::shared_ptr<ShellNavigatorController> m_shell;
    Layout m_layout = Layout::none;
    bool m_expanded = false;
    QWidget *m_content = nullptr;
    QPointer<QWidget> m_sidebar;
    QPointer<QWidget> m_topBar;
    QPointer<QWidget> m_overlay;
    QPointer<ShellNavigator> m_navigator;
    QPointer<QStackedWidget> m_stack;
    QPointer<QWidget> m_narrowExtra; // the slot of narrowExtra's page
    // Kept pages by index: the widget placed in the layout (the framed page
    // in the narrow stack) and the page itself.
    struct Kept
    {
        QPointer<QWidget> slot;
        QPointer<QWidget> page;
        bool narrow = false;
    };
    QHash<int, Kept> m_kept;
    QPointer<CustomBottomNav> m_bottomNav;
    QPointer<DrawerLayer> m_drawer;
    QPointer<QWidget> m_exitDialog;
    QPointer<QWidget> m_window; // the window whose closing asks first
    struct CarriedPage
    {
        QPointer<QWidget> page;
        int index = -1; // the index it was built for
        QString key;    // the key of the entry that built it
    };
    QList<CarriedPage> m_carried;
    QList<QPointer<QWidget>> m_placed; // carried pages put into the new layout
    QPointer<QWidget> m_carriedFocus;
    QPointer<QWidget> m_switchBlocker;
    bool m_leaving = false;
    bool m_renumbering = false;
    bool m_buildPending = false;
    bool m_buildQueued = false;
};
