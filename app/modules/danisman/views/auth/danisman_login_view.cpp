/*
 * Fits the shared login page to the counsellor role; look() gathers the role's texts, icon and
 * gradients, and the base constructor turns them into its config.
 */
#include "danisman_login_view.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"

DanismanLoginView::DanismanLoginView(QWidget *parent)
    : RoleLoginView(RoleLoginConfig::forRole(look()), DanismanAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("DanismanLoginView"));
}

// Static, so the reset and registration pages read the same frame and role data without building a
// login page.
RoleAuthLook DanismanLoginView::look()
{
    return {
        .role = DanismanAuthController::kRole,
        .name = QStringLiteral("Danışman"),
        .loginLine = QStringLiteral("Rehberlik & Psikolojik Danışmanlık\nPlatformuna Hoş Geldiniz"),
        .icon = Fa::userTie,
        .frame = {QColor::fromRgba(0xFF003B73),
                  QColor::fromRgba(0xFF005DA9),
                  QColor::fromRgba(0xFF0077C8)},
        .form = AuthFormParts::blueGradient(),
    };
}
