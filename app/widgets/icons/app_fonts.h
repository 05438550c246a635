#pragma once

// Registers the fonts of the asset folder (Roboto, Inter, Noto, emoji,
// DejaVu and the icon fonts) with the application. A file that is missing
// or unreadable is logged and skipped. Acts on the first call only; returns
// how many files were registered in all.
namespace AppFonts {
int registerAll();
}
