/*
 * Gives each role a fixed set of four colours and turns them into brushes for the header and the
 * action button. The sets are built together on the first lookup and handed out by reference, so
 * callers share them and need no copy. The brushes are made anew on each call.
 */
#include "role_color_scheme.h"

#include "theme/box_decoration.h"

namespace {
RoleColorScheme scheme(QRgb primary, QRgb primaryLight, QRgb accent, QRgb accentLight)
{
    // QColor::fromRgb ignores the alpha byte, so the colours come out opaque whatever it holds:
    // 0xFF005DA9 gives red 0, green 93, blue 169.
    return {QColor::fromRgb(primary), QColor::fromRgb(primaryLight), QColor::fromRgb(accent),
            QColor::fromRgb(accentLight)};
}
} // namespace

const RoleColorScheme &RoleColorScheme::of(UserRole role)
{
    static const RoleColorScheme danisman = scheme(0xFF005DA9, 0xFF00AEEF, 0xFFF58220, 0xFFFF9800);
    static const RoleColorScheme ogrenci = scheme(0xFF2E7D32, 0xFF66BB6A, 0xFF00C853, 0xFF69F0AE);
    static const RoleColorScheme veli = scheme(0xFFE65100, 0xFFFF8F00, 0xFFFF6D00, 0xFFFFAB40);
    static const RoleColorScheme ogretmen = scheme(0xFF6A1B9A, 0xFFAB47BC, 0xFFAA00FF, 0xFFE040FB);
    static const RoleColorScheme admin = scheme(0xFF37474F, 0xFF607D8B, 0xFFFF5252, 0xFFFF8A80);
    static const RoleColorScheme kurum = scheme(0xFF00695C, 0xFF26A69A, 0xFFFF6F00, 0xFFFFA000);
    switch (role) {
    case UserRole::ogrenci: return ogrenci;
    case UserRole::veli: return veli;
    case UserRole::ogretmen: return ogretmen;
    case UserRole::admin: return admin;
    case UserRole::kurum: return kurum;
    case UserRole::danisman: break;
    }
    return danisman;
}

QBrush RoleColorScheme::headerBrush() const
{
    return horizontalGradient({headerStart(), headerEnd()});
}

QBrush RoleColorScheme::actionBrush() const
{
    return diagonalGradient({actionStart(), actionEnd()});
}
