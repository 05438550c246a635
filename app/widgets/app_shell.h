#pragma once

#include "core/user_role.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class AppGradientAppBar;
class QVBoxLayout;

// The frame of a role sub-page: title, role colours, breadcrumb, actions,
// optional bottom part (a tab bar), body and optional floating button.
// Opened as a route inside a role home's shell navigator it is a bare page
// (the home's top bar shows title and trail) with the page's actions in a
// compact row above the body; anywhere else it adds the gradient app bar,
// which shows them.
class AppShell : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        QString title;
        QStringList breadcrumb;
        UserRole role = UserRole::danisman;
        QWidget *body = nullptr;
        QList<QWidget *> actions;
        QWidget *bottom = nullptr;
        bool isRoute = true;
        QWidget *floatingActionButton = nullptr;
    };

    explicit AppShell(Config config, QWidget *parent = nullptr);
    // Makes the frame the whole of `page`, edge to edge.
    static AppShell *fill(QWidget *page, Config config);

    const QString &title() const { return m_title; }
    UserRole role() const { return m_role; }
    bool isRoute() const { return m_isRoute; }
    QWidget *body() const { return m_body; }
    // The app bar; nullptr while the frame stands bare inside a shell.
    AppGradientAppBar *appBar() const;
    bool isInShell() const { return m_inShell; }
    // The row of the page's actions shown while the frame stands bare inside
    // a shell; nullptr otherwise (and for a page without actions).
    QWidget *actionRow() const;
    // Decided by the frame's own width (1024 and up).
    bool isDesktopLayout() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateFrame();
    void placeFloatingButton();

    QString m_title;
    UserRole m_role;
    bool m_isRoute;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_bottom;
    QPointer<QWidget> m_fab;
    QVBoxLayout *m_column = nullptr;
    AppGradientAppBar *m_appBar = nullptr;
    QWidget *m_actionRow = nullptr;
    bool m_inShell = false;
    bool m_frameKnown = false;
};
