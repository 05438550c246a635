/*
 * Hosts the pages of a shell inside one widget and carries out the pushes and pops on a page
 * stack. `m_pages` mirrors that stack with each page's scope id, route settings and result
 * callback, and its first entry is the root page, which stays until the navigator goes. Each push
 * and pop is also reported to the controller's observer, after the stack has changed.
 */
#include "shell_navigator.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/shell_navigator/nv_nav.h"
#include "core/shell_navigator/shell_route_resolver.h"
#include "widgets/navigation/page_stack.h"
#include "widgets/shell/shell_navigator_scope.h"

#include <QVBoxLayout>

ShellNavigator::ShellNavigator(std::shared_ptr<ShellNavigatorController> controller,
                               const QString &rootTitle,
                               QWidget *rootChild,
                               QWidget *parent)
    : QWidget(parent)
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("shellNavigator"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new PageStack(this);
    layout->addWidget(m_stack);

    // The navigator is made known before any page is built, so code run while building the root
    // can already find it; the destructor undoes these three steps.
    ShellNavigatorScope::attach(this, m_controller.get());
    NvNav::setActive(m_controller.get());
    m_controller->attach(this);

    ShellFrame frame(m_controller.get());
    auto *root = new QWidget;
    root->setObjectName(kRootRoute);
    m_rootLayout = new QVBoxLayout(root);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    setRootChild(rootChild);
    const ShellRouteSettings settings{kRootRoute, {}, rootTitle};
    m_pages.append({AppNavigator::newScopeId(), settings, {}});
    m_stack->pushPage(m_pages.last().id, root, RouteTransition::fade);
    m_controller->observer()->didPush(settings);
}

ShellNavigator::~ShellNavigator()
{
    ShellNavigatorScope::detach(this);
    NvNav::clearActive(m_controller.get());
    m_controller->detach(this);
    // Popped pages have given up their scope in `popTop`; this covers those still open, the root
    // included.
    for (const Page &page : std::as_const(m_pages))
        Di::instance().removeScope(page.id);
}

void ShellNavigator::setRootChild(QWidget *child)
{
    // Setting the same child again is harmless: the swap then returns null, and deleting null does
    // nothing.
    delete swapRootChild(child);
}

// Hands the former child back to the caller, still in the layout and not hidden. A child that is
// already in the layout is only shown again.
QWidget *ShellNavigator::swapRootChild(QWidget *child)
{
    QWidget *before = m_rootChild;
    if (before == child)
        return nullptr;
    m_rootChild = child;
    if (child && m_rootLayout->indexOf(child) < 0)
        m_rootLayout->addWidget(child); // shown by the layout, as any new child
    else if (child)
        child->show();
    return before;
}

QWidget *ShellNavigator::topPage() const
{
    return m_stack->topPage();
}

void ShellNavigator::pushNamed(const QString &name,
                               const QVariant &arguments,
                               ResultCallback onResult)
{
    const auto route = ShellRouteResolver::generate(name, arguments);
    if (!route) {
        // An unknown route answers at once with an empty result, so the caller isn't left waiting.
        if (onResult)
            onResult(QVariant());
        return;
    }
    ShellFrame frame(m_controller.get());
    Page page{AppNavigator::newScopeId(), route->settings, std::move(onResult)};
    QWidget *widget = ShellRouteResolver::build(*route, page.id);
    if (widget && widget->objectName().isEmpty())
        widget->setObjectName(name);
    m_pages.append(std::move(page));
    // The id is read from the list because `page` has been moved from.
    m_stack->pushPage(m_pages.last().id, widget, RouteTransition::fade);
    m_controller->observer()->didPush(route->settings);
}

void ShellNavigator::popTop()
{
    if (m_pages.size() <= 1)
        return;
    const Page page = m_pages.takeLast();
    m_stack->popPage(page.id, RouteTransition::fade);
    Di::instance().removeScope(page.id);
    m_controller->observer()->didPop(page.settings);
    // Called last, when page and scope are gone, so a callback that navigates finds the list and
    // the stack in agreement.
    if (page.onResult)
        page.onResult(QVariant());
}
