/*
 * Holds a shared library and pointers to the functions the host calls in it, so module.create(...)
 * reads like a method but goes through a pointer. They start out null, so load() must succeed
 * before one is called.
 */
#pragma once

#include "embedding/engine_api.h"

#include <QLibrary>
#include <QString>

// The application module loaded from the "data" folder and its embedding
// interface, resolved by name.
class EngineModule
{
public:
    explicit EngineModule(const QString &modulePath);

    bool load();
    QString errorString() const { return m_error; }

    // decltype takes just the signature from the embedding header and does not evaluate its
    // operand, so naming a function here needs no symbol at link time.
    decltype(&nuvela_view_controller_create) create = nullptr;
    decltype(&nuvela_view_controller_destroy) destroy = nullptr;
    decltype(&nuvela_view_controller_has_engine) hasEngine = nullptr;
    decltype(&nuvela_view_controller_view) view = nullptr;
    decltype(&nuvela_view_controller_handle_top_level_event) handleTopLevelEvent = nullptr;
    decltype(&nuvela_engine_reload_system_fonts) reloadSystemFonts = nullptr;
    decltype(&nuvela_engine_force_redraw) forceRedraw = nullptr;
    decltype(&nuvela_engine_set_next_frame_callback) setNextFrameCallback = nullptr;
    decltype(&nuvela_engine_get_registrar) registrar = nullptr;
    decltype(&nuvela_register_platform_plugin) registerPlatformPlugin = nullptr;
    decltype(&nuvela_registrar_mark_registered) markRegistered = nullptr;
    decltype(&nuvela_engine_open_link) openLink = nullptr;
    decltype(&nuvela_resync_output_streams) resyncOutputStreams = nullptr;
    decltype(&nuvela_report_current_exception) reportCurrentException = nullptr;

private:
    // QLibrary's destructor does not unload the library, so a copied function pointer, such as the
    // exception handler, does not dangle once this object is gone.
    QLibrary m_library;
    QString m_error;
};
