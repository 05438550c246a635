#pragma once

#include "core/navigation/route_entry.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractAnimation;

// A stack of full-size pages: the top one is shown, brought in and taken away
// with the fade / slide transitions (250 ms, none while animations are off).
class PageStack : public QWidget
{
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);
    ~PageStack() override;

    // Takes `page`; the pages of `removeAfter` are deleted once it is in.
    void pushPage(quint64 id, QWidget *page, RouteTransition transition,
                  const QList<quint64> &removeAfter = {});
    // Takes the page `id` away with the reverse of `transition` and deletes it.
    void popPage(quint64 id, RouteTransition transition);
    // Deletes the page `id` at once.
    void removePage(quint64 id);

    QWidget *page(quint64 id) const;
    QWidget *topPage() const;
    int count() const { return int(m_items.size()); }
    bool isAnimating() const { return bool(m_finish); }
    // Ends the running transition at its end state.
    void finishTransition();

Q_SIGNALS:
    void transitionFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item
    {
        quint64 id = 0;
        QPointer<QWidget> widget;
    };
    qsizetype indexOf(quint64 id) const;
    void animate(QWidget *page, RouteTransition transition, bool incoming,
                 std::function<void()> done);
    void showOnlyTop();

    QList<Item> m_items;
    QPointer<QAbstractAnimation> m_animation;
    std::function<void()> m_finish;
};
