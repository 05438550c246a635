/*
 * One object is both the widget that holds the pages and the presenter the navigator calls.
 */
#pragma once

#include "core/navigation/app_navigator.h"
#include "page_stack.h"

// Shows the pages of the whole-window navigator.
class NavigatorHost : public PageStack, public NavigatorPresenter
{
    Q_OBJECT
public:
    explicit NavigatorHost(AppNavigator *navigator, QWidget *parent = nullptr);
    ~NavigatorHost() override;

    void showPage(const RouteFrame &frame, QWidget *page, const QList<quint64> &removed) override;
    void popPage(quint64 id, RouteTransition transition) override;

private:
    // Not owned; turns null if the navigator is destroyed first.
    QPointer<AppNavigator> m_navigator;
};
