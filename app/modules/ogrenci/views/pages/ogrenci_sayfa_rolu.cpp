/*
 * Fills the role structs through which the shared counsellor and message pages act for the
 * student. The callbacks stored in them fetch the controller when they run, not when the role is
 * made. The counsellor role's message callback goes through mesajlaraGit, which queues the change
 * to the messages tab on the event loop.
 */
#include "ogrenci_sayfa_rolu.h"

#include "core/user_notifier.h"
#include "modules/ortak/models/danisman_model.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QApplication>
#include <QTimer>

namespace OgrenciSayfaRolu {

// qApp is the timer's context, so the queued call still runs if the asking page is destroyed
// first. With no active window the plain changeTab is used.
void mesajlaraGit()
{
    // The page that asked is replaced by the tab change: wait for its click to end.
    QTimer::singleShot(0, qApp, [] {
        const auto auth = OgrenciAuthController::bul();
        QWidget *window = QApplication::activeWindow();
        if (window && AppBreakpoints::useShellLayout(window))
            auth->changeTabDesktop(OgrenciAuthController::kMesajlarTab);
        else
            auth->changeTab(OgrenciAuthController::kMesajlarTab);
    });
}

DanismanSayfaRolu danismanSayfalari()
{
    DanismanSayfaRolu rol;
    rol.rol = UserRole::ogrenci;
    rol.detayRotasi = QStringLiteral("/ogrenci/danisman-detay/");
    rol.haritaRotasi = QStringLiteral("/ogrenci/harita");
    // mesajlaraGit only queues the tab change, so the snackbar is requested before the tab
    // switches.
    rol.mesajAc = [](const DanismanModel &d) {
        mesajlaraGit();
        UserNotifier::Snackbar s{UserNotifier::Kind::info,
                                 QStringLiteral("Mesajlar"),
                                 (d.adSoyad.isEmpty() ? QStringLiteral("İsimsiz") : d.adSoyad)
                                     + QStringLiteral(" ile mesajlaşmak için mesajlar bölümünü "
                                                      "kullanın"),
                                 std::chrono::milliseconds(3000)};
        UserNotifier::show(s);
    };
    rol.ilMerkezindeGoster = true;
    rol.sadeceOnayli = false;
    return rol;
}

MesajlarView::Rol mesajlar()
{
    MesajlarView::Rol rol;
    rol.rol = OgrenciAuthController::kRole;
    rol.kokBaslik = QStringLiteral("Öğrenci");
    // Evaluated on each call, so it follows the current record: empty when nobody is signed in. A
    // kurumId below 1 becomes nullopt, so 0 is dropped while 7 is passed on.
    rol.kim = [] {
        const auto auth = OgrenciAuthController::bul();
        std::optional<MesajlarView::Kim> kim;
        if (const auto &user = auth->currentUser()) {
            kim = MesajlarView::Kim{
                user->id, user->kurumId >= 1 ? std::optional<qint64>(user->kurumId) : std::nullopt};
        }
        return kim;
    };
    rol.degisti = OgrenciAuthController::bul()->currentUser.notifier();
    return rol;
}

} // namespace OgrenciSayfaRolu
