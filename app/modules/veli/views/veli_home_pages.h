#pragma once

#include "widgets/shell/home_page_table.h"

// The parent home's pages by index, with the titles the top bar and the
// narrow headers show.
namespace VeliHomePages {
HomePageTable table();
} // namespace VeliHomePages
