#pragma once

#include "core/json.h"

#include <QString>

// The signed-in administrator as the service sends it.
struct AdminModel
{
    qint64 id = 0;
    QString adSoyad;
    QString email;
    QString telefon;
    QString fotoUrl;
    QString rol = QStringLiteral("admin"); // "admin", "super_admin" or "moderator"

    static AdminModel fromJson(const Json &json);
    Json toJson() const;
    // "Süper Admin", "Moderatör" or "Admin".
    QString rolEtiketi() const;

    bool operator==(const AdminModel &) const = default;
};
