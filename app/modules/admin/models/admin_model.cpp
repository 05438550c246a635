/*
 * Maps the administrator between the service's JSON keys and the struct, with the same six keys in
 * both directions, and turns the role into its display label.
 */
#include "admin_model.h"

#include "models/model_json.h"

AdminModel AdminModel::fromJson(const Json &json)
{
    AdminModel m;
    m.id = ModelJson::safeInt(json::member(json, "id"));
    m.adSoyad = json::stringAt(json, "ad_soyad");
    m.email = json::stringAt(json, "email");
    m.telefon = json::stringAt(json, "telefon");
    m.fotoUrl = json::stringAt(json, "foto_url");
    m.rol = json::stringAt(json, "rol", QStringLiteral("admin"));
    return m;
}

Json AdminModel::toJson() const
{
    return Json{{"id", id},
                {"ad_soyad", adSoyad.toStdString()},
                {"email", email.toStdString()},
                {"telefon", telefon.toStdString()},
                {"foto_url", fotoUrl.toStdString()},
                {"rol", rol.toStdString()}};
}

QString AdminModel::rolEtiketi() const
{
    if (rol == u"super_admin")
        return QStringLiteral("Süper Admin");
    if (rol == u"moderator")
        return QStringLiteral("Moderatör");
    // An unknown role, such as "editor" or an empty text, ends here too and reads as a plain
    // admin.
    return QStringLiteral("Admin");
}
