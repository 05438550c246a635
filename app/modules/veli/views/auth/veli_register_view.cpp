/*
 * Sets up the shared two-step registration page for the parent, with the login page's look and a
 * second step about the child. What is typed there lands in the controller's fields, from which
 * registerAccount() builds its request.
 */
#include "veli_register_view.h"

#include "veli_login_view.h"

#include "modules/veli/controllers/veli_auth_controller.h"

namespace {
RoleRegisterConfig registerConfig(VeliAuthController &c)
{
    RoleRegisterConfig config = RoleRegisterConfig::forRole(
        VeliLoginView::look(), QStringLiteral("Veli olarak platforma katılın"));
    config.stepTwoIcon = Fa::child;
    config.stepTwoTitle = QStringLiteral("Çocuk Bilgileri");
    // These are pointers into the controller, so it must outlive the page's use of them; bul()
    // returns the shared one. City and district are a single text, sent whole as "sehir".
    config.stepTwoFields = {
        {&c.regCocukAdiController,
         QStringLiteral("Çocuğunuzun Adı"),
         Fa::child,
         QStringLiteral("register_child"),
         true},
        {&c.regCocukOkuluController,
         QStringLiteral("Okul Adı"),
         Fa::school,
         QStringLiteral("register_school")},
        {&c.regSehirController,
         QStringLiteral("Şehir, İlçe"),
         Fa::locationDot,
         QStringLiteral("register_city")},
    };
    return config;
}
} // namespace

VeliRegisterView::VeliRegisterView(QWidget *parent)
    : RoleRegisterView(VeliAuthController::bul(), registerConfig, parent)
{
    setObjectName(QStringLiteral("VeliRegisterView"));
}
