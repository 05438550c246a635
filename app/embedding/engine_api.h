#pragma once

// The embedding interface between the host program and the application
// module: plain C, so the host binds it by name from data/libapp.so.

#ifdef __cplusplus
extern "C" {
#endif

#define NUVELA_EXPORT __attribute__((visibility("default")))

typedef struct NuvelaViewController NuvelaViewController;
typedef struct NuvelaPluginRegistrar NuvelaPluginRegistrar;

typedef struct NuvelaProject
{
    const char *assetsPath;   // "data/assets"
    const char *icuDataPath;  // "data/icudtl.dat" (unused: Qt brings ICU)
    const char *modulePath;   // "data/libapp.so"
    const char *entryPoint;   // empty: the module's default entry point
    const char *const *entryArguments; // UTF-8
    int entryArgumentCount;
} NuvelaProject;

// Creates the engine and its view (the application's root view) of the given
// size; null when either cannot be made. A QApplication must exist.
NUVELA_EXPORT NuvelaViewController *nuvela_view_controller_create(int width, int height,
                                                                  const NuvelaProject *project);
NUVELA_EXPORT void nuvela_view_controller_destroy(NuvelaViewController *controller);
// Non-zero when the engine and the view exist.
NUVELA_EXPORT int nuvela_view_controller_has_engine(const NuvelaViewController *controller);
// The view's widget (a QWidget *), to embed in the host window.
NUVELA_EXPORT void *nuvela_view_controller_view(NuvelaViewController *controller);
// Offers a top-level window event (a QEvent *) to the engine; non-zero when it
// handled it (the host then stops processing it).
NUVELA_EXPORT int nuvela_view_controller_handle_top_level_event(NuvelaViewController *controller,
                                                                void *event);
NUVELA_EXPORT void nuvela_engine_reload_system_fonts(NuvelaViewController *controller);
NUVELA_EXPORT void nuvela_engine_force_redraw(NuvelaViewController *controller);
// Called once, after the next frame the view has drawn.
NUVELA_EXPORT void nuvela_engine_set_next_frame_callback(NuvelaViewController *controller,
                                                         void (*callback)(void *), void *userData);
// The registrar under which a native plugin registers itself.
NUVELA_EXPORT NuvelaPluginRegistrar *nuvela_engine_get_registrar(NuvelaViewController *controller,
                                                                 const char *pluginName);
// A plugin's registration entry point for the platform services the module
// implements itself; the name is the registrar's.
NUVELA_EXPORT void nuvela_register_platform_plugin(NuvelaPluginRegistrar *registrar);
// Registers a plugin that lives in the host (its own entry point ran).
NUVELA_EXPORT void nuvela_registrar_mark_registered(NuvelaPluginRegistrar *registrar);
// Hands a link (UTF-8) that reached the running program to the module.
NUVELA_EXPORT void nuvela_engine_open_link(NuvelaViewController *controller, const char *link);
// Re-synchronises the module's output streams after the host reopened them.
NUVELA_EXPORT void nuvela_resync_output_streams(void);
// Logs the exception being handled (call it inside a catch) as the guarded
// zone logs what escapes it.
NUVELA_EXPORT void nuvela_report_current_exception(void);

#ifdef __cplusplus
}
#endif
