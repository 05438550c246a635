/*
 * Loads the module library and fills the function pointers by exported name; they may be called
 * once load() has returned true.
 */
#include "engine_module.h"

EngineModule::EngineModule(const QString &modulePath)
    : m_library(modulePath)
{}

bool EngineModule::load()
{
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    bool ok = true;
    // The cast takes its type from the pointer passed in, so one lambda serves the different
    // signatures. A missing name does not stop the binding: the rest are still resolved, load()
    // returns false at the end, and m_error names the last one missing.
    auto bind = [this, &ok](auto &fn, const char *name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(m_library.resolve(name));
        if (!fn) {
            ok = false;
            m_error = QStringLiteral("eksik giriş noktası: ") + QString::fromLatin1(name);
        }
    };
    bind(create, "nuvela_view_controller_create");
    bind(destroy, "nuvela_view_controller_destroy");
    bind(hasEngine, "nuvela_view_controller_has_engine");
    bind(view, "nuvela_view_controller_view");
    bind(handleTopLevelEvent, "nuvela_view_controller_handle_top_level_event");
    bind(reloadSystemFonts, "nuvela_engine_reload_system_fonts");
    bind(forceRedraw, "nuvela_engine_force_redraw");
    bind(setNextFrameCallback, "nuvela_engine_set_next_frame_callback");
    bind(registrar, "nuvela_engine_get_registrar");
    bind(registerPlatformPlugin, "nuvela_register_platform_plugin");
    bind(markRegistered, "nuvela_registrar_mark_registered");
    bind(openLink, "nuvela_engine_open_link");
    bind(resyncOutputStreams, "nuvela_resync_output_streams");
    bind(reportCurrentException, "nuvela_report_current_exception");
    return ok;
}
