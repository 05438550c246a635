#pragma once

// The fonts of the asset folder: the UI font (Roboto), the icon fonts
// (Font Awesome, Material Icons) and the text fallbacks (Inter, Noto, emoji,
// DejaVu). A font the system packages already bring (the same file, listed
// by fontconfig) is used from there; the others are registered by file, so
// they are mapped, not copied. A file that is missing or unreadable is
// logged and skipped; each file is registered once per process.
namespace AppFonts {
// Starts reading the system font list and comparing the UI font's files
// with it on a worker thread, so that registerUiFont() later finds it done.
void prepareUiFont();
// The UI font, at once (waiting for prepareUiFont() when it was called):
// the first frame is drawn with it.
void registerUiFont();
// The icon fonts, at once unless already registered; the icon painters ask
// for them before their first glyph.
void ensureIconFonts();
// Compares every font not yet registered with the system's on a worker
// thread and registers those it lacks on the UI thread afterwards.
void loadRestInBackground();
// Everything, at once; returns how many files are available in all (from
// the system or registered).
int registerAll();
} // namespace AppFonts
