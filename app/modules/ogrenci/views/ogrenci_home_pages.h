#pragma once

#include "widgets/shell/home_page_table.h"

// The student home's pages by index, both layouts alike.
namespace OgrenciHomePages {
HomePageTable table();
} // namespace OgrenciHomePages
