#pragma once

#include <QApplication>
#include <QWidget>

// The visible top-level window of type T, once pending events have run.
template<typename T>
T *openDialog()
{
    QCoreApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<T *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}
