#pragma once

#include <QString>

#include <array>
#include <optional>

// The six kinds of users, each with its own login and home.
enum class UserRole { danisman, ogrenci, veli, ogretmen, admin, kurum };

inline constexpr std::array<UserRole, 6> kUserRoles{UserRole::danisman, UserRole::ogrenci,
                                                    UserRole::veli,     UserRole::ogretmen,
                                                    UserRole::admin,    UserRole::kurum};

// The role's name as the service and the routes spell it ("danisman", …).
inline QString userRoleName(UserRole role)
{
    switch (role) {
    case UserRole::danisman: return QStringLiteral("danisman");
    case UserRole::ogrenci: return QStringLiteral("ogrenci");
    case UserRole::veli: return QStringLiteral("veli");
    case UserRole::ogretmen: return QStringLiteral("ogretmen");
    case UserRole::admin: return QStringLiteral("admin");
    case UserRole::kurum: return QStringLiteral("kurum");
    }
    return {};
}

inline std::optional<UserRole> userRoleFromName(const QString &name)
{
    for (UserRole role : kUserRoles) {
        if (userRoleName(role) == name)
            return role;
    }
    return std::nullopt;
}
