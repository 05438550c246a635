/*
 * Turns one static table into the two forms of the parent's menu. sidebar() and drawer() both walk
 * rows() in order, skip the institution rows for a non-member and hand the question bank row to
 * SoruBankasiMenu, which supplies its own entries. The side menu gets a flat list in which a row
 * may carry a heading, while the drawer groups the rows into sections. User and membership are
 * read while the menu is being built, so the entries reflect the user of that moment.
 */
#include "veli_menu.h"

#include "modules/ortak/views/role_home_parts.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "theme/app_theme.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_sidebar.h"

namespace {
// One menu entry. A row with a null section belongs to the section opened above it, so the order
// of the table matters.
struct Row
{
    const char *section; // opens a section when not null
    IconGlyph icon;
    const char *label;
    // The number given to the controller to change the tab; it does not follow the row's position
    // in the table.
    int tab;
    QRgb color;
    bool kurum = false; // only for a member of an institution
};

constexpr QRgb kDefault = 0xFFE65100;
// Has to equal the tab of the "Soru Bankası" row. If only one of them changed, that row would turn
// into a plain entry that just switches tabs.
constexpr int kSoruBankasiTab = 16;

// Built on the first call and shared afterwards. The institution rows stand together and all carry
// the flag, heading row included, so for a non-member the heading goes with them. An unflagged row
// placed among them would show up under the section before.
const QList<Row> &rows()
{
    static const QList<Row> table{
        {"", Fa::robot, "Nuvela AI", 15, 0xFF7C3AED},
        {"Genel", Fa::house, "Ana Sayfa", 0, kDefault},
        {nullptr, Fa::userTie, "Danışmanlar", 1, kDefault},
        {nullptr, Fa::calendarCheck, "Randevularım", 12, kDefault},
        {nullptr, Fa::commentDots, "Mesajlar", 13, kDefault},
        {"Çocuğum", Fa::calendarWeek, "Ders Programı", 9, 0xFF1E3A8A},
        {nullptr, Fa::chartLine, "İstatistikler", 10, 0xFF6A1B9A},
        {nullptr, Fa::trophy, "Deneme Sonuçları", 8, 0xFF2E7D32},
        {nullptr, Fa::calendarXmark, "Devamsızlıklar", 11, 0xFFE65100},
        {"Kurumum", Fa::school, "Tüm Modüller", 20, 0xFF1565C0, true},
        {nullptr, Fa::phone, "Kurum İletişim", 21, 0xFF1565C0, true},
        {nullptr, Fa::circleExclamation, "Şikayet & Öneri", 22, 0xFFE53935, true},
        {nullptr, Fa::utensils, "Yemekhane", 23, 0xFFE65100, true},
        {nullptr, Fa::paperPlane, "Belge Gönder", 24, 0xFF6A1B9A, true},
        {nullptr, Fa::bullhorn, "Duyurular", 25, 0xFF00838F, true},
        {nullptr, Fa::calendarDay, "Etkinlikler", 26, 0xFF2E7D32, true},
        {nullptr, Fa::usersGear, "Toplantılar", 27, 0xFF512DA8, true},
        {"Akademik Araçlar", Fa::circleQuestion, "Soru Bankası", 16, 0xFF00838F},
        {nullptr, Fa::compass, "DUDI Rehberlik", 17, 0xFF1565C0},
        {nullptr, Fa::mapLocationDot, "DUDI YKS Özel", 70, 0xFF6A1B9A},
        {nullptr, Fa::buildingColumns, "Üniversiteler", 5, kDefault},
        {nullptr, Fa::calculator, "Puan Hesaplama", 6, kDefault},
        {nullptr, Fa::list, "Taban Puanlar", 7, kDefault},
        {"Hesabım", Fa::userShield, "Profil", 4, kDefault},
        {nullptr, Fa::gear, "Ayarlar", 14, kDefault},
    };
    return table;
}

// Section headings in capitals without the Turkish dotted forms ("HESABIM").
QString heading(const char *section)
{
    // QString::toUpper() ignores the system language and turns both "i" and "ı" into "I", so
    // "Akademik" becomes "AKADEMIK". The replacement covers an "İ" that is already in the text.
    return QString::fromUtf8(section).toUpper().replace(u'İ', u'I');
}

// No user, or an institution id that is not above 0, counts as no member.
bool member(VeliAuthController *auth)
{
    const auto &user = auth->currentUser();
    return user && user->kurumId > 0;
}

QColor lighter(QRgb rgb)
{
    // A factor of 135 makes the colour 35 percent brighter; the drawer uses it as the second
    // colour of an entry.
    return QColor::fromRgba(rgb).lighter(135);
}
} // namespace

namespace VeliMenu {

QWidget *sidebar(VeliAuthController *auth, bool expanded)
{
    QList<RoleSidebar::Row> list;
    const bool kurum = member(auth);
    for (const Row &r : rows()) {
        if (r.kurum && !kurum)
            continue;
        const int tab = r.tab;
        if (tab == kSoruBankasiTab) {
            // The question bank's group: the parent's sections under it.
            const auto &user = auth->currentUser();
            // Without a user the id is 0 and the name empty. The institution is passed as an empty
            // optional unless its id is above 0.
            QList<RoleSidebar::Row> bank = SoruBankasiMenu::sidebarRows(
                tab,
                [auth, tab] { auth->changeTabDesktop(tab); },
                QStringLiteral("veli"),
                user ? user->id : 0,
                user ? user->adSoyad : QString(),
                user && user->kurumId > 0 ? std::optional<qint64>(user->kurumId) : std::nullopt);
            // The first row returned heads the group and takes heading, gap, icon and colour from
            // the table, to match the other rows. This needs the returned list to hold at least
            // one row.
            bank.first().section = heading(r.section);
            bank.first().collapsedGap = 8;
            bank.first().icon = r.icon;
            bank.first().accent = QColor::fromRgba(r.color);
            list.append(bank);
            continue;
        }
        list.append({r.section ? heading(r.section) : QString(),
                     r.section ? 8 : 0,
                     r.icon,
                     QString::fromUtf8(r.label),
                     tab,
                     RoleHomeParts::tabAction(auth, tab),
                     QColor::fromRgba(r.color),
                     {},
                     false});
    }
    return new RoleSidebar(
        RoleHomeParts::memberSidebar(auth, QStringLiteral("Veli Paneli"), list), expanded);
}

QWidget *drawer(VeliAuthController *auth, std::function<void()> close)
{
    const std::optional<VeliModel> user = auth->currentUser();
    const bool kurum = member(auth);
    QList<RoleDrawer::Section> sections;
    for (const Row &r : rows()) {
        if (r.kurum && !kurum)
            continue;
        // A new section starts at each heading. The test for an empty list also covers a first row
        // without one, so sections.last() below has an element to return.
        if (r.section || sections.isEmpty())
            sections.append({r.section ? heading(r.section) : QString(), {}});
        const int tab = r.tab;
        if (tab == kSoruBankasiTab) {
            // Each entry opens its own page: narrow windows embed no host.
            RoleDrawer::Item bank = SoruBankasiMenu::drawerItem(
                QStringLiteral("veli"),
                user ? user->id : 0,
                user ? user->adSoyad : QString(),
                user && user->kurumId > 0 ? std::optional<qint64>(user->kurumId) : std::nullopt,
                close);
            bank.icon = r.icon;
            bank.from = QColor::fromRgba(r.color);
            bank.to = lighter(r.color);
            sections.last().items.append(bank);
            continue;
        }
        // Each entry keeps its own copy of `close` but only the bare `auth` pointer, so the
        // controller has to outlive the drawer.
        sections.last().items.append({r.icon,
                                      QString::fromUtf8(r.label),
                                      QColor::fromRgba(r.color),
                                      lighter(r.color),
                                      [auth, close, tab] {
                                          // The drawer is told to close before the tab changes;
                                          // the logout action keeps the same order.
                                          close();
                                          auth->changeTab(tab);
                                      },
                                      {}});
    }
    RoleDrawer::Config config;
    config.name = user ? user->adSoyad : QString();
    config.photoUrl = user ? user->fotoUrl : QString();
    config.roleLabel = QStringLiteral("Veli");
    config.roleGlyph = Fa::userShield;
    config.roleMark = QStringLiteral("👪");
    config.gradient = {QColor::fromRgba(0xFFE65100), QColor::fromRgba(0xFFFF8F00)};
    config.entrance = true;
    config.sections = sections;
    config.onLogout = [auth, close] {
        close();
        auth->logout();
    };
    config.footer = QStringLiteral("Veli Paneli");
    return new RoleDrawer(config);
}

} // namespace VeliMenu
