#pragma once

#include "engine_module.h"
#include "host_window.h"

#include <QStringList>

struct EngineProject
{
    QString dataDir;    // the "data" folder beside the executable
    QString assetsPath; // <data>/assets
    QString icuDataPath;
    QString modulePath; // <data>/libapp.so
    QString entryPoint; // empty: the module's default
    QStringList entryArguments;

    static EngineProject fromDataFolder(const QString &dataDir);
};

// The main window: hosts the application module's view, registers the
// native plugins and becomes visible once the view has drawn its first frame.
class EngineHostWindow : public HostWindow
{
    Q_OBJECT
public:
    EngineHostWindow(HostPlatform &platform, EngineModule &module, EngineProject project);
    ~EngineHostWindow() override;

    NuvelaViewController *viewController() const { return m_controller; }

protected:
    bool onCreate() override;
    void onDestroy() override;
    bool event(QEvent *event) override;

private:
    EngineModule &m_module;
    EngineProject m_project;
    NuvelaViewController *m_controller = nullptr;
};

// The native plugins, in registration order.
QStringList pluginRegistrationOrder();
void registerPlugins(EngineModule &module, NuvelaViewController *controller);
