/*
 * Builds the two drawers of the teacher home as configurations for the shared RoleDrawer and
 * BildirimDrawer widgets. The entries made here carry an action that calls `close` first and then
 * switches the page through the controller, pushes a route or signs out. Groups such as Akademi
 * have no action of their own, only sub-entries. The handlers hold a plain controller pointer, so
 * the caller must keep the controller alive as long as the drawer.
 */
#include "ogretmen_drawer.h"

#include "core/navigation/app_navigator.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ortak/views/bildirim_drawer.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "widgets/shell/role_drawer.h"

namespace {
using A = OgretmenAuthController;

QColor c(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

const QColor kFrom = c(0xFF6A1B9A);
const QColor kTo = c(0xFFAB47BC);

// Without an active navigator the tap only closes the drawer.
void push(const QString &route)
{
    if (AppNavigator *navigator = AppNavigator::active())
        navigator->push(route);
}
} // namespace

namespace OgretmenDrawer {

QWidget *build(const std::shared_ptr<OgretmenAuthController> &authPtr, std::function<void()> close)
{
    A *auth = authPtr.get();
    // A copy taken now: the name, photo and question bank entry show the teacher of this moment,
    // and a later change needs a new drawer. Without a teacher the question bank gets id 0 and an
    // empty name, and a kurumId of 0 is passed as nullopt rather than as an institution.
    const std::optional<OgretmenModel> user = auth->currentUser();
    // Makes a handler for one page. Everything is captured by value because the handler runs long
    // after build has returned; tab(A::kRandevuTab) closes the drawer and then opens page 80.
    const auto tab = [auth, close](int index) {
        return [auth, close, index] {
            close();
            auth->changeTabDesktop(index);
        };
    };
    const auto route = [close](const QString &name) {
        return [close, name] {
            close();
            push(name);
        };
    };
    // The academy management page is the wide layout's: here it opens only
    // for a signed-in teacher, asked for a kind.
    const auto academy = [auth, close](std::optional<QString> tip, bool autoOpen) {
        // The teacher is checked at the tap, not through the copy above, so signing in or out
        // after the drawer was built counts.
        return [auth, close, tip, autoOpen] {
            close();
            if (auth->currentUser())
                auth->akademiAc(tip, autoOpen);
        };
    };
    using Item = RoleDrawer::Item;
    using Sub = RoleDrawer::SubItem;
    // An entry fills either its action or its sub-entry list and leaves the other empty. For
    // Akademi, "Video Ekle" and "PDF Ekle" ask for a kind with autoOpen set, while "İçeriklerim"
    // passes no kind.
    QList<Item> main{
        {Fa::robot,
         QStringLiteral("Nuvela AI"),
         c(0xFF7C3AED),
         c(0xFFA78BFA),
         route(QStringLiteral("/nuvela-ai")),
         {}},
        {Fa::house, QStringLiteral("Ana Sayfa"), kFrom, kTo, tab(0), {}},
        {Fa::users, QStringLiteral("Öğrencilerim"), kFrom, kTo, tab(A::kOgrencilerTab), {}},
        {Fa::calendar, QStringLiteral("Randevularım"), kFrom, kTo, tab(A::kRandevuTab), {}},
        {Fa::graduationCap,
         QStringLiteral("Akademi"),
         kFrom,
         kTo,
         {},
         {Sub{Fa::video,
              QStringLiteral("Video Ekle"),
              c(0xFFE53935),
              academy(QStringLiteral("video"), true)},
          Sub{Fa::filePdf,
              QStringLiteral("PDF Ekle"),
              c(0xFF2E7D32),
              academy(QStringLiteral("pdf"), true)},
          Sub{Fa::list,
              QStringLiteral("İçeriklerim"),
              c(0xFF7B8794),
              academy(std::nullopt, false)}}},
        {Fa::clipboardList,
         QStringLiteral("BEP Hazırlama"),
         c(0xFF00897B),
         c(0xFF26A69A),
         route(QStringLiteral("/bep")),
         {}},
    };
    // The question bank's entries, each on a page of its own.
    main.append(SoruBankasiMenu::drawerItem(
        A::kRole,
        user ? user->id : 0,
        user ? user->adSoyad : QString(),
        user && user->kurumId > 0 ? std::optional<qint64>(user->kurumId) : std::nullopt,
        close));
    QList<Sub> dudi;
    // The menu's own action knows nothing of this drawer, so it is wrapped to close first. It is
    // copied into the handler because `item` ends with its loop step.
    for (const DudiMenuItem &item : DudiMenu::items({}, A::kRole))
        dudi.append(Sub{item.icon, item.label, item.color, [close, action = item.action] {
                            close();
                            action();
                        }});
    main.append({Fa::compass, QStringLiteral("Dudi"), kFrom, kTo, {}, dudi});
    main.append(
        {Fa::fileLines, QStringLiteral("Deneme Sonuçları"), kFrom, kTo, tab(A::kDenemeTab), {}});
    main.append(
        {Fa::commentDots, QStringLiteral("Mesajlar"), kFrom, kTo, tab(A::kMesajlarTab), {}});
    main.append({Fa::buildingColumns,
                 QStringLiteral("Üniversiteler"),
                 kFrom,
                 kTo,
                 route(QStringLiteral("/universiteler")),
                 {}});
    main.append({Fa::calculator,
                 QStringLiteral("Puan Hesaplama"),
                 kFrom,
                 kTo,
                 route(QStringLiteral("/puan-hesaplama")),
                 {}});
    main.append({Fa::list,
                 QStringLiteral("Taban Puanlar"),
                 kFrom,
                 kTo,
                 route(QStringLiteral("/taban-puanlar")),
                 {}});
    main.append({Fa::download,
                 QStringLiteral("DUDI EBA Verileri"),
                 kFrom,
                 kTo,
                 route(QStringLiteral("/ogretmen/dudi")),
                 {}});
    main.append({Fa::gear,
                 QStringLiteral("Ayarlar"),
                 c(0xFF78909C),
                 c(0xFF90A4AE),
                 tab(A::kAyarlarTab),
                 {}});

    // Without a teacher the name and photo address are empty, but the menu is still built and can
    // be opened.
    RoleDrawer::Config config;
    config.name = user ? user->adSoyad : QString();
    config.photoUrl = user ? user->fotoAdresi : QString();
    config.roleLabel = QStringLiteral("Öğretmen");
    config.roleGlyph = Fa::chalkboardUser;
    config.roleMark = QStringLiteral("👩‍🏫");
    config.gradient = {kFrom, kTo};
    config.sections = {{{}, main}};
    // The drawer is closed before logout() starts, so it does not stay open over whatever sign-out
    // leads to.
    config.onLogout = [auth, close] {
        close();
        auth->logout();
    };
    config.footer = QStringLiteral("Öğretmen Paneli");
    // Created without a parent, so the caller takes ownership and must place or delete it.
    return new RoleDrawer(config);
}

QWidget *notifications(const std::shared_ptr<OgretmenAuthController> &authPtr,
                       std::function<void()> close)
{
    A *auth = authPtr.get();
    BildirimDrawer::Config config;
    config.gradient = {kFrom, kTo, c(0xFF4A148C)};
    config.chip = QStringLiteral("🔔 Öğretmen Bildirimleri");
    // Messages and appointments open their pages, as in the side panel.
    config.onBildirimTap = [auth, close](const Bildirim &b) {
        close();
        if (b.kategori == QStringLiteral("mesaj"))
            auth->changeTabDesktop(A::kMesajlarTab);
        else if (b.kategori == QStringLiteral("randevu"))
            auth->changeTabDesktop(A::kRandevuTab);
    };
    return new BildirimDrawer(config);
}

} // namespace OgretmenDrawer
