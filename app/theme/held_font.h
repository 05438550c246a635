#pragma once

#include <QFont>

// The font `make` gives for `key`, made once. On the GUI thread every font
// made is held while the program runs, with its engine: Qt's font cache
// drops the engine of a font nobody holds after a while, and a card or icon
// painted later would load it (and draw its glyphs) again in the middle of
// a frame. The engine held is the one a painter finds for the font, which
// it resolves against the widget's (the application's) font.
QFont heldFont(quint64 key, QFont (*make)(quint64 key));

// Loads the held fonts' engines again: Qt lets every engine go when the font
// database or the application's font changes.
void renewHeldFonts();
