#pragma once

#include "core/controller.h"
#include "core/rx.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// One entry of the breadcrumb trail.
struct ShellCrumb
{
    QString title;
    std::optional<QString> route; // none only for a root made on an empty trail
    bool operator==(const ShellCrumb &) const = default;
};

// A page route of the nested navigator: name (empty for an unnamed popup),
// arguments and trail title.
struct ShellRouteSettings
{
    QString name;
    QVariant arguments;
    QString title;
};

// What ShellNavigatorController::push passes as the route arguments.
struct ShellPush
{
    QString title;
};
Q_DECLARE_METATYPE(ShellPush)

// The nested navigator as the controller drives it (the ShellNavigator widget).
class ShellStackView
{
public:
    using ResultCallback = std::function<void(const QVariant &)>;
    virtual ~ShellStackView() = default;
    virtual void pushNamed(const QString &name, const QVariant &arguments, ResultCallback onResult) = 0;
    // Pages on the nested navigator, the root page included.
    virtual int pageCount() const = 0;
    virtual void popTop() = 0;
};

class ShellNavigatorController;

// Keeps the trail in step with the pages of the nested navigator.
class ShellNavigatorObserver
{
public:
    explicit ShellNavigatorObserver(ShellNavigatorController *controller)
        : m_controller(controller)
    {}
    void didPush(const ShellRouteSettings &route);
    void didPop(const ShellRouteSettings &route);
    void didRemove(const ShellRouteSettings &route);
    void didReplace(const std::optional<ShellRouteSettings> &oldRoute,
                    const std::optional<ShellRouteSettings> &newRoute);
    static ShellCrumb crumbFor(const ShellRouteSettings &route);

private:
    void dropLast();
    ShellNavigatorController *m_controller;
};

// Drives the nested navigator of a role home and holds its breadcrumb trail.
// Trail changes asked for while a page is being built wait until it is built.
class ShellNavigatorController : public Controller
{
    Q_OBJECT
public:
    using ResultCallback = ShellStackView::ResultCallback;

    ShellNavigatorController();
    ~ShellNavigatorController() override;

    Rx<QList<ShellCrumb>> crumbs;

    // Opens `route` in the shell with its trail title; without an attached
    // navigator `onResult` is called at once with no value.
    void push(const QString &route, ResultCallback onResult = {});
    void pop();
    bool canPop() const;
    void popUntilRoot();
    // Back to the page of the crumb at `position` (0 = root).
    void popUntilIndex(int position);
    void resetToRoot(const QString &title);
    void setRootTitle(const QString &title);
    void safeMutate(std::function<void()> action);

    ShellNavigatorObserver *observer();

    // The nested navigator: attaching a new one starts a fresh trail.
    void attach(ShellStackView *view);
    void detach(ShellStackView *view);
    bool isAttached() const { return m_view != nullptr; }

    // While a frame is open (a page being built), safeMutate queues.
    void beginFrame() { ++m_frameDepth; }
    void endFrame();

private:
    ShellStackView *m_view = nullptr;
    std::unique_ptr<ShellNavigatorObserver> m_observer;
    int m_frameDepth = 0;
    QList<std::function<void()>> m_queued;
};

// Opens a frame of `controller` for the life of the object.
class ShellFrame
{
public:
    explicit ShellFrame(ShellNavigatorController *controller)
        : m_controller(controller)
    {
        m_controller->beginFrame();
    }
    ~ShellFrame() { m_controller->endFrame(); }
    ShellFrame(const ShellFrame &) = delete;
    ShellFrame &operator=(const ShellFrame &) = delete;

private:
    ShellNavigatorController *m_controller;
};
