#pragma once

#include "core/rx.h"

#include <QHash>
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
    void changeTab(int index, bool forceIndex = false);
    // Selects the page the wide layout numbers `page` (only sets the index):
    // in the narrow layout, the index that layout gives the page.
    void changeTabDesktop(int page);
    // The index the layout shown gives the page the wide layout numbers `page`.
    int indexOfPage(int page) const;
    // The home laying out these tabs tells its layout and, for the narrow
    // one, how it numbers the wide layout's pages (none: as they are); when
    // it goes, the narrow rules apply again.
    void setWideLayout(const void *home, bool wide, std::function<int(int page)> narrowIndexOf = {});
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
    std::function<int(int)> m_narrowIndexOf;
};
