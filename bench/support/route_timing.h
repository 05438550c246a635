#pragma once

#include "core/navigation/app_navigator.h"
#include "nuvela_app.h"
#include "widgets/navigation/navigator_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// Milliseconds from `show` to the end of the first frame that paints the
// widget it hands back or a part of it (the pass that paints it paints the
// whole frame; a page its opaque children cover gets no paint of its own);
// with `limitMs`, -1 when no frame painted it by then (or it was deleted).
inline double toFirstPaint(const std::function<QWidget *()> &show, double limitMs = 0)
{
    struct Watch : QObject
    {
        QPointer<QWidget> page;
        bool painted = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && page && o->isWidgetType()) {
                auto *w = static_cast<QWidget *>(o);
                painted = painted || w == page || page->isAncestorOf(w);
            }
            return false;
        }
    } watch;
    QElapsedTimer clock;
    clock.start();
    watch.page = show();
    QCoreApplication::instance()->installEventFilter(&watch);
    while (watch.page && !watch.painted && (limitMs <= 0 || clock.nsecsElapsed() / 1e6 < limitMs))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = clock.nsecsElapsed() / 1e6;
    QCoreApplication::instance()->removeEventFilter(&watch);
    return watch.painted ? ms : -1;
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
