#pragma once

#include "widgets/shell/home_page_table.h"

// The counsellor home's pages by index. Pages other modules have not
// delivered yet stand as the embedded "yakında" page behind their entry;
// swapping an entry's factory is all it takes when one lands.
namespace DanismanHomePages {
HomePageTable table();
// The whole-window route of an entry still shown as "yakında" (for its notice).
QString awaitedRoute(int index);
} // namespace DanismanHomePages
