#pragma once

#include "core/user_role.h"
#include "icons/icons.h"
#include "role_color_scheme.h"

#include <QString>

#include <array>

struct NavItemConfig
{
    IconGlyph icon;
    QString label;
};

// The bottom navigation of a role home: four items for the slots 0, 1, 3
// and 4, the raised centre button of slot 2, and the role's colours.
struct RoleNavConfig
{
    std::array<NavItemConfig, 4> items;
    IconGlyph centerIcon;
    QString centerLabel;
    RoleColorScheme scheme;

    // The role's configuration; admin has none and gets the counsellor's.
    static const RoleNavConfig &of(UserRole role);
};
