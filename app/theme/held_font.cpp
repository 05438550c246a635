#include "held_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QThread>

#include <utility>

namespace {
struct Held
{
    QFont font;
    // The font as painters resolve it, its engine loaded: Qt's cache keeps
    // an engine while a font object refers to it.
    QFont engine;
    int renewed = -1;
};

// Bumped when Qt let the engines go.
int g_renewal = 0;

void loadEngine(Held &held)
{
    held.engine = held.font.resolve(QGuiApplication::font());
    (void)QFontMetrics(held.engine).ascent();
    held.renewed = g_renewal;
}
} // namespace

QFont heldFont(quint64 key, QFont (*make)(quint64 key))
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return make(key);
    // Never freed: the fonts outlive the application object.
    static auto *fonts = [app] {
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, renewHeldFonts);
        return new QHash<std::pair<quintptr, quint64>, Held>;
    }();
    const std::pair<quintptr, quint64> at{reinterpret_cast<quintptr>(make), key};
    auto it = fonts->find(at);
    if (it == fonts->end())
        it = fonts->insert(at, {make(key), {}});
    if (it->renewed != g_renewal)
        loadEngine(*it);
    return it->font;
}

void renewHeldFonts()
{
    ++g_renewal;
}
