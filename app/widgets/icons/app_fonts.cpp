/*
 * Registers the application's bundled fonts with Qt, leaving out those the system already
 * provides. The work has two halves: comparing files with the system's copies, which may run on a
 * worker thread, and registering, which updates the shared state table and belongs on the UI
 * thread. prepareUiFont starts the comparison early and registerUiFont collects it; icon fonts
 * load on first demand and the rest through a background pass. Each entry leaves the pending state
 * once, so overlapping passes do not register a font twice.
 */
#include "app_fonts.h"

#include "core/logging/nv_logger.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFuture>
#include <QList>
#include <QMultiHash>
#include <QStringList>
#include <QtConcurrentRun>

#include <fontconfig/fontconfig.h>

namespace {
enum class Group { ui, icons, text };

struct FontFile
{
    const char *name;
    Group group;
};

// An entry's position here is its identity elsewhere: g_state and the index lists all refer to it.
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

// `pending` comes first so that the zero-initialised table starts with it. The other states are
// final: a failed font is not tried again.
enum class State { pending, registered, system, failed };
// No lock guards this table; worker tasks receive paths and return flags without touching it.
State g_state[kCount] = {};

QString pathOf(int i)
{
    return Paths::asset(QStringLiteral("fonts/") + QLatin1String(kFiles[i].name));
}

// File name -> paths of the font files fontconfig lists for the system.
// Read once, on whichever thread asks first.
const QMultiHash<QString, QString> &systemFontFiles()
{
    // Initialising a local static is thread-safe: a second thread asking meanwhile waits for the
    // first to finish.
    static const QMultiHash<QString, QString> files = [] {
        QFontDatabase::families(); // the system fonts are read once, here
        QMultiHash<QString, QString> out;
        // The set belongs to fontconfig and must not be freed here. It can be null, which the loop
        // condition covers.
        FcFontSet *set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
        for (int k = 0; set && k < set->nfont; ++k) {
            FcChar8 *file = nullptr;
            if (FcPatternGetString(set->fonts[k], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            const QString path = QFile::decodeName(reinterpret_cast<const char *>(file));
            // A multi-hash, since the same file name can exist in several font directories.
            out.insert(QFileInfo(path).fileName(), path);
        }
        return out;
    }();
    return files;
}

QByteArray headOf(const QString &path)
{
    // The table directory at the start of a font holds every table's checksum.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

// Whether fontconfig already has this very file from a system package: same
// name, size and table directory.
bool systemHas(const QString &asset)
{
    const QFileInfo info(asset);
    const QByteArray head = headOf(asset);
    // An unreadable asset counts as not on the system, so registerFiles still tries it and can
    // report the failure.
    if (head.isEmpty())
        return false;
    const QList<QString> twins = systemFontFiles().values(info.fileName());
    for (const QString &twin : twins) {
        // The size is compared first, so a candidate is opened only when its size matches.
        if (QFileInfo(twin).size() == info.size() && headOf(twin) == head)
            return true;
    }
    return false;
}

// Any thread: for each path, whether the system already has it.
QList<bool> findSystemCopies(const QStringList &paths)
{
    QList<bool> out;
    for (const QString &path : paths)
        out << systemHas(path);
    return out;
}

// UI thread: registers by file (mapped, not read) the fonts of `indexes`
// the system lacks, skipping those done meanwhile, and logs the ones that
// failed.
void registerFiles(const QList<int> &indexes, const QList<bool> &onSystem)
{
    QStringList failed;
    for (qsizetype k = 0; k < indexes.size(); ++k) {
        const int i = indexes.at(k);
        if (g_state[i] != State::pending)
            continue;
        // `onSystem` runs parallel to `indexes`: entry k of both is about the same font.
        if (onSystem.at(k)) {
            g_state[i] = State::system;
            continue;
        }
        // addApplicationFont returns -1 when it can't load the file.
        const bool ok = QFileInfo::exists(pathOf(i)) && QFontDatabase::addApplicationFont(pathOf(i)) >= 0;
        g_state[i] = ok ? State::registered : State::failed;
        if (!ok)
            failed << pathOf(i);
    }
    if (!failed.isEmpty())
        TaggedLogger(QStringLiteral("Fontlar"))
            .warn(QStringLiteral("Bazı yazı tipleri yüklenemedi"),
                  Json{{"dosyalar", failed.join(QStringLiteral(", ")).toStdString()}});
}

// Takes a plain function pointer, so the lambdas passed as filters must not capture anything.
QList<int> pending(bool (*wanted)(Group))
{
    QList<int> out;
    for (int i = 0; i < kCount; ++i) {
        if (g_state[i] == State::pending && wanted(kFiles[i].group))
            out << i;
    }
    return out;
}

QStringList pathsOf(const QList<int> &indexes)
{
    QStringList paths;
    for (int i : indexes)
        paths << pathOf(i);
    return paths;
}

// Runs both halves on the calling thread, so it blocks until the files are compared and
// registered.
void registerNow(bool (*wanted)(Group))
{
    const QList<int> indexes = pending(wanted);
    registerFiles(indexes, findSystemCopies(pathsOf(indexes)));
}

bool isUi(Group g)
{
    return g == Group::ui;
}

// The flags in the future mean nothing without the index list they were computed from, so the two
// are kept together.
struct Prepared
{
    QList<int> indexes;
    QFuture<QList<bool>> onSystem;
};
Prepared g_preparedUi;
} // namespace

void AppFonts::prepareUiFont()
{
    // A valid future means the comparison was already started, so a repeated call does nothing.
    if (g_preparedUi.onSystem.isValid())
        return;
    g_preparedUi.indexes = pending(isUi);
    g_preparedUi.onSystem = QtConcurrent::run(
        [paths = pathsOf(g_preparedUi.indexes)] { return findSystemCopies(paths); });
}

void AppFonts::registerUiFont()
{
    // result() waits if the worker is still busy.
    if (g_preparedUi.onSystem.isValid())
        registerFiles(g_preparedUi.indexes, g_preparedUi.onSystem.result());
    // Does the whole job when nothing was prepared; after a prepared pass no UI font is pending
    // and the list is empty.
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
    // The application object as context brings the continuation back to its thread. If
    // ensureIconFonts registers the icons meanwhile, registerFiles finds them no longer pending
    // and skips them.
    QtConcurrent::run([paths = pathsOf(indexes)] { return findSystemCopies(paths); })
        .then(QCoreApplication::instance(),
              [indexes](const QList<bool> &onSystem) { registerFiles(indexes, onSystem); });
}

int AppFonts::registerAll()
{
    registerNow([](Group) { return true; });
    int count = 0;
    // A system copy counts as available just like a registered file; failed fonts are left out.
    for (State s : g_state)
        count += s == State::registered || s == State::system ? 1 : 0;
    return count;
}
