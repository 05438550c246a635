#include "app_fonts.h"

#include "core/logging/nv_logger.h"
#include "core/paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFuture>
#include <QList>
#include <QStringList>
#include <QtConcurrentRun>

namespace {
enum class Group { ui, icons, text };

struct FontFile
{
    const char *name;
    Group group;
};

constexpr FontFile kFiles[] = {
    {"Roboto-Regular.ttf", Group::ui},       {"Roboto-Medium.ttf", Group::ui},
    {"Roboto-Bold.ttf", Group::ui},          {"Roboto-Italic.ttf", Group::ui},
    {"fa-solid-900.ttf", Group::icons},      {"fa-regular-400.ttf", Group::icons},
    {"fa-brands-400.ttf", Group::icons},     {"MaterialIcons-Regular.ttf", Group::icons},
    {"Inter.var.ttf", Group::text},          {"NotoSans-Regular.ttf", Group::text},
    {"NotoSans-Bold.ttf", Group::text},      {"NotoSans-Italic.ttf", Group::text},
    {"NotoColorEmoji.ttf", Group::text},     {"DejaVuSans.ttf", Group::text},
    {"DejaVuSansMono.ttf", Group::text},
};
constexpr int kCount = int(std::size(kFiles));

enum class State { pending, registered, failed };
State g_state[kCount] = {};

QString pathOf(int i)
{
    return Paths::asset(QStringLiteral("fonts/") + QLatin1String(kFiles[i].name));
}

// Read on any thread; an empty array when the file cannot be read.
QByteArray readFont(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// UI thread: registers the files read for `indexes`, skipping those done
// meanwhile, and logs the ones that failed.
void registerRead(const QList<int> &indexes, const QList<QByteArray> &data)
{
    QStringList failed;
    for (qsizetype k = 0; k < indexes.size(); ++k) {
        const int i = indexes.at(k);
        if (g_state[i] != State::pending)
            continue;
        const bool ok = !data.at(k).isEmpty() && QFontDatabase::addApplicationFontFromData(data.at(k)) >= 0;
        g_state[i] = ok ? State::registered : State::failed;
        if (!ok)
            failed << pathOf(i);
    }
    if (!failed.isEmpty())
        TaggedLogger(QStringLiteral("Fontlar"))
            .warn(QStringLiteral("Bazı yazı tipleri yüklenemedi"),
                  Json{{"dosyalar", failed.join(QStringLiteral(", ")).toStdString()}});
}

QList<int> pending(bool (*wanted)(Group))
{
    QList<int> out;
    for (int i = 0; i < kCount; ++i) {
        if (g_state[i] == State::pending && wanted(kFiles[i].group))
            out << i;
    }
    return out;
}

QList<QByteArray> readAll(const QStringList &paths)
{
    QList<QByteArray> data;
    for (const QString &path : paths)
        data << readFont(path);
    return data;
}

QStringList pathsOf(const QList<int> &indexes)
{
    QStringList paths;
    for (int i : indexes)
        paths << pathOf(i);
    return paths;
}

void registerNow(bool (*wanted)(Group))
{
    const QList<int> indexes = pending(wanted);
    registerRead(indexes, readAll(pathsOf(indexes)));
}

bool isUi(Group g)
{
    return g == Group::ui;
}

struct Prepared
{
    QList<int> indexes;
    QFuture<QList<QByteArray>> data;
};
Prepared g_preparedUi;
} // namespace

void AppFonts::prepareUiFont()
{
    if (g_preparedUi.data.isValid())
        return;
    g_preparedUi.indexes = pending(isUi);
    g_preparedUi.data = QtConcurrent::run([paths = pathsOf(g_preparedUi.indexes)] {
        QFontDatabase::families(); // the system fonts are read once, here
        return readAll(paths);
    });
}

void AppFonts::registerUiFont()
{
    if (g_preparedUi.data.isValid())
        registerRead(g_preparedUi.indexes, g_preparedUi.data.result());
    registerNow(isUi);
}

void AppFonts::ensureIconFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerNow([](Group g) { return g == Group::icons; });
}

void AppFonts::loadRestInBackground()
{
    const QList<int> indexes = pending([](Group) { return true; });
    if (indexes.isEmpty())
        return;
    QtConcurrent::run([paths = pathsOf(indexes)] { return readAll(paths); }).then(QCoreApplication::instance(), [indexes](const QList<QByteArray> &data) {
        registerRead(indexes, data);
    });
}

int AppFonts::registerAll()
{
    registerNow([](Group) { return true; });
    int count = 0;
    for (State s : g_state)
        count += s == State::registered ? 1 : 0;
    return count;
}
