/*
 * Keeps the student's sign-in look in one static function, which the constructor turns into a
 * login config and the registration and password reset pages read too, so a change to its colours
 * reaches all three.
 */
#include "ogrenci_login_view.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"

OgrenciLoginView::OgrenciLoginView(QWidget *parent)
    : RoleLoginView(RoleLoginConfig::forRole(look()), OgrenciAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("OgrenciLoginView"));
}

RoleAuthLook OgrenciLoginView::look()
{
    return {
        .role = OgrenciAuthController::kRole,
        .name = QStringLiteral("Öğrenci"),
        .image = QStringLiteral("assets/images/3.png"),
        .loginLine = QStringLiteral("Geleceğini planla,\ndanışmanlık al"),
        .icon = Fa::graduationCap,
        .frame = {QColor::fromRgba(0xFF1B5E20),
                  QColor::fromRgba(0xFF388E3C),
                  QColor::fromRgba(0xFF66BB6A)},
    };
}
