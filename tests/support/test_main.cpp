/*
 * Keeps the test classes that static initialisers register before main() starts, and runs them one
 * after another, each in a freshly prepared environment, counting the classes that fail.
 */
#include "test_main.h"

#include "core/navigation/route_table.h"
#include "core/preferences.h"
#include "routes/app_pages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <vector>

namespace {
struct Registered
{
    const char *name;
    TestSupport::TestFactory factory;
};
std::vector<Registered> &registry()
{
    // Built on first use, so registrations from other source files work whatever order their
    // static initialisers run in.
    static std::vector<Registered> tests;
    return tests;
}
} // namespace

void TestSupport::prepareEnvironment()
{
    QCoreApplication::setApplicationName(QStringLiteral("nuvela"));
    // Test mode must be on before the path is asked for; otherwise the removal below would empty
    // the user's real data folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(support).removeRecursively();
    QDir().mkpath(support);
    Preferences::instance().useFile(support + QStringLiteral("/preferences.ini"));
    RouteTable::install(&AppPages::pages);
    KurumGirisRolleri::install(&AppPages::kurumGirisRolleri);
}

int TestSupport::registerTest(const char *name, TestFactory factory)
{
    registry().push_back({name, std::move(factory)});
    return int(registry().size());
}

int TestSupport::runAll(int argc, char **argv)
{
    // "-class Name" picks one class; the remaining arguments go to QtTest.
    QByteArray only;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        // argv[0] is kept too, since QtTest takes the first argument as the program's name.
        args.push_back(argv[i]);
    }
    int failed = 0;
    for (const auto &test : registry()) {
        if (!only.isEmpty() && only != test.name)
            continue;
        prepareEnvironment();
        auto object = test.factory();
        if (QTest::qExec(object.get(), int(args.size()), args.data()) != 0)
            ++failed;
    }
    return failed;
}
