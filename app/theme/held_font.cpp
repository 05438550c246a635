#include "held_font.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <utility>

QFont heldFont(quint64 key, QFont (*make)(quint64 key))
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return make(key);
    // Never freed: the fonts outlive the application object.
    static auto *fonts = new QHash<std::pair<quintptr, quint64>, QFont>;
    const std::pair<quintptr, quint64> at{reinterpret_cast<quintptr>(make), key};
    auto it = fonts->constFind(at);
    if (it == fonts->cend())
        it = fonts->insert(at, make(key));
    return *it;
}
