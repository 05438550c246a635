/*
 * Assembles the student's side drawer from the user signed in at the moment of the call. Each
 * entry built here closes the drawer first and then either switches a tab of the home through the
 * controller or pushes a route on the active navigator. The sections depend on the user: a
 * positive institution id adds one more. Name, photo and ids are copied in, so a change of user
 * needs a new drawer.
 */
#include "ogrenci_drawer.h"

#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/kurum_modulu/kurum_modulu_menu.h"
#include "modules/ortak/views/role_home_parts.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "theme/app_theme.h"
#include "widgets/shell/role_drawer.h"

#include <QVariantMap>

namespace {

// Does nothing when there is no active navigator.
void push(const QString &route, const QVariant &arguments = {})
{
    if (AppNavigator *navigator = AppNavigator::active())
        navigator->push(route, arguments);
}

// Keeps the alpha byte of the 0xAARRGGBB value, which QColor's own constructor from QRgb ignores.
QColor c(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}
} // namespace

namespace OgrenciDrawer {

QWidget *build(const std::shared_ptr<OgrenciAuthController> &authPtr, std::function<void()> close)
{
    // `authPtr` must not be null, as it is used on the next line. The callbacks below capture this
    // raw pointer and do not extend the controller's life, so it has to outlive the drawer.
    OgrenciAuthController *auth = authPtr.get();
    const std::optional<OgrenciModel> user = auth->currentUser();
    // 0 stands for "no institution" and is also the value when nobody is signed in.
    const qint64 kurumId = user ? user->kurumId : 0;
    // Returns a callback rather than acting: tab(13) switches nothing until its entry is tapped.
    // The index must match an entry of OgrenciHomePages::table().
    const auto tab = [auth, close](int index) {
        return [auth, close, index] {
            close();
            auth->changeTab(index);
        };
    };
    const auto route = [close](const QString &name) {
        return [close, name] {
            close();
            push(name);
        };
    };
    // The level list of a kind, on the academy's page of its own; the home
    // keeps its tab (its page would take the kind first).
    const auto academy = [auth, close](const QString &kind) {
        return [auth, close, kind] {
            close();
            // Set before the push, so the kind is already in the controller when the academy page
            // is created.
            auth->tip = kind;
            push(QStringLiteral("/ogrenci/akademi"));
        };
    };
    using Item = RoleDrawer::Item;
    // The order matters: the question bank entry is appended to sections[1] below, so the
    // "ÖĞRENCİ" section has to stay second.
    QList<RoleDrawer::Section> sections{
        {{},
         {Item{Fa::house, QStringLiteral("Ana Sayfa"), c(0xFF2E7D32), c(0xFF66BB6A), tab(0), {}},
          Item{Fa::userTie,
               QStringLiteral("Danışmanlar"),
               c(0xFF005DA9),
               c(0xFF00AEEF),
               tab(1),
               {}}}},
        {QStringLiteral("ÖĞRENCİ"),
         {{Fa::graduationCap,
           QStringLiteral("Nuvela+ Akademi"),
           c(0xFF1565C0),
           c(0xFF42A5F5),
           tab(OgrenciAuthController::kAkademiTab),
           {}},
          {Fa::play,
           QStringLiteral("Video Dersler"),
           c(0xFFE53935),
           c(0xFFEF5350),
           academy(QStringLiteral("video")),
           {}},
          {Fa::filePdfRegular,
           QStringLiteral("PDF Kaynaklar"),
           c(0xFF2E7D32),
           c(0xFF66BB6A),
           academy(QStringLiteral("pdf")),
           {}},
          {Fa::mapRegular,
           QStringLiteral("Harita"),
           c(0xFF00897B),
           c(0xFF26A69A),
           route(QStringLiteral("/ogrenci/harita")),
           {}},
          {Fa::clipboardList,
           QStringLiteral("Çalışma Planı"),
           c(0xFF6A1B9A),
           c(0xFFAB47BC),
           route(QStringLiteral("/ogrenci/calisma-plani")),
           {}},
          {Fa::calendar,
           QStringLiteral("Ders Programlarım"),
           c(0xFF0288D1),
           c(0xFF03A9F4),
           route(QStringLiteral("/ogrenci/ders-programim")),
           {}},
          {Fa::chartLine,
           QStringLiteral("Sınav Takip"),
           c(0xFFE65100),
           c(0xFFFF8F00),
           route(QStringLiteral("/ogrenci/sinav-takip")),
           {}},
          {Fa::squarePollVertical,
           QStringLiteral("Deneme Sonuçlarım"),
           c(0xFFAD1457),
           c(0xFFEC407A),
           tab(13),
           {}},
          {Fa::commentDots,
           QStringLiteral("Mesajlar"),
           c(0xFF5C6BC0),
           c(0xFF7986CB),
           route(QStringLiteral("/ogrenci/mesajlar-sayfa")),
           {}}}},
        RoleHomeParts::exploreSection(route, QStringLiteral("/ogrenci/dudi")),
    };
    // The question bank's entries, each on a page of its own.
    sections[1].items.append(
        SoruBankasiMenu::drawerItem(OgrenciAuthController::kRole,
                                    user ? user->id : 0,
                                    user ? user->adSoyad : QString(),
                                    kurumId > 0 ? std::optional<qint64>(kurumId) : std::nullopt,
                                    close));
    // Added before the closing section so that the latter stays last. With id 0 the section is
    // left out, while the question bank entry above is still added, with no institution.
    if (kurumId > 0)
        sections.append(KurumModuluMenu::drawerSection(kurumId,
                                                       OgrenciAuthController::kRole,
                                                       user ? user->id : 0,
                                                       user ? user->adSoyad : QString(),
                                                       close));
    sections.append(RoleHomeParts::otherSection(route(QStringLiteral("/ogrenci/ayarlar"))));
    RoleDrawer::Config config;
    // Without a signed-in user the header falls back to the role's name and an empty photo
    // address.
    config.name = user ? user->adSoyad : QStringLiteral("Öğrenci");
    config.photoUrl = user ? user->fotoUrl : QString();
    config.roleLabel = QStringLiteral("Öğrenci");
    config.roleGlyph = Fa::graduationCap;
    config.roleMark = QStringLiteral("🎓");
    config.gradient = {c(0xFF2E7D32), c(0xFF66BB6A), c(0xFF1B5E20)};
    config.entrance = true;
    config.sections = sections;
    // The drawer is closed before logout() runs, in the same order as the entries.
    config.onLogout = [auth, close] {
        close();
        auth->logout();
    };
    config.footer = QStringLiteral("Öğrenci Paneli");
    // Created without a parent, so the caller has to take ownership.
    return new RoleDrawer(config);
}

} // namespace OgrenciDrawer
