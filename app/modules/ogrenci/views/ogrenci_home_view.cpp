/*
 * Builds the student home by filling one RoleHomeShell::Config and passing it to
 * RoleHomeParts::fill, whose shell is kept in m_shell. The sidebar and both drawers go in as
 * callbacks, so each is built from m_auth at the moment the callback runs, not in the constructor.
 * Tab numbers tie the parts together: the sidebar rows, the message tab and the page rebuilt on a
 * record change all name pages by index. A change to a page's number therefore has to be made here
 * as well as in the page table.
 */
#include "ogrenci_home_view.h"

#include "core/di.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "drawers/ogrenci_drawer.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "modules/ortak/views/role_home_parts.h"
#include "ogrenci_home_pages.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "theme/app_theme.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"


// m_auth is a shared pointer, so the controller stays alive as long as this view does. The
// callbacks below rely on that when they use this or the raw pointer.
OgrenciHomeView::OgrenciHomeView(QWidget *parent)
    : QWidget(parent)
    , m_auth(OgrenciAuthController::bul())
{
    setObjectName(QStringLiteral("ogrenciHomeView"));
    // This call does not end the constructor. The rest still runs without a signed-in student,
    // which is why the user is tested again before the notification controller is started.
    RoleHomeShell::requireSignIn(this,
                                 m_auth->currentUser().has_value(),
                                 OgrenciAuthController::kLoginRoute,
                                 QStringLiteral("OgrenciHome"));

    RoleHomeShell::Config config;
    config.role = UserRole::ogrenci;
    config.pages = OgrenciHomePages::table();
    config.narrowPages = RoleHomeParts::memberNarrowPages();
    config.sidebar = [this](bool expanded) {
        return sidebar(expanded);
    };
    RoleHomeParts::memberShell(
        config, m_auth.get(), &OgrenciModel::fotoUrl, {OgrenciAuthController::kMesajlarTab, 80, 4, 8});
    // The notification centre is started for the signed-in student, in
    // either layout (the narrow one has its drawer of notifications).
    if (const auto &user = m_auth->currentUser())
        BildirimController::bul()->init(user->id, OgrenciAuthController::kRole);
    // Both drawers are assigned after memberShell has had the config, so these two assignments
    // have the last word on what the shell opens.
    config.startDrawer = [this](RoleHomeShell::CloseAction close) {
        return drawer(close);
    };
    config.endDrawer = [this](RoleHomeShell::CloseAction close) {
        return BildirimHomeParts::drawer(m_auth.get(),
                                         std::move(close),
                                         {QColor::fromRgba(0xFF2E7D32),
                                          QColor::fromRgba(0xFF66BB6A),
                                          QColor::fromRgba(0xFF1B5E20)},
                                         QStringLiteral("🔔 Öğrenci Bildirimleri"),
                                         OgrenciAuthController::kMesajlarTab);
    };
    // Every config field has to be set before this call. m_shell is null until it returns, and the
    // next statement already dereferences it.
    m_shell = RoleHomeParts::fill(this, config);

    // Pages that read the record are built anew.
    m_shell->rebuildOn(m_auth->currentUser.notifier(), {80});
}

// The row actions capture the raw controller pointer instead of the view. Every call makes a new
// widget with rows read from the controller at that time.
QWidget *OgrenciHomeView::sidebar(bool expanded)
{
    OgrenciAuthController *auth = m_auth.get();
    const auto tab = [auth](int index) {
        return RoleHomeParts::tabAction(auth, index);
    };
    using Row = RoleSidebar::Row;
    const auto row = [auth](int index, const IconGlyph &icon, const QString &label) {
        return RoleHomeParts::tabRow(auth, index, icon, label);
    };
    const auto sub = &RoleHomeParts::subRow;
    QList<Row> rows = RoleHomeParts::headRows(auth, 17);
    // A section heading is a field of the row that opens the section, so "AKADEMİK" moves or
    // disappears together with the study plan row. Rows without a heading can use the shorter
    // row() helper.
    rows += QList<Row>{
        row(1, Fa::userTie, QStringLiteral("Danışmanlar")),
        row(2, Fa::bullhorn, QStringLiteral("İlanlar")),
        row(3, Fa::compass, QStringLiteral("Keşfet")),
        {QStringLiteral("AKADEMİK"),
         12,
         Fa::clipboardList,
         QStringLiteral("Çalışma Planı"),
         5,
         tab(5),
         {},
         {},
         false},
        row(15, Fa::calendar, QStringLiteral("Ders Programım")),
        row(16, Fa::calendarXmarkRegular, QStringLiteral("Devamsızlıklar")),
    };
    // The academy group: its sub-entries show in the expanded menu.
    rows.append({{},
                 0,
                 Fa::graduationCap,
                 QStringLiteral("Nuvela+ Akademi"),
                 OgrenciAuthController::kAkademiTab,
                 [auth] { auth->akademiAc(); },
                 {},
                 {},
                 false});
    // Both sub-entries open the academy through akademiAc with a section name, while the group row
    // above calls it without one. They set no tab number of their own.
    rows.append(sub(Fa::play, QStringLiteral("Video Dersler"), 0xFFE53935, [auth] {
        auth->akademiAc(QStringLiteral("video"));
    }));
    rows.append(sub(Fa::filePdfRegular, QStringLiteral("PDF Kaynaklar"), 0xFF2E7D32, [auth] {
        auth->akademiAc(QStringLiteral("pdf"));
    }));
    rows.append(row(6, Fa::chartLine, QStringLiteral("Sınav Takip")));
    rows.append(row(13, Fa::squarePollVertical, QStringLiteral("Deneme Sonuçlarım")));
    // The question bank's group and entries.
    const std::optional<OgrenciModel> me = auth->currentUser();
    // The fallbacks let the menu be built with nobody signed in: id 0 and an empty name. The
    // institution is passed only when positive, so kurumId 12 gives 12, while 0 gives nullopt.
    rows.append(SoruBankasiMenu::sidebarRows(
        18,
        tab(18),
        OgrenciAuthController::kRole,
        me ? me->id : 0,
        me ? me->adSoyad : QString(),
        me && me->kurumId > 0 ? std::optional<qint64>(me->kurumId) : std::nullopt));
    rows.append(row(70, Fa::compass, QStringLiteral("Dudi")));
    // These rows carry -1 in place of a tab index, because their click runs the item's own action.
    // The callback given to DudiMenu::items opens tab 70, the same tab as the row above.
    for (const DudiMenuItem &item :
         DudiMenu::items([auth] { auth->changeTabDesktop(70); }, OgrenciAuthController::kRole))
        rows.append({{}, 0, item.icon, item.label, -1, item.action, item.color, {}, true});
    rows.append(row(9, Fa::mapRegular, QStringLiteral("Danışman Haritası")));
    rows.append(row(10, Fa::buildingColumns, QStringLiteral("Üniversiteler")));
    rows.append(row(11, Fa::calculator, QStringLiteral("Puan Hesaplama")));
    rows.append(row(12, Fa::list, QStringLiteral("Taban Puanlar")));
    rows.append(row(7, Fa::commentDots, QStringLiteral("Mesajlar")));
    rows.append({QStringLiteral("HESAP"),
                 12,
                 Fa::userGear,
                 QStringLiteral("Profil"),
                 4,
                 tab(4),
                 {},
                 {},
                 false});
    rows.append(row(8, Fa::gear, QStringLiteral("Ayarlar")));

    // The sidebar is returned without a parent, so the caller has to take ownership by placing it.
    return new RoleSidebar(
        RoleHomeParts::memberSidebar(auth, QStringLiteral("Öğrenci Paneli"), rows), expanded);
}

QWidget *OgrenciHomeView::drawer(std::function<void()> close)
{
    return OgrenciDrawer::build(m_auth, std::move(close));
}
