#pragma once

#include "route_entry.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// One route on the whole-window stack.
struct RouteFrame
{
    quint64 id = 0;  // also the dependency scope of its binding
    QString name;    // the path asked for ("/danisman/detay/42")
    QString pattern; // the table entry's name ("/danisman/detay/:id")
    QVariant arguments;
    QHash<QString, QString> parameters;
    RouteTransition transition = RouteTransition::fade;
};

// The widget side of the navigator: shows and removes the pages.
class NavigatorPresenter
{
public:
    virtual ~NavigatorPresenter() = default;
    // Takes `page` (owned from now on) and brings it in on top with the frame's
    // transition; the pages of `removed` leave once it is in.
    virtual void showPage(const RouteFrame &frame, QWidget *page, const QList<quint64> &removed)
        = 0;
    // Takes the top page away (the reverse of its transition), showing the one below.
    virtual void popPage(quint64 id, RouteTransition transition) = 0;
};

// The whole-window navigator: named routes of one table with path parameters,
// route arguments and bindings. Every route's binding runs inside a dependency
// scope that is removed when the route leaves the stack.
class AppNavigator : public QObject
{
    Q_OBJECT
public:
    using ResultCallback = std::function<void(const QVariant &)>;

    explicit AppNavigator(QList<RouteEntry> table, QObject *parent = nullptr);
    ~AppNavigator() override;

    // The navigator made last that is still alive; nullptr when none.
    static AppNavigator *active();
    // A fresh id for a dependency scope (route frames, shell pages).
    static quint64 newScopeId();

    void setPresenter(NavigatorPresenter *presenter) { m_presenter = presenter; }
    // The page shown for a name the table lacks; without one such a name
    // opens nothing.
    void setUnknownRoute(RouteEntry entry) { m_unknown = std::move(entry); }

    // Each returns false (and changes nothing) for a name the table lacks,
    // unless an unknown-route page stands in for it; such a name is logged once.
    bool push(const QString &name, const QVariant &arguments = {}, ResultCallback onResult = {});
    bool replace(const QString &name, const QVariant &arguments = {});
    bool replaceAll(const QString &name, const QVariant &arguments = {});
    // Pops the top route, handing `result` to whoever pushed it; false at the root.
    bool back(const QVariant &result = {});
    bool canBack() const { return m_stack.size() > 1; }

    int depth() const { return int(m_stack.size()); }
    QStringList stackNames() const;
    const QList<RouteEntry> &table() const { return m_table; }

    // The route whose page is being built, else the top route.
    QString currentName() const;
    QVariant currentArguments() const;
    QHash<QString, QString> currentParameters() const;
    QString parameter(const QString &key) const { return currentParameters().value(key); }

Q_SIGNALS:
    void routeChanged(const QString &current, const QString &previous, bool isBack);

private:
    struct Frame
    {
        RouteFrame route;
        ResultCallback onResult;
    };
    enum class Mode { push, replace, replaceAll };
    bool open(const QString &name, const QVariant &arguments, ResultCallback onResult, Mode mode);
    const RouteFrame *shown() const;
    void leave(Frame frame, const QVariant &result);

    QList<RouteEntry> m_table;
    QList<Frame> m_stack;
    std::optional<RouteFrame> m_building;
    NavigatorPresenter *m_presenter = nullptr;
    QStringList m_reportedUnknown;
    std::optional<RouteEntry> m_unknown;
};
