#pragma once

#include "sayfalar/puan_hesapla/models/sinav_turu.h"

// The nine exams the calculator knows; TYT stays at index 0.
namespace SinavTanimlari {
// Fresh definitions with empty fields on every call.
SinavListesi tumSinavlar();
} // namespace SinavTanimlari
