/*
 * Joins the host window to the application module. onCreate() turns an EngineProject into the
 * module's C structure, creates a controller, registers the plugins and embeds the controller's
 * view; onDestroy() takes the view out and destroys the controller. m_controller is the state they
 * share, and non-null means there is something to destroy. The module must be loaded before
 * create() is called and must outlive the window.
 */
#include "engine_host_window.h"

#include <QByteArray>
#include <QEvent>

#include <vector>

EngineProject EngineProject::fromDataFolder(const QString &dataDir)
{
    EngineProject p;
    p.dataDir = dataDir;
    p.assetsPath = dataDir + QStringLiteral("/assets");
    p.icuDataPath = dataDir + QStringLiteral("/icudtl.dat");
    p.modulePath = dataDir + QStringLiteral("/libapp.so");
    return p;
}

QStringList pluginRegistrationOrder()
{
    return {QStringLiteral("deep_links"),     QStringLiteral("audio_playback"),
            QStringLiteral("file_selection"), QStringLiteral("app_core"),
            QStringLiteral("web_view"),       QStringLiteral("time_zone"),
            QStringLiteral("geolocation"),    QStringLiteral("pdf_rendering"),
            QStringLiteral("permissions"),    QStringLiteral("printing"),
            QStringLiteral("audio_recording"), QStringLiteral("share"),
            QStringLiteral("url_launcher")};
}

void registerPlugins(EngineModule &module, NuvelaViewController *controller)
{
    for (const QString &name : pluginRegistrationOrder()) {
        // The UTF-8 temporary lives until the end of this statement, so the name pointer is good
        // for this call only.
        NuvelaPluginRegistrar *registrar = module.registrar(controller, name.toUtf8().constData());
        // The app core plugin is the host's own; the others are the module's.
        if (name == QLatin1String("app_core"))
            module.markRegistered(registrar);
        else
            module.registerPlatformPlugin(registrar);
    }
}

EngineHostWindow::EngineHostWindow(HostPlatform &platform, EngineModule &module,
                                   EngineProject project)
    : HostWindow(platform)
    , m_module(module)
    , m_project(std::move(project))
{}

EngineHostWindow::~EngineHostWindow()
{
    // Called here because the base destructor can no longer reach this override. After a close it
    // finds m_controller null and does nothing.
    onDestroy();
}

bool EngineHostWindow::onCreate()
{
    if (!HostWindow::onCreate())
        return false;
    if (m_controller)
        m_module.destroy(std::exchange(m_controller, nullptr));

    // NuvelaProject holds bare pointers, so the byte arrays behind them stay in scope until
    // create() has returned.
    std::vector<QByteArray> utf8;
    for (const QString &arg : std::as_const(m_project.entryArguments))
        utf8.push_back(arg.toUtf8());
    std::vector<const char *> argv;
    for (const QByteArray &arg : utf8)
        argv.push_back(arg.constData());
    const QByteArray assets = m_project.assetsPath.toUtf8();
    const QByteArray icu = m_project.icuDataPath.toUtf8();
    const QByteArray modulePath = m_project.modulePath.toUtf8();
    const QByteArray entry = m_project.entryPoint.toUtf8();
    const NuvelaProject project{assets.constData(), icu.constData(), modulePath.constData(),
                                entry.constData(), argv.data(), int(argv.size())};

    const QRect area = clientArea();
    m_controller = m_module.create(area.width(), area.height(), &project);
    // A controller without an engine stays in m_controller, so the destructor still destroys it.
    if (!m_controller || !m_module.hasEngine(m_controller))
        return false;
    registerPlugins(m_module, m_controller);
    setChildContent(static_cast<QWidget *>(m_module.view(m_controller)));
    // The window is still hidden and this callback shows it; it is set before the redraw is
    // requested, so that the frame finds it in place.
    m_module.setNextFrameCallback(
        m_controller, [](void *window) { static_cast<EngineHostWindow *>(window)->show(); }, this);
    m_module.forceRedraw(m_controller);
    return true;
}

void EngineHostWindow::onDestroy()
{
    // Cleared before the teardown, so events arriving meanwhile no longer go to the module and a
    // second call does nothing.
    if (NuvelaViewController *controller = std::exchange(m_controller, nullptr)) {
        setChildContent(nullptr); // the module owns its view
        m_module.destroy(controller);
    }
}

bool EngineHostWindow::event(QEvent *event)
{
    // Events also arrive before onCreate() and after onDestroy(), when there is no controller. One
    // the module handles goes no further.
    if (m_controller && m_module.handleTopLevelEvent(m_controller, event))
        return true;
    if (m_controller && event->type() == QEvent::FontChange)
        m_module.reloadSystemFonts(m_controller);
    return HostWindow::event(event);
}
