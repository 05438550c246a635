#pragma once

#include "widgets/shell/home_page_table.h"

// The counsellor home's pages by index.
namespace DanismanHomePages {
HomePageTable table();
} // namespace DanismanHomePages
