#pragma once

#include <QFont>

// The font `make` gives for `key`, made once. On the GUI thread every font
// made is held while the program runs: Qt's font cache drops the engine of
// a font nobody holds after a while, and a card or icon painted later would
// load it (and draw its glyphs) again in the middle of a frame.
QFont heldFont(quint64 key, QFont (*make)(quint64 key));
