#pragma once

#include "modules/ortak/views/mesajlar_view.h"

// The messages page shown to the signed-in counsellor.
namespace DanismanMesajlarRolu {
MesajlarView::Rol rol();
} // namespace DanismanMesajlarRolu
