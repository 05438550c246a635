// The counsellor's own defaults of the shared pages: the settings, the
// timetable builder and the directory as the signed-in counsellor sees them.
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_mesaj_controller.h"
#include "modules/ortak/views/ayarlar_view.h"
#include "modules/ortak/views/danisman/danismanlar/danismanlar_view.h"
#include "modules/ortak/views/ders_programi/danisman_ders_programi_view.h"
#include "widgets/responsive/widget_breakpoints.h"

namespace {
// The signed-in counsellor's settings.
AyarlarView::Rol danismanAyarlarRolu()
{
    AyarlarView::Rol rol;
    // The navigator is looked up on each call, and without an active one the action does nothing.
    rol.profilAc = [] {
        if (AppNavigator *navigator = AppNavigator::active())
            navigator->push(QStringLiteral("/danisman/profil-duzenle"));
    };
    rol.iletisim = [] {
        const auto auth = Di::instance().find<DanismanAuthController>();
        const std::optional<DanismanModel> user = auth ? auth->currentUser() : std::nullopt;
        // Phone first, then e-mail; both are empty strings when nobody is signed in or no
        // controller is found.
        return user ? std::pair{user->telefon, user->email} : std::pair<QString, QString>{};
    };
    rol.cikis = [] {
        if (auto auth = Di::instance().find<DanismanAuthController>())
            auth->logout();
    };
    return rol;
}
} // namespace

AyarlarView::AyarlarView(bool standalone, QWidget *parent)
    : AyarlarView(standalone, danismanAyarlarRolu(), parent)
{}

DersProgramiDurumu::DanismanKaynagi DanismanDersProgramiView::varsayilanDanisman()
{
    // Holds the controller weakly, so the returned source does not keep it alive; once it is gone,
    // or nobody is signed in, the source yields nullopt. The user is read anew on each call, so a
    // later sign-in is seen.
    std::weak_ptr<DanismanAuthController> auth = DanismanAuthController::bul();
    return [auth]() -> std::optional<DersProgramiDanisman> {
        const auto controller = auth.lock();
        if (!controller || !controller->currentUser())
            return std::nullopt;
        const DanismanModel &user = *controller->currentUser();
        return DersProgramiDanisman{user.id, user.adSoyad, user.kurumId};
    };
}

void DanismanlarView::danismanMesajiAc(const DanismanModel &d, QWidget *from)
{
    auto mesaj = Di::instance().findOrPut<DanismanMesajController>(
        [] { return makeController<DanismanMesajController>(); });
    auto auth = DanismanAuthController::bul();
    // Zero stands for no signed-in user. Counsellors cannot open a chat with themselves: with me =
    // 12 and d.id = 12 the method returns before openSohbet().
    const qint64 me = auth->currentUser() ? auth->currentUser()->id : 0;
    if (me == d.id)
        return;
    // The chat is opened in the controller first, in both layouts; then the mobile layout pushes
    // the messages route, while the wider one switches the tab.
    mesaj->openSohbet(d.adSoyad, d.fotoUrl, d.id, d.isOnline);
    if (AppBreakpoints::isMobile(from)) {
        if (AppNavigator *nav = AppNavigator::active())
            nav->push(QStringLiteral("/danisman/mesajlar"));
    } else {
        auth->changeTab(7);
    }
}
