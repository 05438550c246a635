/*
 * Moves pages on the nested navigator and mirrors the named ones in a list of crumbs. The
 * controller only asks the attached view to push or pop; the trail itself changes when the
 * observer is told of the page change. Those changes pass through safeMutate, which holds them
 * back while a frame is open and lets endFrame run them in order.
 */
#include "shell_navigator_controller.h"

#include "route_titles.h"

ShellCrumb ShellNavigatorObserver::crumbFor(const ShellRouteSettings &route)
{
    const QString title = route.title.isEmpty() ? RouteTitles::titleFor(route.name) : route.title;
    return {title, route.name};
}

void ShellNavigatorObserver::didPush(const ShellRouteSettings &route)
{
    // Unnamed popups get no crumb, and didPop skips them by the same test, so the two stay paired.
    if (route.name.isEmpty())
        return;
    const ShellCrumb crumb = crumbFor(route);
    m_controller->safeMutate([c = m_controller, crumb] {
        c->crumbs.update([&](QList<ShellCrumb> &list) { list.append(crumb); });
    });
}

void ShellNavigatorObserver::dropLast()
{
    m_controller->safeMutate([c = m_controller] {
        // Tested inside the action, since the trail may have changed by the time a queued action
        // runs.
        if (!c->crumbs->isEmpty())
            c->crumbs.update([](QList<ShellCrumb> &list) { list.removeLast(); });
    });
}

void ShellNavigatorObserver::didPop(const ShellRouteSettings &route)
{
    if (!route.name.isEmpty())
        dropLast();
}

void ShellNavigatorObserver::didRemove(const ShellRouteSettings &route)
{
    didPop(route);
}

void ShellNavigatorObserver::didReplace(const std::optional<ShellRouteSettings> &oldRoute,
                                        const std::optional<ShellRouteSettings> &newRoute)
{
    // The old crumb goes before the new one is added; the other way round dropLast would take the
    // new one away.
    if (oldRoute)
        didPop(*oldRoute);
    if (newRoute)
        didPush(*newRoute);
}

ShellNavigatorController::ShellNavigatorController() = default;

ShellNavigatorController::~ShellNavigatorController() = default;

ShellNavigatorObserver *ShellNavigatorController::observer()
{
    if (!m_observer)
        m_observer = std::make_unique<ShellNavigatorObserver>(this);
    return m_observer.get();
}

void ShellNavigatorController::push(const QString &route, ResultCallback onResult)
{
    if (!m_view) {
        if (onResult)
            onResult(QVariant());
        return;
    }
    m_view->pushNamed(route, QVariant::fromValue(ShellPush{RouteTitles::titleFor(route)}),
                      std::move(onResult));
}

bool ShellNavigatorController::canPop() const
{
    return m_view && m_view->pageCount() > 1;
}

void ShellNavigatorController::pop()
{
    if (canPop())
        m_view->popTop();
}

void ShellNavigatorController::popUntilRoot()
{
    while (canPop())
        m_view->popTop();
}

void ShellNavigatorController::popUntilIndex(int position)
{
    // Counted once up front, because the trail may shrink during the pops. With 4 crumbs, position
    // 1 gives 4 - 1 - 1 = 2 pops; a position past the end pops nothing.
    const int n = int(crumbs->size()) - position - 1;
    for (int i = 0; i < n; ++i) {
        if (canPop())
            m_view->popTop();
    }
}

void ShellNavigatorController::resetToRoot(const QString &title)
{
    if (canPop())
        popUntilRoot();
    setRootTitle(title);
}

void ShellNavigatorController::setRootTitle(const QString &title)
{
    // The title is captured by value because the action may run after the caller's string is gone.
    safeMutate([this, title] {
        crumbs.update([&](QList<ShellCrumb> &list) {
            if (list.isEmpty())
                list.append({title, std::nullopt});
            else
                list.first() = {title, list.first().route};
        });
    });
}

void ShellNavigatorController::safeMutate(std::function<void()> action)
{
    if (m_frameDepth > 0)
        m_queued.append(std::move(action));
    else
        action();
}

void ShellNavigatorController::endFrame()
{
    if (--m_frameDepth > 0)
        return;
    // Each action leaves the queue before it runs, so one that opens and closes a frame itself
    // can't be run twice.
    while (!m_queued.isEmpty())
        m_queued.takeFirst()();
}

void ShellNavigatorController::attach(ShellStackView *view)
{
    m_view = view;
    // Changes still queued belong to the previous navigator's pages and would otherwise land in
    // the fresh trail.
    m_queued.clear();
    crumbs.set({});
}

void ShellNavigatorController::detach(ShellStackView *view)
{
    // A late detach from a replaced view leaves the newer one attached.
    if (m_view == view)
        m_view = nullptr;
}
