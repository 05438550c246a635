/*
 * Fills in the role record that tells the messages page whom it serves, with a callback for the
 * current user and a signal for changes.
 */
#include "danisman_mesajlar_rolu.h"

#include "core/di.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"

namespace DanismanMesajlarRolu {

MesajlarView::Rol rol()
{
    MesajlarView::Rol rol;
    rol.rol = QStringLiteral("danisman");
    rol.kokBaslik = QStringLiteral("Danışman");
    // Looked up on each call, and empty while nobody is signed in.
    rol.kim = [] {
        std::optional<MesajlarView::Kim> kim;
        const auto auth = Di::instance().find<DanismanAuthController>();
        if (auth && auth->currentUser()) {
            // A kurumId below 1 counts as none: 0 becomes nullopt, 7 stays 7.
            const std::optional<qint64> kurum = auth->currentUser()->kurumId;
            kim = MesajlarView::Kim{auth->currentUser()->id,
                                    kurum && *kurum >= 1 ? kurum : std::nullopt};
        }
        return kim;
    };
    rol.degisti = DanismanAuthController::bul()->currentUser.notifier();
    return rol;
}

} // namespace DanismanMesajlarRolu
