/*
 * Sets up the shared login page with the parent's texts, colours and controller. look() is static
 * because the base class needs its result before this object exists, and the registration page
 * uses it too.
 */
#include "veli_login_view.h"

#include "modules/veli/controllers/veli_auth_controller.h"

VeliLoginView::VeliLoginView(QWidget *parent)
    : RoleLoginView(RoleLoginConfig::forRole(look()), VeliAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("VeliLoginView"));
}

RoleAuthLook VeliLoginView::look()
{
    return {
        .role = VeliAuthController::kRole,
        .name = QStringLiteral("Veli"),
        .image = QStringLiteral("assets/images/4.png"),
        .loginLine = QStringLiteral("Çocuğunuzun eğitimini\nyakından takip edin"),
        .icon = Fa::userShield,
        .frame = {QColor::fromRgba(0xFFE65100),
                  QColor::fromRgba(0xFFF47920),
                  QColor::fromRgba(0xFFF9A825)},
        .passwordReset = false,
    };
}
