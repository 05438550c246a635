#pragma once

#include "core/shell_navigator/shell_navigator_controller.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class PageStack;
class QVBoxLayout;

// The content area of a role home in its wide layout: a nested page stack
// whose root page shows `rootChild` and whose other pages come from the
// route table. The pages live as long as this widget.
class ShellNavigator : public QWidget, public ShellStackView
{
    Q_OBJECT
public:
    static inline const QString kRootRoute = QStringLiteral("/shell-root");

    ShellNavigator(std::shared_ptr<ShellNavigatorController> controller,
                   const QString &rootTitle,
                   QWidget *rootChild,
                   QWidget *parent = nullptr);
    ~ShellNavigator() override;

    ShellNavigatorController *controller() const { return m_controller.get(); }
    // Shows another root child while the root page stays (the old one is deleted).
    void setRootChild(QWidget *child);
    // Shows another root child, or one shown before, and hands back the one
    // shown until now, still a child of the root page: the caller hides or
    // deletes it.
    QWidget *swapRootChild(QWidget *child);
    QWidget *rootChild() const { return m_rootChild; }
    QWidget *topPage() const;

    // A named push on the nested navigator; a page may pass its own arguments.
    void
    pushNamed(const QString &name, const QVariant &arguments, ResultCallback onResult) override;
    int pageCount() const override { return int(m_pages.size()); }
    void popTop() override;

private:
    struct Page
    {
        quint64 id = 0;
        ShellRouteSettings settings;
        ResultCallback onResult;
    };

    std::shared_ptr<ShellNavigatorController> m_controller;
    PageStack *m_stack = nullptr;
    QVBoxLayout *m_rootLayout = nullptr;
    QPointer<QWidget> m_rootChild;
    QList<Page> m_pages;
};
