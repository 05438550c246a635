/*
 * Holds the page a home shows and translates between two numberings, the wide layout's pages and
 * the narrow bar's slots. setWideLayout() decides which one is in force, changeTab() and
 * changeTabDesktop() set the index, and currentPage() reads it back as a page. With slotPages {0,
 * 3, 7}, page 3 is stored as index 1 and read back as 3.
 */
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
    if (!m_layoutHome)
        m_slotNumbered = false;
    currentIndex = index;
    // With narrowTabs at 5, index 3 stops here, while index 6 goes on to push its route. Either
    // way the index is already selected, even when no route or navigator is found.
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
    if (!m_layoutHome)
        m_slotNumbered = false;
    currentIndex = indexOfPage(page);
    closeNotificationsPanel();
}

int HomeTabState::indexOfPage(int page) const
{
    return m_slotNumbered ? slotOf(m_slotPages, page) : page;
}

int HomeTabState::currentPage() const
{
    const int index = currentIndex();
    // An index beyond the slots is already a page number, because slotOf() returns a page
    // unchanged when no slot holds it.
    const bool onBar = m_slotNumbered && index >= 0 && index < m_slotPages.size();
    return onBar ? m_slotPages.at(index) : index;
}

int HomeTabState::slotOf(const QList<int> &slotPages, int page)
{
    const qsizetype slot = slotPages.indexOf(page);
    return slot >= 0 ? int(slot) : page;
}

void HomeTabState::setWideLayout(const void *home, bool wide, QList<int> slotPages)
{
    m_layoutHome = home;
    m_wide = wide;
    m_slotPages = std::move(slotPages);
    m_slotNumbered = !wide && !m_slotPages.isEmpty();
}

void HomeTabState::homeGone(const void *home)
{
    // Homes are told apart by address, so a late call from an old home does not clear the layout a
    // newer one has set.
    if (m_layoutHome != home)
        return;
    // The index keeps its numbering until another one is chosen.
    m_layoutHome = nullptr;
    m_wide = false;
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
    m_slotNumbered = m_slotNumbered && m_layoutHome != nullptr;
    currentIndex = 0;
}

void HomeTabState::akademiAc(const std::optional<QString> &tip, bool autoOpen)
{
    // The plain fields are set before the counter is raised, so a page built because of the raise
    // reads the new values.
    akademiAutoOpen = autoOpen;
    akademiTip = tip;
    akademiSayaci = akademiSayaci() + 1;
    if (m_rules.akademiTab >= 0)
        changeTabDesktop(m_rules.akademiTab);
}
