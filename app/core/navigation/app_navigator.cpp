/*
 * Keeps a stack of named routes and gives each one a dependency scope. push, replace and
 * replaceAll differ in how many old frames stay; one shared routine matches the name, drops the
 * leaving frames, runs the binding in a new scope, builds the page and announces the change. back
 * pops one frame and passes a result to its callback. The getters answer for the route under
 * construction before the top one, so a page can read its own arguments while it is built.
 */
#include "app_navigator.h"

#include "core/di.h"
#include "core/logging/nv_logger.h"
#include "route_matcher.h"

namespace {
AppNavigator *g_active = nullptr;
quint64 g_lastScopeId = 0;
} // namespace

AppNavigator::AppNavigator(QList<RouteEntry> table, QObject *parent)
    : QObject(parent)
    , m_table(std::move(table))
{
    g_active = this;
}

AppNavigator::~AppNavigator()
{
    // Only the scopes are released here; pending result callbacks are not run.
    for (const Frame &frame : std::as_const(m_stack))
        Di::instance().removeScope(frame.route.id);
    // A newer navigator may have taken the place already, and destroying an older one must not
    // clear it.
    if (g_active == this)
        g_active = nullptr;
}

AppNavigator *AppNavigator::active()
{
    return g_active;
}

quint64 AppNavigator::newScopeId()
{
    // The first id is 1, so 0, the default in RouteFrame, is not handed out.
    return ++g_lastScopeId;
}

bool AppNavigator::push(const QString &name, const QVariant &arguments, ResultCallback onResult)
{
    return open(name, arguments, std::move(onResult), Mode::push);
}

bool AppNavigator::replace(const QString &name, const QVariant &arguments)
{
    return open(name, arguments, {}, Mode::replace);
}

bool AppNavigator::replaceAll(const QString &name, const QVariant &arguments)
{
    return open(name, arguments, {}, Mode::replaceAll);
}

bool AppNavigator::open(const QString &name,
                        const QVariant &arguments,
                        ResultCallback onResult,
                        Mode mode)
{
    RouteMatch match = RouteMatcher::match(m_table, name);
    if (!match) {
        if (!m_reportedUnknown.contains(name)) {
            m_reportedUnknown.append(name);
            NvLogger::tag(QStringLiteral("Nav"))
                .warn(QStringLiteral("Rota tabloda yok"), Json{{"route", name.toStdString()}});
        }
        if (!m_unknown)
            return false;
        match.entry = &*m_unknown;
    }
    // Read before frames are popped, since the signal at the end still needs it.
    const QString previous = m_stack.isEmpty() ? QString() : m_stack.last().route.name;

    // The routes that leave go first, so the new binding registers afresh.
    QList<quint64> removed;
    // With three frames, push keeps 3, replace 2 and replaceAll 0. The qMax covers replace on an
    // empty stack.
    const qsizetype keep = mode == Mode::push      ? m_stack.size()
                           : mode == Mode::replace ? qMax<qsizetype>(0, m_stack.size() - 1)
                                                   : 0;
    while (m_stack.size() > keep) {
        Frame frame = m_stack.takeLast();
        // Frames come off top first, so prepending restores stack order: ids 5 then 4 leave, and
        // the list reads 4, 5.
        removed.prepend(frame.route.id);
        // A callback of a replaced route still runs, with an invalid QVariant as its result.
        leave(std::move(frame), {});
    }

    Frame frame;
    frame.route.id = newScopeId();
    frame.route.name = name;
    frame.route.pattern = match.entry->name;
    frame.route.arguments = arguments;
    frame.route.parameters = match.parameters;
    frame.route.transition = match.entry->transition;
    frame.onResult = std::move(onResult);

    if (match.entry->binding) {
        Di::instance().beginScope(frame.route.id);
        match.entry->binding();
        Di::instance().endScope();
    }
    // Copied because the append moves the frame away, while the id and route are still needed for
    // the page.
    const RouteFrame route = frame.route;
    m_stack.append(std::move(frame));
    // Without a presenter the stack still changes and the signal is still sent; only the page is
    // left out.
    if (m_presenter && match.entry->page) {
        // What the page registers itself belongs to its route as well.
        m_building = route;
        Di::instance().beginScope(route.id);
        QWidget *page = match.entry->page();
        Di::instance().endScope();
        // From here on the getters follow the top of the stack again.
        m_building.reset();
        m_presenter->showPage(route, page, removed);
    }
    Q_EMIT routeChanged(name, previous, false);
    return true;
}

bool AppNavigator::back(const QVariant &result)
{
    // Needs two frames, so the root route is not popped.
    if (!canBack())
        return false;
    Frame frame = m_stack.takeLast();
    const QString previous = frame.route.name;
    // The presenter is told first, before the route's scope is removed and the pusher's callback
    // runs.
    if (m_presenter)
        m_presenter->popPage(frame.route.id, frame.route.transition);
    leave(std::move(frame), result);
    Q_EMIT routeChanged(m_stack.last().route.name, previous, true);
    return true;
}

// Takes the frame by value: it is already off the stack and stays alive while the callback runs,
// even if that callback navigates.
void AppNavigator::leave(Frame frame, const QVariant &result)
{
    Di::instance().removeScope(frame.route.id);
    if (frame.onResult)
        frame.onResult(result);
}

QStringList AppNavigator::stackNames() const
{
    QStringList names;
    for (const Frame &frame : m_stack)
        names.append(frame.route.name);
    return names;
}

const RouteFrame *AppNavigator::shown() const
{
    if (m_building)
        return &*m_building;
    // Points into the stack, so it holds only until the stack changes; the getters copy from it at
    // once.
    return m_stack.isEmpty() ? nullptr : &m_stack.last().route;
}

QString AppNavigator::currentName() const
{
    const RouteFrame *f = shown();
    return f ? f->name : QString();
}

QVariant AppNavigator::currentArguments() const
{
    const RouteFrame *f = shown();
    return f ? f->arguments : QVariant();
}

QHash<QString, QString> AppNavigator::currentParameters() const
{
    const RouteFrame *f = shown();
    return f ? f->parameters : QHash<QString, QString>();
}
