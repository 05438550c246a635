#pragma once

#include "core/rx.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The selected page of a role home and its notification panel flag. Any
// part of the home (bottom bar, sidebar, top bar, drawers, shortcuts) and
// pages of other modules switch the page through these operations.
class HomeTabState
{
public:
    struct Rules
    {
        // Indices below this switch in place on narrow windows (the bottom bar).
        int narrowTabs = 5;
        // changeTab accepts 0..maxTab, changeTabDesktop 0..maxDesktopTab.
        int maxTab = 0;
        int maxDesktopTab = 99;
        // Whole-window routes changeTab pushes for indices from narrowTabs up.
        QHash<int, QString> routes;
        // The academy management page akademiAc selects (-1: none).
        int akademiTab = -1;
    };

    explicit HomeTabState(Rules rules);
    virtual ~HomeTabState();
    HomeTabState(const HomeTabState &) = delete;
    HomeTabState &operator=(const HomeTabState &) = delete;

    Rx<int> currentIndex{0};
    Rx<bool> isNotificationsPanelOpen{false};

    const Rules &rules() const { return m_rules; }

    // The switch every part of the home calls. In the narrow layout, beyond
    // the bottom bar's pages (unless forced) it also pushes the index's own
    // route over the whole window; in the wide layout it is changeTabDesktop.
    // With no home laid out, `index` is the wide layout's number.
    void changeTab(int index, bool forceIndex = false);
    // Selects the page the wide layout numbers `page` (only sets the index):
    // in the narrow layout, the index that layout gives the page.
    void changeTabDesktop(int page);
    // The index the current index's numbering gives the page the wide layout
    // numbers `page`.
    int indexOfPage(int page) const;
    // The page the wide layout numbers as the current index: the index
    // counts the narrow bar's slots while a narrow layout holds it, and
    // after its home went until another index is chosen. Chosen with no
    // home laying out the tabs, an index is the wide layout's number.
    int currentPage() const;
    // The slot of `slotPages` (the wide page each narrow bar slot holds)
    // holding `page`, else `page` itself.
    static int slotOf(const QList<int> &slotPages, int page);
    // The home laying out these tabs tells its layout and, for the narrow
    // one, the wide page each bar slot holds (none: slot n holds page n);
    // when it goes, the narrow rules apply again.
    void setWideLayout(const void *home, bool wide, QList<int> slotPages = {});
    void homeGone(const void *home);
    bool isWideLayout() const { return m_wide; }
    void closeNotificationsPanel();
    void toggleNotificationsPanel();
    // After signing out: the first page, panel closed.
    void resetTabs();

    // How the academy page opens: the content type asked for ("video",
    // "pdf" or none) and whether its form opens at once.
    std::optional<QString> akademiTip;
    bool akademiAutoOpen = false;
    // Raised by every opening, so that each one builds a fresh academy page.
    Rx<int> akademiSayaci{0};
    void akademiAc(const std::optional<QString> &tip = std::nullopt, bool autoOpen = false);

private:
    Rules m_rules;
    const void *m_layoutHome = nullptr;
    bool m_wide = false;
    QList<int> m_slotPages;
    // currentIndex counts the slots of m_slotPages.
    bool m_slotNumbered = false;
};
