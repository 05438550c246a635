/*
 * Assembles the teacher's home by filling one shell configuration with the page table, a sidebar
 * builder and two drawer builders, and then handing it to the shared role code. The signed-in
 * record in the auth controller drives the rest: a change of it restarts the notifications and
 * rebuilds the pages that read it at creation. The shell pointer exists only after the fill step,
 * so the rebuild rules have to be registered after it. Sidebar rows act through the same
 * controller, which the view keeps alive.
 */
#include "ogretmen_home_view.h"

#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "drawers/ogretmen_drawer.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "modules/ortak/views/role_home_parts.h"
#include "ogretmen_home_pages.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "theme/app_theme.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {
using A = OgretmenAuthController;
} // namespace

// There is no branch on the sign-in check, so what follows must also cope with an empty record:
// startNotifications() tests for it and sidebar() falls back to id 0 and an empty name.
OgretmenHomeView::OgretmenHomeView(QWidget *parent)
    : QWidget(parent)
    , m_auth(A::bul())
{
    setObjectName(QStringLiteral("ogretmenHomeView"));
    // Only a sign-in opens the home; a route argument names nobody.
    RoleHomeShell::requireSignIn(
        this, m_auth->currentUser().has_value(), A::kLoginRoute, QStringLiteral("OgretmenHome"));

    RoleHomeShell::Config config;
    config.role = UserRole::ogretmen;
    config.pages = OgretmenHomePages::table();
    config.narrowPages = RoleHomeParts::memberNarrowPages();
    // The sidebar is built on request for the given expanded state, so each call returns a new
    // widget.
    config.sidebar = [this](bool expanded) {
        return sidebar(expanded);
    };
    // Completes the configuration in place and therefore has to run before it is handed to fill().
    // The member pointer tells the shared code where a teacher record keeps its photo address.
    RoleHomeParts::memberShell(config,
                               m_auth.get(),
                               &OgretmenModel::fotoAdresi,
                               {A::kMesajlarTab, A::kRandevuTab, A::kProfilTab, A::kAyarlarTab});
    config.startDrawer = [this](RoleHomeShell::CloseAction close) {
        return OgretmenDrawer::build(m_auth, std::move(close));
    };
    config.endDrawer = [this](RoleHomeShell::CloseAction close) {
        return OgretmenDrawer::notifications(m_auth, std::move(close));
    };
    // The notification centre counts for the signed-in teacher in either
    // layout (the narrow one has its drawer of notifications).
    startNotifications();
    m_shell = RoleHomeParts::fill(this, config);
    // Another teacher signing in restarts the notifications for the new id; a sign-out passes
    // through here too but starts nothing.
    m_auth->currentUser.subscribe(this, [this] { startNotifications(); });

    // Pages that read the record or the academy command are built anew.
    m_shell->rebuildOn(m_auth->akademiSayaci.notifier(), {A::kAkademiTab});
    // These three pages take the teacher's id and name when they are created, so they would go on
    // showing the old record. The message page is left out because its Rol asks for the current
    // teacher again and carries its own change signal.
    m_shell->rebuildOn(m_auth->currentUser.notifier(),
                       {A::kAkademiTab, A::kSoruBankasiTab, A::kRandevuTab});
}

void OgretmenHomeView::startNotifications()
{
    if (const auto &user = m_auth->currentUser())
        BildirimController::bul()->init(user->id, A::kRole);
}

QWidget *OgretmenHomeView::sidebar(bool expanded)
{
    // The row actions capture this raw pointer by value. It stays valid while the home lives,
    // because m_auth shares ownership of the controller.
    A *auth = m_auth.get();
    const auto tab = [auth](int index) {
        return RoleHomeParts::tabAction(auth, index);
    };
    using Row = RoleSidebar::Row;
    const auto row = [auth](int index, const IconGlyph &icon, const QString &label) {
        return RoleHomeParts::tabRow(auth, index, icon, label);
    };
    // A row that begins a section: it adds the heading and the gap used when collapsed. It
    // captures by reference, so it may be used only within this call.
    const auto opened = [&](const QString &section,
                            int gap,
                            int index,
                            const IconGlyph &icon,
                            const QString &label) {
        Row r = row(index, icon, label);
        r.section = section;
        r.collapsedGap = gap;
        return r;
    };
    const auto sub = &RoleHomeParts::subRow;
    QList<Row> rows = RoleHomeParts::headRows(auth, A::kAiTab);
    // The question bank's group and entries open the academic section.
    const auto &me = auth->currentUser();
    // Follows the same rule as the page table: an institution id of 0 or less is passed as none.
    QList<Row> soruBankasi = SoruBankasiMenu::sidebarRows(
        A::kSoruBankasiTab,
        tab(A::kSoruBankasiTab),
        A::kRole,
        me ? me->id : 0,
        me ? me->adSoyad : QString(),
        me && me->kurumId > 0 ? std::optional<qint64>(me->kurumId) : std::nullopt);
    // first() needs a non-empty list, so the menu has to return at least one row.
    soruBankasi.first().section = QStringLiteral("AKADEMİK");
    soruBankasi.first().collapsedGap = 12;
    rows.append(soruBankasi);
    rows.append(row(A::kYksOzelTab, Fa::compass, QStringLiteral("Dudi")));
    // The sub rows follow their parent row directly. The callback given to the menu switches to
    // the same tab as that parent.
    for (const DudiMenuItem &item :
         DudiMenu::items([auth] { auth->changeTabDesktop(A::kYksOzelTab); }, A::kRole))
        rows.append(sub(item.icon, item.label, 0xFFE53935, item.action));
    rows.append(row(A::kDenemeTab, Fa::fileLines, QStringLiteral("Deneme Sonuçları")));
    // The literals 5, 6 and 7 must match the indexes in the shared page table, or a row would open
    // another page.
    rows.append(row(5, Fa::buildingColumns, QStringLiteral("Üniversiteler")));
    rows.append(row(6, Fa::calculator, QStringLiteral("Puan Hesaplama")));
    rows.append(row(7, Fa::list, QStringLiteral("Taban Puanlar")));
    rows.append(row(A::kDudiTab, Fa::download, QStringLiteral("DUDI EBA Verileri")));
    // The academy group: its two commands show in the expanded menu.
    Row akademi = opened(QStringLiteral("YÖNETİM"),
                         12,
                         A::kAkademiTab,
                         Fa::graduationCap,
                         QStringLiteral("Nuvela+ Akademi"));
    // The tap goes through akademiAc(), as the two entries below do, instead of a plain tab
    // change.
    akademi.onTap = [auth] {
        auth->akademiAc();
    };
    akademi.group = true;
    rows.append(akademi);
    rows.append(sub(Fa::video, QStringLiteral("Video Ekle"), 0xFFE53935, [auth] {
        auth->akademiAc(QStringLiteral("video"), true);
    }));
    rows.append(sub(Fa::filePdf, QStringLiteral("PDF Ekle"), 0xFF2E7D32, [auth] {
        auth->akademiAc(QStringLiteral("pdf"), true);
    }));
    // This row opens a route instead of a tab, so it is filled by hand. The values are positional
    // and must keep the order of Row's members.
    Row bep{{},
            0,
            Fa::clipboardList,
            QStringLiteral("BEP Hazırlama"),
            -1,
            [] {
                // Without an active navigator the tap does nothing.
                if (AppNavigator *nav = AppNavigator::active())
                    nav->push(QStringLiteral("/bep"));
            },
            QColor::fromRgba(0xFF00897B),
            {},
            false};
    rows.append(bep);
    rows.append(row(A::kOgrencilerTab, Fa::users, QStringLiteral("Öğrencilerim")));
    rows.append(row(A::kRandevuTab, Fa::calendar, QStringLiteral("Randevularım")));
    rows.append(row(A::kMesajlarTab, Fa::commentDots, QStringLiteral("Mesajlar")));
    rows.append(
        opened(QStringLiteral("HESAP"), 12, A::kProfilTab, Fa::userGear, QStringLiteral("Profil")));
    rows.append(row(A::kAyarlarTab, Fa::gear, QStringLiteral("Ayarlar")));

    RoleSidebar::Config config
        = RoleHomeParts::memberSidebar(auth, QStringLiteral("Öğretmen Paneli"), rows);
    // The accent has to be set before the sidebar is constructed from the configuration.
    config.selection.accent = QColor::fromRgba(0xFF6A1B9A);
    return new RoleSidebar(config, expanded);
}
