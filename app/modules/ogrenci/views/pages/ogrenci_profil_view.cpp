/*
 * Turns the signed-in student's record into the card that a RoleProfilePage draws. studentCard
 * reads the record and the upload state from the controller and returns the texts, the rows and
 * the button callbacks. The constructor hands it to the base page as a builder, together with the
 * notifiers of those two values. The callbacks go back to the controller or the navigator.
 */
#include "ogrenci_profil_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "theme/app_theme.h"
#include "widgets/responsive/widget_breakpoints.h"

namespace {
const QColor kGreen = QColor::fromRgba(0xFF2E7D32);

std::optional<RoleProfileCard> studentCard(const std::shared_ptr<OgrenciAuthController> &auth)
{
    if (!auth->currentUser())
        return std::nullopt;
    const OgrenciModel &o = *auth->currentUser();
    RoleProfileCard card;
    card.photo = o.fotoUrl;
    card.name = o.adSoyad;
    // With no school the line is left out even if a class is known. With "Atlas Lisesi" and "11"
    // it reads "Atlas Lisesi · 11. Sınıf".
    if (!o.okulAdi.isEmpty()) {
        // Without a class the school stands alone.
        const QString line = o.sinif.isEmpty() ? o.okulAdi
                                               : o.okulAdi + QStringLiteral(" · ") + o.sinif
                                                     + QStringLiteral(". Sınıf");
        card.lines.append(
            {line, AppTheme::colors().textMuted, 0, 400, QStringLiteral("profilOkul")});
    }
    card.rows = {
        {Fa::envelope, QStringLiteral("E-posta"), o.email},
        {Fa::phone, QStringLiteral("Telefon"), o.telefon},
        {Fa::school, QStringLiteral("Okul"), o.okulAdi},
        {Fa::graduationCap,
         QStringLiteral("Sınıf"),
         o.sinif.isEmpty() ? QString() : o.sinif + QStringLiteral(". Sınıf")},
        {Fa::locationDot, QStringLiteral("Konum"), o.location()},
        {Fa::buildingColumns, QStringLiteral("Hedef Üniversite"), o.hedefUniversite},
        {Fa::bullseye, QStringLiteral("Hedef Bölüm"), o.hedefBolum},
    };
    if (!o.ilgiAlanlari.isEmpty())
        card.rows.append({Fa::heart,
                          QStringLiteral("İlgi Alanları"),
                          o.ilgiAlanlari.join(QStringLiteral(", "))});
    // The callbacks keep a bare pointer; the shared pointer captured by the builder lambda in the
    // constructor keeps the controller alive for as long as that lambda lives.
    OgrenciAuthController *c = auth.get();
    card.actions = {
        {Fa::pen,
         QStringLiteral("Profil Düzenle"),
         QColor(0x005DA9),
         [](QWidget *) {
             if (AppNavigator *nav = AppNavigator::active())
                 nav->push(QStringLiteral("/ogrenci/profil-duzenle"));
         },
         QStringLiteral("profilDuzenle")},
        // On narrow windows the settings open as their own page, as the drawer does.
        {Fa::gear,
         QStringLiteral("Ayarlar"),
         QColor(0x78909C),
         [c](QWidget *page) {
             // The width is measured at the click, so a window resized since the card was built
             // still takes the branch for its present size.
             if (AppBreakpoints::useShellLayout(AppBreakpoints::windowWidth(page)))
                 c->changeTabDesktop(8);
             else
                 c->changeTab(8);
         },
         QStringLiteral("profilAyarlar")},
        {Fa::rightFromBracket,
         QStringLiteral("Çıkış Yap"),
         QColor(0xE53935),
         [c](QWidget *) { c->logout(); },
         QStringLiteral("profilCikis")},
    };
    card.changePhoto = [c] {
        Guarded::start(c->pickAndUploadPhoto());
    };
    card.uploading = auth->isUploadingPhoto();
    return card;
}
} // namespace

// The list names both controller values that studentCard reads. If it comes to read another one,
// that value's notifier belongs here too, or the card goes stale when it changes.
OgrenciProfilView::OgrenciProfilView(QWidget *parent)
    : RoleProfilePage(
        {kGreen, Fa::graduationCap},
        [auth = OgrenciAuthController::bul()] { return studentCard(auth); },
        {OgrenciAuthController::bul()->currentUser.notifier(),
         OgrenciAuthController::bul()->isUploadingPhoto.notifier()},
        parent)
{
    setObjectName(QStringLiteral("ogrenciProfilView"));
}
