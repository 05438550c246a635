#pragma once

#include "widgets/shell/home_page_table.h"

// The counsellor home's pages by index.
namespace DanismanHomePages {
inline constexpr int kAyarlarTab = 10;
HomePageTable table();
} // namespace DanismanHomePages
