/*
 * Assembles the counsellor's home from the shared role shell: the constructor fills a config with
 * the page table, the sidebar, both drawers and the wide-layout hook, then has the shell created
 * from it. Sidebar rows and drawer items do not show pages themselves; they ask the auth
 * controller to change tab or open the academy, or they push a route. Changes travel back through
 * the controller's observable values, on which the shell rebuilds or drops the pages that depend
 * on them. The message controller must be registered before the shell is built, since the sidebar
 * looks it up for its unread badge.
 */
#include "danisman_home_view.h"

#include "core/di.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "danisman_home_pages.h"
#include "drawers/danisman_notifications_drawer.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_mesaj_controller.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "modules/ortak/views/kurum_modulu/kurum_modulu_menu.h"
#include "modules/ortak/views/role_home_parts.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "theme/app_theme.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <QVBoxLayout>

namespace {

// Does nothing when no navigator is active, so menu handlers can call it without a check of their
// own.
void push(const QString &route, const QVariant &arguments = {})
{
    if (AppNavigator *navigator = AppNavigator::active())
        navigator->push(route, arguments);
}
} // namespace

DanismanHomeView::DanismanHomeView(QWidget *parent)
    : QWidget(parent)
    , m_auth(DanismanAuthController::bul())
{
    setObjectName(QStringLiteral("danismanHomeView"));
    const TaggedLogger log = NvLogger::tag(QStringLiteral("DanismanHome"));
    // The signed-in counsellor comes from the sign-in controller only (the
    // institution login signs in through it); a route argument names nobody.
    log.debug(QStringLiteral("home init"),
              Json{{"currentUser_null", !m_auth->currentUser().has_value()}});
    // Registered ahead of the shell because sidebar() merely looks the controller up; were it
    // absent at that point, the messages row would get no badge and no signal to refresh it.
    Di::instance().findOrPut<DanismanMesajController>(
        [] { return makeController<DanismanMesajController>(); });

    RoleHomeShell::Config config;
    config.role = UserRole::danisman;
    config.pages = DanismanHomePages::table();
    config.narrowPages = RoleHomeParts::memberNarrowPages();
    // The sidebar and drawer callbacks capture this view, so the shell must not outlive it.
    config.sidebar = [this](bool expanded) {
        return sidebar(expanded);
    };
    // The numbers are page table indexes: 7 messages, 6 appointments, 4 profile and 10 settings.
    // The assignments that follow come after this call, so they win over whatever it may have put
    // in the same fields.
    RoleHomeParts::memberShell(config, m_auth.get(), &DanismanModel::fotoUrl, {7, 6, 4, 10});
    // The record is read when the hook runs, not when it is set, so a counsellor who signed in
    // meanwhile is picked up. With nobody signed in, the notifications are not started.
    config.onWideLayout = [this] {
        if (const auto &user = m_auth->currentUser())
            BildirimController::bul()->init(user->id, QStringLiteral("danisman"));
    };
    config.startDrawer = [this](RoleHomeShell::CloseAction close) {
        return drawer(close);
    };
    // The close action is ignored: this drawer is created without it, unlike the start drawer,
    // whose items close it before they act.
    config.endDrawer = [](RoleHomeShell::CloseAction) {
        return new DanismanNotificationsDrawer;
    };
    // m_shell has to be assigned before the calls below and before the subscription, whose
    // callback uses it.
    m_shell = RoleHomeParts::fill(this, config);

    // Pages that read the record or the academy counter are built anew.
    m_shell->rebuildOn(m_auth->akademiSayaci.notifier(), {DanismanHomeTabs::kAkademiTab});
    // Page 6 receives the counsellor's id, name and email once, at construction, and the academy
    // page takes id and name the same way. Left standing after a change of record, they would go
    // on working with the old values.
    m_shell->rebuildOn(m_auth->currentUser.notifier(), {6, DanismanHomeTabs::kAkademiTab, 19});
    // The kept settings page shows the record's contact rows: built anew
    // on the next visit.
    m_auth->currentUser.subscribe(this,
                                  [this] { m_shell->dropKept({DanismanHomePages::kAyarlarTab}); });
}

// Builds the sidebar for one width state. Rows are collected in display order, so a heading given
// with a row covers the rows after it until the next heading: "YÖNETİM" starts at the listings,
// "HESAP" at the profile.
QWidget *DanismanHomeView::sidebar(bool expanded)
{
    // The row actions keep this raw pointer; the shared pointer in m_auth keeps the controller
    // alive while the view exists.
    DanismanAuthController *auth = m_auth.get();
    // Each page row names its index twice, once to identify the page and once in the action. The
    // two must agree: the map row has 11 and tab(11), and a mismatch would open a page other than
    // the one the row stands for.
    const auto tab = [auth](int index) {
        return RoleHomeParts::tabAction(auth, index);
    };
    using Row = RoleSidebar::Row;
    // 17 is the index of the AI page in the page table.
    QList<Row> rows = RoleHomeParts::headRows(auth, 17);
    rows += QList<Row>{
        {{}, 0, Fa::userTie, QStringLiteral("Danışmanlar"), 1, tab(1), {}, {}, false},
        {{}, 0, Fa::bullhorn, QStringLiteral("İlanlar"), 2, tab(2), {}, {}, false},
        {{}, 0, Fa::compass, QStringLiteral("Keşfet"), 3, tab(3), {}, {}, false},
        {{}, 0, Fa::mapRegular, QStringLiteral("Harita"), 11, tab(11), {}, {}, false},
        {{}, 0, Fa::buildingColumns, QStringLiteral("Üniversiteler"), 12, tab(12), {}, {}, false},
        {{}, 0, Fa::calculator, QStringLiteral("Puan Hesaplama"), 13, tab(13), {}, {}, false},
        {{}, 0, Fa::list, QStringLiteral("Taban Puanlar"), 14, tab(14), {}, {}, false},
        {QStringLiteral("YÖNETİM"),
         12,
         Fa::briefcase,
         QStringLiteral("İlanlarım"),
         5,
         tab(5),
         {},
         {},
         false},
        {{}, 0, Fa::calendar, QStringLiteral("Randevularım"), 6, tab(6), {}, {}, false},
        {{}, 0, Fa::chalkboard, QStringLiteral("Ders Programı"), 15, tab(15), {}, {}, false},
    };
    // The question bank's group and entries.
    const std::optional<DanismanModel> me = auth->currentUser();
    // The id, name and institution are copied from the record as the sidebar is built, with 0, an
    // empty name and no institution when nobody is signed in.
    rows.append(SoruBankasiMenu::sidebarRows(19,
                                             tab(19),
                                             QStringLiteral("danisman"),
                                             me ? me->id : 0,
                                             me ? me->adSoyad : QString(),
                                             me ? me->kurumId : std::nullopt));
    rows.append({{}, 0, Fa::compass, QStringLiteral("Dudi"), 70, tab(70), {}, {}, false});
    // These rows hang below the "Dudi" entry. They carry -1 instead of a page index because they
    // stand for actions, and the true at the end sets them apart from main rows, as it does for
    // the two academy rows further down. The callback given to the menu selects page 70 through
    // changeTabDesktop.
    for (const DudiMenuItem &item :
         DudiMenu::items([auth] { auth->changeTabDesktop(70); }, QStringLiteral("danisman")))
        rows.append({{},
                     0,
                     item.icon,
                     item.label,
                     -1,
                     item.action,
                     QColor::fromRgba(0xFFE53935),
                     {},
                     true});
    // find can come back empty, in which case both the signal list and the badge function stay
    // empty and the row is plain.
    const auto inbox = Di::instance().find<DanismanMesajController>();
    QList<const RxSignal *> badgeSignals;
    std::function<QString()> badge;
    if (inbox) {
        // The list holds a bare pointer into the message controller. The badge function captures
        // the shared pointer, so the controller lives at least as long as a copy of that function.
        badgeSignals.append(inbox->okunmamisSayisi.notifier());
        badge = [inbox] {
            // An empty text stands for no unread messages: 3 gives "3", 0 gives an empty string
            // and not "0".
            return inbox->okunmamisSayisi() > 0 ? QString::number(inbox->okunmamisSayisi())
                                                : QString();
        };
    }
    rows.append({{}, 0, Fa::commentDots, QStringLiteral("Mesajlar"), 7, tab(7), {}, badge, false});
    rows.append(
        {{}, 0, Fa::starRegular, QStringLiteral("Değerlendirmeler"), 8, tab(8), {}, {}, false});
    // Calls akademiAc instead of tab(16), because the academy page is built from what the last
    // akademiAc asked for; a bare tab change would carry no such request.
    rows.append({{},
                 0,
                 Fa::graduationCap,
                 QStringLiteral("Akademi"),
                 16,
                 [auth] { auth->akademiAc(); },
                 {},
                 {},
                 false});
    // The first argument names the kind of content and the true asks for it to open at once; the
    // plain academy row above passes neither.
    rows.append({{},
                 0,
                 Fa::play,
                 QStringLiteral("Video Ekle"),
                 -1,
                 [auth] { auth->akademiAc(QStringLiteral("video"), true); },
                 {},
                 {},
                 true});
    rows.append({{},
                 0,
                 Fa::filePdfRegular,
                 QStringLiteral("PDF Ekle"),
                 -1,
                 [auth] { auth->akademiAc(QStringLiteral("pdf"), true); },
                 {},
                 {},
                 true});
    // Opens a route of its own rather than a tab, so there is no index for it and the page table
    // has no entry.
    rows.append({{},
                 0,
                 Fa::child,
                 QStringLiteral("BEP Hazırlama"),
                 -1,
                 [] { push(QStringLiteral("/bep")); },
                 QColor::fromRgba(0xFF00897B),
                 {},
                 false});
    rows.append({{},
                 0,
                 Fa::brain,
                 QStringLiteral("Psikolojik Testler"),
                 18,
                 tab(18),
                 QColor::fromRgba(0xFF6A1B9A),
                 {},
                 false});
    rows.append({{}, 0, Fa::chartLine, QStringLiteral("İstatistikler"), 9, tab(9), {}, {}, false});
    rows.append({QStringLiteral("HESAP"),
                 12,
                 Fa::userGear,
                 QStringLiteral("Profil"),
                 4,
                 tab(4),
                 {},
                 {},
                 false});
    // The literal 10 has to stay equal to DanismanHomePages::kAyarlarTab, under which the settings
    // page is listed.
    rows.append({{}, 0, Fa::gear, QStringLiteral("Ayarlar"), 10, tab(10), {}, {}, false});

    // rows must be complete by now, since the config is made from them; the badge signals are
    // added to that config afterwards.
    RoleSidebar::Config config
        = RoleHomeParts::memberSidebar(auth, QStringLiteral("Danışman Paneli"), rows);
    config.badgeSignals = badgeSignals;
    return new RoleSidebar(config, expanded);
}

// Builds the menu for narrow windows. Its handlers share one pattern: run close first, then act,
// so the drawer is not left open over the page that appears. The closures copy close, which lets
// them outlive this call.
QWidget *DanismanHomeView::drawer(std::function<void()> close)
{
    DanismanAuthController *auth = m_auth.get();
    const std::optional<DanismanModel> user = auth->currentUser();
    // 0 stands for both no signed-in counsellor and a counsellor without an institution; the
    // institution section below depends on this value being above 0.
    const qint64 kurumId = user && user->kurumId ? *user->kurumId : 0;
    const auto tab = [auth, close](int index) {
        return [auth, close, index] {
            close();
            auth->changeTab(index);
        };
    };
    // Returns a handler for a named route. Many entries that are tabs in the sidebar go through
    // routes here, for example appointments: tab 6 there, "/danisman/randevularim" here.
    const auto route = [close](const QString &name) {
        return [close, name] {
            close();
            push(name);
        };
    };
    // The sign-in check happens at the tap, not while the menu is built. After a sign-out the tap
    // just closes the drawer.
    const auto academy = [auth, close](std::optional<QString> tip, bool autoOpen) {
        return [auth, close, tip, autoOpen] {
            close();
            if (auth->currentUser())
                auth->akademiAc(tip, autoOpen);
        };
    };
    // The colours are written with their alpha byte, which fromRgba keeps: 0xFF005DA9 is opaque,
    // and without the leading FF the same value would be fully transparent.
    const auto c = [](QRgb rgb) {
        return QColor::fromRgba(rgb);
    };
    using Item = RoleDrawer::Item;
    // The question bank's entries: each opens its own page (narrow windows
    // embed no host).
    Item bank = SoruBankasiMenu::drawerItem(QStringLiteral("danisman"),
                                            user ? user->id : 0,
                                            user ? user->adSoyad : QString(),
                                            user ? user->kurumId : std::nullopt,
                                            close);
    // The icon and both colours replace what drawerItem returned. This has to happen before the
    // sections are put together, because the list takes a copy of bank.
    bank.icon = Fa::question;
    bank.from = c(0xFF1565C0);
    bank.to = c(0xFF42A5F5);
    // An item has either an action or children. "Akademi" has an empty action and three children,
    // so the work is done by the entries under it. The dark or light colour of the last child is
    // chosen while the menu is built.
    QList<RoleDrawer::Section> sections{
        {{},
         {Item{Fa::house, QStringLiteral("Ana Sayfa"), c(0xFF005DA9), c(0xFF00AEEF), tab(0), {}}}},
        {QStringLiteral("YAPAY ZEKA"),
         {Item{Fa::robot, QStringLiteral("Nuvela AI"), c(0xFF7C3AED), c(0xFFA78BFA), tab(17), {}}}},
        {QStringLiteral("DANIŞMANLIK"),
         {{Fa::briefcase,
           QStringLiteral("İlanlarım"),
           c(0xFF0288D1),
           c(0xFF03A9F4),
           route(QStringLiteral("/danisman/ilanlarim")),
           {}},
          {Fa::calendar,
           QStringLiteral("Randevularım"),
           c(0xFF00897B),
           c(0xFF26A69A),
           route(QStringLiteral("/danisman/randevularim")),
           {}},
          {Fa::chalkboard,
           QStringLiteral("Ders Programı"),
           c(0xFF6A1B9A),
           c(0xFFAB47BC),
           route(QStringLiteral("/danisman/ders-programi")),
           {}},
          {Fa::commentDots,
           QStringLiteral("Mesajlar"),
           c(0xFF5C6BC0),
           c(0xFF7986CB),
           route(QStringLiteral("/danisman/mesajlar-sayfa")),
           {}},
          {Fa::starRegular,
           QStringLiteral("Değerlendirmeler"),
           c(0xFFFFA000),
           c(0xFFFFCA28),
           route(QStringLiteral("/danisman/degerlendirmeler")),
           {}},
          {Fa::chartLine,
           QStringLiteral("İstatistikler"),
           c(0xFF6A1B9A),
           c(0xFFAB47BC),
           route(QStringLiteral("/danisman/istatistikler")),
           {}},
          {Fa::mapRegular,
           QStringLiteral("Harita"),
           c(0xFF2E7D32),
           c(0xFF66BB6A),
           route(QStringLiteral("/danisman/harita")),
           {}},
          {Fa::graduationCap,
           QStringLiteral("Akademi"),
           c(0xFF1565C0),
           c(0xFF42A5F5),
           {},
           {{Fa::play,
             QStringLiteral("Video Ekle"),
             c(0xFFE53935),
             academy(QStringLiteral("video"), true)},
            {Fa::filePdfRegular,
             QStringLiteral("PDF Ekle"),
             c(0xFF2E7D32),
             academy(QStringLiteral("pdf"), true)},
            {Fa::folderOpen,
             QStringLiteral("İçeriklerim"),
             c(AppTheme::isDark() ? 0xFF78909C : 0xFF7B8794),
             academy(std::nullopt, false)}}},
          {Fa::child,
           QStringLiteral("BEP Hazırlama"),
           c(0xFF00796B),
           c(0xFF26A69A),
           route(QStringLiteral("/bep")),
           {}},
          {Fa::brain,
           QStringLiteral("Psikolojik Testler"),
           c(0xFF6A1B9A),
           c(0xFFAB47BC),
           tab(18),
           {}},
          bank}},
        RoleHomeParts::exploreSection(route, QStringLiteral("/danisman/dudi")),
    };
    // Added for counsellors who belong to an institution, and placed before the closing section so
    // that the settings stay at the end.
    if (kurumId > 0)
        sections.append(KurumModuluMenu::drawerSection(kurumId,
                                                       QStringLiteral("danisman"),
                                                       user ? user->id : 0,
                                                       user ? user->adSoyad : QString(),
                                                       close));
    sections.append(RoleHomeParts::otherSection(route(QStringLiteral("/danisman/ayarlar"))));
    RoleDrawer::Config config;
    // Without a record the header falls back to the role's name and an empty photo address.
    config.name = user ? user->adSoyad : QStringLiteral("Danışman");
    config.photoUrl = user ? user->fotoUrl : QString();
    config.roleLabel = QStringLiteral("Danışman");
    config.sections = sections;
    config.onLogout = [auth, close] {
        close();
        auth->logout();
    };
    config.footer = QStringLiteral("Danışman Paneli");
    return new RoleDrawer(config);
}
