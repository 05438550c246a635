#pragma once

#include "modules/ortak/controllers/profil_fotografi.h"

#include <functional>

class QMenu;
class QWidget;

// Where a profile photo comes from. Without a camera the gallery is chosen
// at once and no menu is shown; with one, a menu under `yakin` offers
// "Galeriden Seç" and "Kameradan Çek". `secildi` runs with the choice;
// closing the menu runs nothing.
namespace FotoKaynagi {

// The menu shown, or none when the gallery was chosen at once.
QMenu *sor(QWidget *yakin, std::function<void(ProfilFotografi::Kaynak)> secildi);

} // namespace FotoKaynagi
