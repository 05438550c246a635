/*
 * Fills the shared registration page with the teacher's look and three school fields, whose texts
 * live in the teacher controller.
 */
#include "ogretmen_register_view.h"

#include "ogretmen_login_view.h"

#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"

namespace {
// Handed to the base as a function, not as a finished config, because the fields need a controller
// to point into.
RoleRegisterConfig registerConfig(OgretmenAuthController &c)
{
    RoleRegisterConfig config = RoleRegisterConfig::forRole(
        OgretmenLoginView::look(), QStringLiteral("Öğretmen olarak platforma katılın"));
    config.stepTwoIcon = Fa::school;
    config.stepTwoTitle = QStringLiteral("Okul Bilgileri");
    // Each entry keeps the address of an Rx member, so the controller must outlive the use of
    // these fields.
    config.stepTwoFields = {
        {&c.kayitOkulAdiController,
         QStringLiteral("Okul Adı"),
         Fa::school,
         QStringLiteral("register_school")},
        {&c.kayitBransController,
         QStringLiteral("Branş (ör: Matematik, Fizik)"),
         Fa::bookOpen,
         QStringLiteral("register_subject")},
        {&c.kayitSehirController,
         QStringLiteral("Şehir, İlçe"),
         Fa::locationDot,
         QStringLiteral("register_city")},
    };
    return config;
}
} // namespace

OgretmenRegisterView::OgretmenRegisterView(QWidget *parent)
    : RoleRegisterView(OgretmenAuthController::bul(), registerConfig, parent)
{
    setObjectName(QStringLiteral("OgretmenRegisterView"));
}
