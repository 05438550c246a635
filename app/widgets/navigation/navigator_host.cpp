/*
 * Registers itself as the navigator's presenter for its own lifetime and turns the navigator's
 * calls into pushes and pops on the inherited stack.
 */
#include "navigator_host.h"

NavigatorHost::NavigatorHost(AppNavigator *navigator, QWidget *parent)
    : PageStack(parent)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("navigatorHost"));
    navigator->setPresenter(this);
}

NavigatorHost::~NavigatorHost()
{
    if (m_navigator)
        m_navigator->setPresenter(nullptr);
}

void NavigatorHost::showPage(const RouteFrame &frame, QWidget *page, const QList<quint64> &removed)
{
    if (page && page->objectName().isEmpty())
        page->setObjectName(frame.name);
    pushPage(frame.id, page, frame.transition, removed);
}

void NavigatorHost::popPage(quint64 id, RouteTransition transition)
{
    // Qualified because the plain name would call this override again without end.
    PageStack::popPage(id, transition);
}
