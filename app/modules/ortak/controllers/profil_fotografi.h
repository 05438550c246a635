#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The profile photo every role's account picks the same way.
namespace ProfilFotografi {

enum class Kaynak { galeri, kamera };

// Whether the machine has a camera to offer ("Kamera" only then).
bool kameraVar();

// Lets the user pick one image from the gallery or take one with the camera;
// none when cancelled, when the file is refused or when the picker failed
// (both said with "Hata").
QCoro::Task<std::optional<QString>> sec(Kaynak kaynak = Kaynak::galeri);

} // namespace ProfilFotografi
