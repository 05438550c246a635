#include "bootstrap.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "nuvela_app.h"
#include "services/akademi_cache_service.h"
#include "services/bildirim_servisi.h"
#include "services/cache_service.h"
#include "services/ders_alarm_servisi.h"
#include "services/ders_programi_service.h"
#include "services/dudi_cache_service.h"
#include "services/nv_cache.h"
#include "theme/app_theme.h"
#include "theme/theme_controller.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QVBoxLayout>

#include <stdexcept>

namespace {
TaggedLogger bootLog()
{
    return NvLogger::tag(QStringLiteral("Boot"));
}

bool isReleaseBuild()
{
#ifdef NUVELA_RELEASE_BUILD
    return true;
#else
    return false;
#endif
}

// Every HTTP client verifies server certificates the standard way.
void installHttpConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QSslConfiguration::setDefaultConfiguration(config);
}

// Loads the SQLite driver by opening one in-memory database and closing it.
void initSqlite()
{
    const QString name = QStringLiteral("nuvela_sqlite_probe");
    bool opened = false;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        opened = db.open();
        error = db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!opened)
        throw std::runtime_error(QString(QStringLiteral("SQLite başlatılamadı: ") + error).toStdString());
}

QCoro::Task<> now(std::function<void()> step)
{
    step();
    co_return;
}
} // namespace

QList<Bootstrap::Step> Bootstrap::startupSteps()
{
    QList<Step> steps;
    const auto add = [&](const char *name, std::function<void()> step) {
        steps.append({QString::fromLatin1(name), [step] { return now(step); }});
    };
    add("logger", [] { NvLogger::I().init(); });
    add("boot record", [] {
        bootLog().info(QStringLiteral("Uygulama başlatılıyor"),
                       Json{{"platform", "linux"}, {"web", false}, {"release_mode", isReleaseBuild()}});
    });
    add("http", installHttpConfiguration);
    add("sqlite", initSqlite);
    add("caches", [] {
        CacheService::init();
        AkademiCacheService::init();
        DudiCacheService::init();
        NvCache::init();
    });
    steps.append({QStringLiteral("notifications"), [] { return BildirimServisi::init(); }});
    steps.append({QStringLiteral("lesson alarms"), [] { return DersAlarmServisi::init(); }});
    add("alarm rebuild", [] { Guarded::start(DersProgramiService::tumProgramAlarmlariniYenidenKur()); });
    add("theme", [] {
        AppFonts::registerAll();
        Di::instance().put(makeController<ThemeController>());
    });
    add("system ui", [] { AppTheme::setSystemUI(); });
    // deep links: the listener started without waiting
    return steps;
}

QWidget *Bootstrap::createRootView(const QString &initialRoute)
{
    return new NuvelaApp(initialRoute);
}

QCoro::Task<QWidget *> Bootstrap::start(QList<Step> steps)
{
    const bool completed = co_await Guarded::run([](QList<Step> steps) -> QCoro::Task<> {
        for (const Step &step : steps)
            co_await step.run();
    }(std::move(steps)));
    if (!completed)
        co_return nullptr;
    const QString route = QString::fromLatin1(kInitialRoute);
    bootLog().info(QStringLiteral("Uygulama hazır, createRootView çağrılıyor"),
                   Json{{"initialRoute", route.toStdString()}});
    co_return createRootView(route);
}

int Bootstrap::runApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("nuvela"));
    QWidget window;
    window.setObjectName(QStringLiteral("nuvelaWindow"));
    window.setWindowTitle(QStringLiteral("nuvela"));
    window.resize(1280, 800);
    startInto(&window);
    window.show();
    return app.exec();
}

void Bootstrap::startInto(QWidget *view)
{
    QCoreApplication::setApplicationName(QStringLiteral("nuvela"));
    QPointer<QWidget> host = view;
    start(startupSteps()).then([host](QWidget *root) {
        if (!root)
            return;
        if (!host) {
            delete root;
            return;
        }
        QLayout *layout = host->layout();
        if (!layout) {
            layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(root);
    });
}

void Bootstrap::reloadFonts() {}
