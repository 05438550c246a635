#pragma once

#include "core/navigation/app_navigator.h"
#include "nuvela_app.h"
#include "widgets/navigation/navigator_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// Milliseconds from `show` to the end of the first frame that paints the
// widget it hands back (the pass that paints it paints the whole frame).
inline double toFirstPaint(const std::function<QWidget *()> &show)
{
    struct Watch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && qobject_cast<QWidget *>(o))
                painted = true;
            return false;
        }
    } watch;
    QElapsedTimer clock;
    clock.start();
    QWidget *page = show();
    page->installEventFilter(&watch);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = clock.nsecsElapsed() / 1e6;
    page->removeEventFilter(&watch);
    return ms;
}

// Milliseconds from `push` to the first paint of the page it opens.
inline double pushToFirstPaint(NuvelaApp &app, const QString &route)
{
    const double ms = toFirstPaint([&] {
        app.navigator()->push(route);
        return app.host()->topPage();
    });
    app.navigator()->back();
    QTest::qWait(30);
    return ms;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
