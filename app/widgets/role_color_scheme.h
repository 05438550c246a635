#pragma once

#include "core/user_role.h"

#include <QBrush>
#include <QColor>

// The constant colours of a role; they do not change with the theme mode.
struct RoleColorScheme
{
    QColor primary;
    QColor primaryLight;
    QColor accent;
    QColor accentLight;

    // primary → primaryLight: app bar, page header and dashboard header.
    QColor headerStart() const { return primary; }
    QColor headerEnd() const { return primaryLight; }
    // accent → accentLight: the raised centre button.
    QColor actionStart() const { return accent; }
    QColor actionEnd() const { return accentLight; }
    QColor indicator() const { return primary; }
    // The header gradient left to right; the action gradient corner to corner.
    QBrush headerBrush() const;
    QBrush actionBrush() const;

    static const RoleColorScheme &of(UserRole role);
};
