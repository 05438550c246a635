#pragma once

#include <QString>

#include <optional>

// The profile photo every role's account picks the same way.
namespace ProfilFotografi {
// Lets the user pick one image; none when cancelled or when the file is
// refused (the refusal is shown).
std::optional<QString> sec();
} // namespace ProfilFotografi
