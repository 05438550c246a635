#include "home_tab_state.h"

#include "core/navigation/app_navigator.h"

HomeTabState::HomeTabState(Rules rules)
    : m_rules(std::move(rules))
{}

HomeTabState::~HomeTabState() = default;

void HomeTabState::changeTab(int index, bool forceIndex)
{
    if (m_wide) {
        changeTabDesktop(index);
        return;
    }
    if (index < 0 || index > m_rules.maxTab)
        return;
    closeNotificationsPanel();
    currentIndex = index;
    if (forceIndex || index < m_rules.narrowTabs)
        return;
    const QString route = m_rules.routes.value(index);
    if (route.isEmpty())
        return;
    if (AppNavigator *navigator = AppNavigator::active())
        navigator->push(route);
}

void HomeTabState::changeTabDesktop(int page)
{
    if (page < 0 || page > m_rules.maxDesktopTab)
        return;
    currentIndex = indexOfPage(page);
    closeNotificationsPanel();
}

int HomeTabState::indexOfPage(int page) const
{
    return !m_wide && m_narrowIndexOf ? m_narrowIndexOf(page) : page;
}

void HomeTabState::setWideLayout(const void *home, bool wide, std::function<int(int)> narrowIndexOf)
{
    m_layoutHome = home;
    m_wide = wide;
    m_narrowIndexOf = std::move(narrowIndexOf);
}

void HomeTabState::homeGone(const void *home)
{
    if (m_layoutHome != home)
        return;
    m_layoutHome = nullptr;
    m_wide = false;
    m_narrowIndexOf = nullptr;
}

void HomeTabState::closeNotificationsPanel()
{
    isNotificationsPanelOpen = false;
}

void HomeTabState::toggleNotificationsPanel()
{
    isNotificationsPanelOpen = !isNotificationsPanelOpen();
}

void HomeTabState::resetTabs()
{
    isNotificationsPanelOpen = false;
    currentIndex = 0;
}

void HomeTabState::akademiAc(const std::optional<QString> &tip, bool autoOpen)
{
    akademiAutoOpen = autoOpen;
    akademiTip = tip;
    akademiSayaci = akademiSayaci() + 1;
    if (m_rules.akademiTab >= 0)
        changeTabDesktop(m_rules.akademiTab);
}
