#pragma once

#include "core/home/home_tab_state.h"

#include <QString>

#include <optional>

// The counsellor home's tab state: the pages 0..18 reachable by changeTab
// (5..11 and 15 with routes of their own), any index to 99 by
// changeTabDesktop, and how the academy page (16) opens.
class DanismanHomeTabs : public HomeTabState
{
public:
    static constexpr int kAkademiTab = 16;

    DanismanHomeTabs();

    static Rules counsellorRules();
};
