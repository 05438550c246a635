#pragma once

#include "core/home/home_tab_state.h"
#include "core/navigation/app_navigator.h"
#include "widgets/app_gradient_app_bar.h"
#include "widgets/mobile_page_header.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_top_bar.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

// What the role home tests share: opening a home, closing what a test left
// and the back path every home has.
namespace HomeTestSupport {

// Opens `Home` on `route` at `width`; null when its shell never picks a layout.
template<class Home>
Home *open(AppNavigator &nav, const QString &route, int width)
{
    nav.replaceAll(route);
    auto *home = new Home;
    home->resize(width, 900);
    home->show();
    if (!QTest::qWaitFor([&] { return home->shell()->layout() != RoleHomeShell::Layout::none; },
                         3000))
        return nullptr;
    return home;
}

// Deletes the windows a test left, at once.
inline void closeWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From another page, back goes to the home page; back there asks whether
// to leave (the test answers no).
inline void backGoesHomeThenAsks(RoleHomeShell *shell, const HomeTabState &tabs)
{
    shell->requestBack();
    QCOMPARE(tabs.currentIndex(), 0);
    QString asked;
    DialogDriver::instance().onNextDialog([&](QDialog *dialog) {
        asked = dialog->objectName();
        dialog->reject();
    });
    shell->requestBack();
    QTRY_COMPARE(asked, QStringLiteral("exitDialog"));
}

// The name the wide layout's top bar shows, when it shows all of it; else
// what it cuts off is marked with "…".
inline QString topBarName(RoleHomeShell *shell)
{
    auto *bar = qobject_cast<RoleTopBar *>(shell->topBar());
    auto *name = bar ? bar->findChild<QLabel *>(QStringLiteral("topBarProfileName")) : nullptr;
    if (!name)
        return {};
    return name->width() >= name->sizeHint().width() ? name->text() : name->text() + u'…';
}

// The headers shown under `top`: the home's top bar or narrow page header
// and the page frames' own bars.
inline QList<QWidget *> shownHeaders(QWidget *top)
{
    QList<QWidget *> headers;
    const QList<QWidget *> all = top->findChildren<QWidget *>();
    for (QWidget *w : all) {
        const bool header = qobject_cast<AppGradientAppBar *>(w) || qobject_cast<RoleTopBar *>(w)
                            || qobject_cast<MobilePageHeader *>(w);
        if (header && w->isVisibleTo(top) && w->height() > 0)
            headers.append(w);
    }
    return headers;
}

} // namespace HomeTestSupport
