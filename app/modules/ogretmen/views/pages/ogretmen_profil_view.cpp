/*
 * Hands the shared role page its theme, a function that builds the card, and the notifier of the
 * signed-in record. The builder reads the record from the auth controller on each call, so no copy
 * of the teacher is kept here. The card's two actions go back to that same controller.
 */
#include "ogretmen_profil_view.h"

#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "theme/app_theme.h"

namespace {
const QColor kProfilPurple = QColor::fromRgba(0xFF6A1B9A);

std::optional<RoleProfileCard> teacherCard(const std::shared_ptr<OgretmenAuthController> &auth)
{
    // Nobody signed in means no card; the dereference below relies on this check.
    if (!auth->currentUser())
        return std::nullopt;
    const OgretmenModel &o = *auth->currentUser();
    RoleProfileCard card;
    card.photo = o.fotoAdresi;
    card.name = o.adSoyad;
    // An empty value leaves out its line here, while the rows below are passed on even when empty.
    if (!o.brans.isEmpty())
        card.lines.append({o.brans, kProfilPurple, 14, 600});
    if (!o.okulAdi.isEmpty())
        card.lines.append({o.okulAdi, AppTheme::colors().textMuted, 13, 500});
    card.rows = {
        {Fa::envelope, QStringLiteral("E-posta"), o.email},
        {Fa::phone, QStringLiteral("Telefon"), o.telefon},
        {Fa::bookOpen, QStringLiteral("Branş"), o.brans},
        {Fa::school, QStringLiteral("Okul"), o.okulAdi},
        {Fa::locationDot, QStringLiteral("Konum"), o.location()},
    };
    // The actions capture a raw pointer and do not own the controller; the builder the page holds
    // does.
    OgretmenAuthController *c = auth.get();
    card.actions = {
        {Fa::gear,
         QStringLiteral("Ayarlar"),
         QColor(0x78909C),
         [c](QWidget *) { c->changeTabDesktop(OgretmenAuthController::kAyarlarTab); },
         QStringLiteral("profilAyarlar")},
        {Fa::rightFromBracket,
         QStringLiteral("Çıkış Yap"),
         QColor(0xE53935),
         [c](QWidget *) { c->logout(); },
         QStringLiteral("profilCikis")},
    };
    return card;
}
} // namespace

OgretmenProfilView::OgretmenProfilView(QWidget *parent)
    : RoleProfilePage(
        {kProfilPurple, Fa::user, 6},
        [auth = OgretmenAuthController::bul()] { return teacherCard(auth); },
        {OgretmenAuthController::bul()->currentUser.notifier()},
        parent)
{
    setObjectName(QStringLiteral("ogretmenProfilView"));
}
