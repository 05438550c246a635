/*
 * Fills in the settings that the shared pages take, so that they act for the parent. The
 * counsellor and conversation settings hold callbacks that look up the auth controller when
 * called, while the institution arguments are copied at once and don't follow a later sign-in.
 */
#include "veli_sayfa_rolu.h"

#include "modules/ortak/models/danisman_model.h"
#include "modules/veli/controllers/veli_auth_controller.h"

#include <QCoreApplication>
#include <QTimer>

namespace VeliSayfaRolu {

void sekmeyeGit(int tab)
{
    // The page that asked is replaced by the tab change: wait for its click to end.
    QTimer::singleShot(0, qApp, [tab] { VeliAuthController::bul()->changeTabDesktop(tab); });
}

DanismanSayfaRolu danismanSayfalari()
{
    DanismanSayfaRolu rol;
    rol.rol = UserRole::veli;
    rol.detayRotasi = QStringLiteral("/veli/danisman-detay/");
    rol.haritaRotasi = QString();
    // The counsellor is ignored: this leads to the messages tab, not to a conversation with that
    // person.
    rol.mesajAc = [](const DanismanModel &) {
        sekmeyeGit(VeliAuthController::kMesajlarTab);
    };
    rol.sadeceOnayli = true;
    return rol;
}

MesajlarView::Rol mesajlar()
{
    MesajlarView::Rol rol;
    rol.rol = VeliAuthController::kRole;
    rol.kokBaslik = QStringLiteral("Veli");
    rol.kim = [] {
        std::optional<MesajlarView::Kim> kim;
        if (const auto &user = VeliAuthController::bul()->currentUser()) {
            // An institution id below 1 counts as none: 0 becomes an empty optional, 5 is passed
            // as 5. kurumArgs() passes the number as it is.
            kim = MesajlarView::Kim{
                user->id, user->kurumId >= 1 ? std::optional<qint64>(user->kurumId) : std::nullopt};
        }
        return kim;
    };
    rol.degisti = VeliAuthController::bul()->currentUser.notifier();
    return rol;
}

KurumModuluArgs kurumArgs()
{
    KurumModuluArgs args;
    args.role = VeliAuthController::kRole;
    if (const auto &user = VeliAuthController::bul()->currentUser()) {
        args.kurumId = user->kurumId;
        args.kullaniciId = user->id;
        args.kullaniciAd = user->adSoyad;
    } else {
        args.kurumId = 0;
    }
    return args;
}

} // namespace VeliSayfaRolu
