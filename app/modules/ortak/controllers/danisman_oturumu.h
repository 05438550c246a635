#pragma once

#include "modules/ortak/models/danisman_model.h"

#include <optional>

// The signed-in counsellor as the shared listing and directory controllers
// see it. The counsellor's module keeps the session and defines these.
namespace DanismanOturumu {
// The signed-in counsellor's record; none while no counsellor is signed in.
std::optional<DanismanModel> kayit();
// Replaces the signed-in record with the one the service returned anew.
void guncelle(DanismanModel kayit);
} // namespace DanismanOturumu
