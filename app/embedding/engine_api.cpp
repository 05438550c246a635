#include "engine_api.h"

#include "core/guarded.h"
#include "platform/deep_links.h"
#include "services/api_services/api_base.h"
#include "view_controller.h"
#include "widgets/network_image_cache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>

#include <cstdio>

struct NuvelaViewController
{
    std::unique_ptr<ViewController> controller;
};

struct NuvelaPluginRegistrar
{
    ViewController *controller = nullptr;
    QString name;
};

extern "C" {

NuvelaViewController *nuvela_view_controller_create(int width, int height,
                                                    const NuvelaProject *project)
{
    if (!QCoreApplication::instance() || !project)
        return nullptr;
    QStringList arguments;
    for (int i = 0; i < project->entryArgumentCount; ++i)
        arguments << QString::fromUtf8(project->entryArguments[i]);
    ApiBase::reopen();
    auto *handle = new NuvelaViewController;
    handle->controller = std::make_unique<ViewController>(
        width, height, QString::fromUtf8(project->assetsPath ? project->assetsPath : ""), arguments);
    return handle;
}

void nuvela_view_controller_destroy(NuvelaViewController *handle)
{
    delete handle;
    // The HTTP clients end here, while the host's application object lives.
    ApiBase::shutdown();
    NetworkImageCache::shutdown();
}

int nuvela_view_controller_has_engine(const NuvelaViewController *handle)
{
    return handle && handle->controller && handle->controller->view() ? 1 : 0;
}

void *nuvela_view_controller_view(NuvelaViewController *handle)
{
    return handle ? handle->controller->view() : nullptr;
}

int nuvela_view_controller_handle_top_level_event(NuvelaViewController *handle, void *event)
{
    return handle && event ? handle->controller->handleTopLevelEvent(static_cast<QEvent *>(event))
                           : 0;
}

void nuvela_engine_reload_system_fonts(NuvelaViewController *handle)
{
    if (handle)
        handle->controller->reloadSystemFonts();
}

void nuvela_engine_force_redraw(NuvelaViewController *handle)
{
    if (handle)
        handle->controller->forceRedraw();
}

void nuvela_engine_set_next_frame_callback(NuvelaViewController *handle, void (*callback)(void *),
                                           void *userData)
{
    if (!handle)
        return;
    if (!callback) {
        handle->controller->setNextFrameCallback({});
        return;
    }
    handle->controller->setNextFrameCallback([callback, userData] { callback(userData); });
}

NuvelaPluginRegistrar *nuvela_engine_get_registrar(NuvelaViewController *handle,
                                                   const char *pluginName)
{
    if (!handle || !pluginName)
        return nullptr;
    // Registrars live as long as the view controller.
    auto *registrar = new NuvelaPluginRegistrar{handle->controller.get(),
                                                QString::fromUtf8(pluginName)};
    QObject::connect(handle->controller.get(), &QObject::destroyed,
                     [registrar] { delete registrar; });
    return registrar;
}

void nuvela_register_platform_plugin(NuvelaPluginRegistrar *registrar)
{
    if (registrar && registrar->controller)
        registrar->controller->markRegistered(registrar->name);
}

void nuvela_registrar_mark_registered(NuvelaPluginRegistrar *registrar)
{
    nuvela_register_platform_plugin(registrar);
}

void nuvela_engine_open_link(NuvelaViewController *handle, const char *link)
{
    if (handle && link)
        DeepLinks::instance().deliver(QString::fromUtf8(link));
}

void nuvela_resync_output_streams(void)
{
    std::fflush(stdout);
    std::fflush(stderr);
}

void nuvela_report_current_exception(void)
{
    Guarded::reportCurrentException();
}

} // extern "C"
