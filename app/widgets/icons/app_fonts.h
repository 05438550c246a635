#pragma once

// The fonts of the asset folder: the UI font (Roboto), the icon fonts
// (Font Awesome, Material Icons) and the text fallbacks (Inter, Noto, emoji,
// DejaVu). A file that is missing or unreadable is logged and skipped; each
// file is registered once per process.
namespace AppFonts {
// Starts reading the UI font and the system font list on a worker thread,
// so that registerUiFont() later finds them ready.
void prepareUiFont();
// The UI font, at once (waiting for prepareUiFont() when it was called):
// the first frame is drawn with it.
void registerUiFont();
// The icon fonts, at once unless already registered; the icon painters ask
// for them before their first glyph.
void ensureIconFonts();
// Reads every font not yet registered on a worker thread and registers
// them on the UI thread once read.
void loadRestInBackground();
// Everything, at once; returns how many files are registered in all.
int registerAll();
} // namespace AppFonts
