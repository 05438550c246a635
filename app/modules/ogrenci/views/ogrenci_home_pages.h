#pragma once

#include "widgets/shell/home_page_table.h"

#include <QString>

// The student home's pages by index, both layouts alike. Entries whose
// pages later work brings show the "yakında" page until then.
namespace OgrenciHomePages {
HomePageTable table();
// The route a waiting page stands for ("" when the index has its page).
QString awaitedRoute(int index);
} // namespace OgrenciHomePages
