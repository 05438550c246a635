/*
 * Hands the shared role login page the teacher's texts, icon and colours, together with the
 * controller that bul() returns.
 */
#include "ogretmen_login_view.h"

#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"

OgretmenLoginView::OgretmenLoginView(QWidget *parent)
    : RoleLoginView(RoleLoginConfig::forRole(look()), OgretmenAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("OgretmenLoginView"));
}

// Static because the base constructor needs the look before this object is built; the registration
// page starts from the same look.
RoleAuthLook OgretmenLoginView::look()
{
    return {
        .role = OgretmenAuthController::kRole,
        .name = QStringLiteral("Öğretmen"),
        .image = QStringLiteral("assets/images/2.png"),
        .loginLine = QStringLiteral("Öğrencilerinizi takip edin,\nyönlendirin ve destekleyin"),
        .icon = Fa::chalkboardUser,
        .frame = {QColor::fromRgba(0xFF4A148C),
                  QColor::fromRgba(0xFF7B1FA2),
                  QColor::fromRgba(0xFFCE93D8)},
        .passwordReset = false,
    };
}
