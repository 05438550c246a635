/*
 * Describes the student's variant of the shared settings page as an AyarlarView::Rol value, filled
 * with texts, switches and callbacks. The user record is copied when rol() runs, so the rows show
 * the student as of the page's creation. Actions that leave the page are put off with a zero timer
 * and look the controller up again when they fire.
 */
#include "ogrenci_ayarlar_view.h"

#include "core/user_notifier.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QApplication>
#include <QTimer>

namespace {

QString orUnset(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("Belirlenmedi") : text;
}

// The profile tab: in place on wide windows, else the bottom bar's page.
void openProfile()
{
    // The timer's context is qApp, not the page, so the tab change still happens if the settings
    // page is destroyed in the meantime.
    QTimer::singleShot(0, qApp, [] {
        const auto auth = OgrenciAuthController::bul();
        // activeWindow() is null when no window of the application has the focus; the call then
        // falls back to changeTab.
        QWidget *window = QApplication::activeWindow();
        if (window && AppBreakpoints::useShellLayout(window))
            auth->changeTabDesktop(4);
        else
            auth->changeTab(4);
    });
}
} // namespace

// Static because the constructor needs the result before the base class exists. For the same
// reason the callbacks capture a copy of the user and never this.
AyarlarView::Rol OgrenciAyarlarView::rol()
{
    const auto auth = OgrenciAuthController::bul();
    const std::optional<OgrenciModel> user = auth->currentUser();
    Rol rol;
    rol.rol = UserRole::ogrenci;
    rol.kokBaslik = QStringLiteral("Öğrenci");
    rol.profilAltBaslik = QStringLiteral("Ad, soyad, okul, sınıf");
    rol.profilAc = openProfile;
    rol.iletisim = [user] {
        return user ? std::pair{user->telefon, user->email} : std::pair<QString, QString>{};
    };
    rol.calismaHatirlatma = true;
    rol.konumAltBaslik = QStringLiteral("Danışmanlara göster");
    rol.ekBolum = QStringLiteral("Akademik Ayarlar");
    // The exam type row has an empty action, unlike the two target rows, which lead to the
    // profile.
    rol.ekSatirlar
        = {{Fa::buildingColumns,
            QStringLiteral("Hedef Üniversite"),
            orUnset(user ? user->hedefUniversite : QString()),
            openProfile},
           {Fa::bullseye,
            QStringLiteral("Hedef Bölüm"),
            orUnset(user ? user->hedefBolum : QString()),
            openProfile},
           {Fa::clipboardList, QStringLiteral("Sınav Türü"), QStringLiteral("TYT + AYT"), {}}};
    rol.degerlendirPaylas = true;
    // The return type is spelled out because the two returns, nullopt and a pair, would not deduce
    // to one type. A missing registration date becomes an empty string.
    rol.hesap = [user]() -> std::optional<std::pair<QString, QString>> {
        if (!user)
            return std::nullopt;
        return std::pair{user->adSoyad, user->kayitTarihi.value_or(QString())};
    };
    // Signing out replaces the page this runs from: after the click.
    rol.cikis = [] {
        QTimer::singleShot(0, qApp, [] { OgrenciAuthController::bul()->logout(); });
    };
    // The student service has no account deletion: say so instead of pretending.
    rol.hesabiSil = [] {
        UserNotifier::Snackbar s{
            UserNotifier::Kind::warning,
            QStringLiteral("Hesap Silme"),
            QStringLiteral("Hesap silme bu uygulamadan yapılamıyor. Hesabınızın "
                           "silinmesi için kurumunuza veya Nuvela desteğine "
                           "başvurun."),
            std::chrono::milliseconds(4000)};
        UserNotifier::show(s);
    };
    return rol;
}

OgrenciAyarlarView::OgrenciAyarlarView(bool standalone, QWidget *parent)
    : AyarlarView(standalone, rol(), parent)
{
    setObjectName(QStringLiteral("ogrenciAyarlarView"));
}
