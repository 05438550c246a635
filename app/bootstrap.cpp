#include "bootstrap.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "core/paths.h"
#include "core/pending_notices.h"
#include "core/startup_gate.h"
#include "modules/ortak/controllers/deeplink_servisi.h"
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
#include "widgets/plain_text_labels.h"
#include "widgets/wrap_label.h"

#include <QApplication>
#include <QBuffer>
#include <QCoroFuture>
#include <QCoroTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStorageInfo>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <stdexcept>
#include <utility>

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

// Every HTTP client verifies server certificates the standard way. Loading
// the TLS library takes longer than the rest of start-up, so the
// configuration is installed from a worker thread (both calls are locked);
// until it lands, Qt's own client default verifies peers as well.
void installHttpConfiguration()
{
    static const QFuture<void> installed = QtConcurrent::run([] {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        QSslConfiguration::setDefaultConfiguration(config);
    });
}

// Runs `work` once, after a page inside `view` has painted its first frame
// (the view and its page stack paint before a page that fades in), or after
// a short while when none is painted, as off screen.
void afterFirstPaint(QWidget *view, std::function<void()> work)
{
    class Watch : public QObject
    {
    public:
        Watch(QWidget *view, std::function<void()> work)
            : QObject(view)
            , m_view(view)
            , m_work(std::move(work))
        {
            QCoreApplication::instance()->installEventFilter(this);
            QTimer::singleShot(500, this, [this] { fire(); });
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !m_queued && insidePage(watched)) {
                m_queued = true;
                QTimer::singleShot(0, this, [this] { fire(); });
            }
            return false;
        }

    private:
        // Below the view's own children: a page, not the stack holding it.
        bool insidePage(QObject *watched) const
        {
            if (!watched->isWidgetType())
                return false;
            const auto *widget = static_cast<QWidget *>(watched);
            return widget != m_view && widget->parentWidget() != m_view && m_view->isAncestorOf(widget);
        }
        void fire()
        {
            if (m_work)
                std::exchange(m_work, {})();
            deleteLater();
        }
        QWidget *m_view;
        std::function<void()> m_work;
        bool m_queued = false;
    };
    new Watch(view, std::move(work));
}

// Qt's own texts (dialog buttons, context menus) in Turkish, from Qt's
// translations folder; without them Qt's English texts stay.
void installQtTranslations()
{
    static QTranslator *translator = nullptr;
    if (translator)
        return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Turkish, QLocale::Turkey),
                         QStringLiteral("qt"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        bootLog().warn(QStringLiteral("Qt çevirileri bulunamadı"));
}

// Loads the SQLite driver by opening one in-memory database and closing it.
// Loading the driver takes a while, so it runs on a worker thread from the
// first frame on; the step waits for it. Returns the error, empty when
// the database opened.
QFuture<QString> sqliteProbe()
{
    static const QFuture<QString> probe = QtConcurrent::run([] {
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
        if (opened)
            return QString();
        return error.isEmpty() ? QStringLiteral("sürücü açılamadı") : error;
    });
    return probe;
}

QCoro::Task<> initSqlite()
{
    const QString error = co_await sqliteProbe();
    if (!error.isEmpty())
        throw std::runtime_error(QString(QStringLiteral("SQLite başlatılamadı: ") + error).toStdString());
}

// A disk too full for the program's records is said at start, not at the
// first save that fails: a block is written (and removed) in the support
// folder, and the space left is read. A folder that cannot be written at
// all is reported where it is used.
void checkDiskRoom()
{
    constexpr qint64 kBlock = 64 * 1024;
    constexpr qint64 kLeast = 1024 * 1024;
    const QString folder = Paths::appSupport();
    QFile probe(folder + QStringLiteral("/.disk_room"));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return;
    const bool written = probe.write(QByteArray(kBlock, '\0')) == kBlock;
    probe.close();
    probe.remove();
    const QStorageInfo storage(folder);
    const qint64 left = storage.isValid() ? storage.bytesAvailable() : -1;
    if (written && (left < 0 || left >= kLeast))
        return;
    bootLog().warn(QStringLiteral("Diskte yer kalmadı"),
                   Json{{"klasör", folder.toStdString()}, {"boş_bayt", left}});
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::warning;
    s.title = QStringLiteral("Diskte yer kalmadı");
    s.message = QStringLiteral("%1 klasörünün bulunduğu diskte yer yok; değişiklikler ve indirilen "
                               "veriler saklanamayabilir. Diskte yer açıp programı yeniden "
                               "başlatın.")
                    .arg(QDir::toNativeSeparators(folder));
    s.duration = std::chrono::seconds(10);
    PendingNotices::show(s);
}

QCoro::Task<> nextTurn()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await qCoro(timer).waitForTimeout();
}

QCoro::Task<> now(std::function<void()> step)
{
    step();
    co_return;
}

QCoro::Task<> runSteps(QList<Bootstrap::Step> steps)
{
    for (const Bootstrap::Step &step : steps)
        co_await step.run();
}

// The steps after the first frame; the gate tells whether they completed.
QCoro::Task<> runLater(QList<Bootstrap::Step> steps)
{
    QCoro::Task<bool> guarded = Guarded::run(runSteps(std::move(steps)));
    const bool completed = co_await std::move(guarded);
    StartupGate::instance().finish(completed);
}
} // namespace

void Bootstrap::preloadImagePlugins()
{
    static const QFuture<void> loaded = QtConcurrent::run([] {
        QByteArray png;
        {
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            QImage(1, 1, QImage::Format_ARGB32).save(&out, "PNG");
        }
        // A read without a format asks every image plugin, loading each.
        QBuffer in(&png);
        in.open(QIODevice::ReadOnly);
        QImageReader(&in).read();
    });
}

QList<Bootstrap::Step> Bootstrap::startupSteps()
{
    QList<Step> steps;
    const auto add = [&](const char *name, std::function<void()> step) {
        steps.append({QString::fromLatin1(name), [step] { return now(step); }});
    };
    add("logger", [] { NvLogger::I().init(); });
    add("translations", installQtTranslations);
    add("boot record", [] {
        bootLog().info(QStringLiteral("Uygulama başlatılıyor"),
                       Json{{"platform", "linux"}, {"web", false}, {"release_mode", isReleaseBuild()}});
    });
    add("disk room", checkDiskRoom);
    add("theme", [] {
        AppFonts::registerUiFont();
        Di::instance().put(makeController<ThemeController>());
    });
    add("system ui", [] { AppTheme::setSystemUI(); });
    // The splash needs none of what follows: the databases, caches, alarms
    // and links are made ready while it shows, and it leaves once they are.
    const auto later = [&](const char *name, std::function<QCoro::Task<>()> step) {
        steps.append({QString::fromLatin1(name), std::move(step), true});
    };
    // The certificate store is read on a worker, after the first frame: the
    // splash sends nothing, and this step comes before those that do.
    later("http", [] { return now(installHttpConfiguration); });
    later("sqlite", initSqlite);
    later("caches", [] {
        return now([] {
            CacheService::init();
            AkademiCacheService::init();
            DudiCacheService::init();
            NvCache::init();
        });
    });
    later("notifications", [] { return BildirimServisi::init(); });
    later("lesson alarms", [] { return DersAlarmServisi::init(); });
    later("alarm rebuild", [] {
        return now([] { Guarded::start(DersProgramiService::tumProgramAlarmlariniYenidenKur()); });
    });
    later("deep links", [] { return now([] { Guarded::start(DeeplinkServisi::baslat()); }); });
    return steps;
}

QWidget *Bootstrap::createRootView(const QString &initialRoute)
{
    return new NuvelaApp(initialRoute);
}

QCoro::Task<QWidget *> Bootstrap::start(QList<Step> steps)
{
    // Before any page is built: labels show outside text as written.
    PlainTextLabels::install(QCoreApplication::instance());
    // The system fonts are read on a worker thread meanwhile; the image
    // plugins and the database driver wait for the first frame, so the
    // fonts have the workers to themselves.
    AppFonts::prepareUiFont();
    // The event loop turns once first, so a window shown meanwhile paints
    // its first frame before the work of the steps.
    co_await nextTurn();
    QList<Step> first;
    QList<Step> later;
    for (Step &step : steps)
        (step.afterFirstFrame ? later : first).append(std::move(step));
    QCoro::Task<bool> guarded = Guarded::run(runSteps(std::move(first)));
    const bool completed = co_await std::move(guarded);
    if (!completed)
        co_return nullptr;
    const QString route = QString::fromLatin1(kInitialRoute);
    bootLog().info(QStringLiteral("Uygulama hazır, createRootView çağrılıyor"),
                   Json{{"initialRoute", route.toStdString()}});
    QWidget *root = createRootView(route);
    afterFirstPaint(root, [] {
        sqliteProbe();
        preloadImagePlugins();
    });
    if (!later.isEmpty()) {
        StartupGate::instance().begin();
        afterFirstPaint(root, [later = std::move(later)]() mutable {
            Guarded::start(runLater(std::move(later)));
        });
    }
    co_return root;
}

QWidget *Bootstrap::createFailureView()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("startupFailure"));
    auto *layout = new QVBoxLayout(view);
    auto *text = new WrapLabel(view);
    text->setObjectName(QStringLiteral("startupFailureText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setText(QStringLiteral("Nuvela başlatılamadı.\n\nAyrıntılar günlük dosyalarında: %1\n"
                                 "Programı kapatıp yeniden açmayı deneyin.")
                      .arg(QDir::toNativeSeparators(Paths::logsDir())));
    layout->addStretch();
    layout->addWidget(text);
    layout->addStretch();
    return view;
}

void Bootstrap::startInto(QWidget *view, QList<Step> steps)
{
    QCoreApplication::setApplicationName(QStringLiteral("nuvela"));
    QPointer<QWidget> host = view;
    start(std::move(steps)).then([host](QWidget *made) {
        // Start-up that ended early says so instead of leaving the window empty.
        QWidget *root = made ? made : createFailureView();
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
        if (!made)
            return;
        afterFirstPaint(root, AppFonts::loadRestInBackground);
        // A step after the first frame that fails ends start-up as an early one does.
        QPointer<QWidget> shown = root;
        const auto failed = [host, shown] {
            if (!host || !shown)
                return;
            QWidget *failure = createFailureView();
            delete host->layout()->replaceWidget(shown, failure);
            shown->deleteLater();
        };
        QObject::connect(&StartupGate::instance(),
                         &StartupGate::finished,
                         root,
                         [failed](bool completed) {
                             if (!completed)
                                 failed();
                         });
    });
}

void Bootstrap::reloadFonts() {}
