/*
 * Assembles the admin menu as a list of rows for a RoleSidebar, together with functions that build
 * its header and footer. Tab rows switch the controller's current tab, while page rows open a
 * route. The question bank and Dudi entries come from their own menu classes and are turned into
 * rows here. Account details are read when the parts are built, so widgets already made do not
 * follow a later change of the admin by themselves.
 */
#include "admin_sidebar.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/role_sidebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The badge appears in both states; only the expanded menu has room for the title. When collapsed,
// a stretch takes the title's place and keeps the badge at the left.
QWidget *header(bool expanded)
{
    auto *box = new QWidget;
    box->setFixedHeight(70);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(20, 0, 12, 0);
    row->setSpacing(12);
    auto *badge = new DecoratedBox(
        BoxDecoration{
            diagonalGradient({QColor::fromRgba(0xFF0B1F44), AdminUi::mavi()}), 10, {}, 0, {}},
        box);
    badge->setFixedSize(38, 38);
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(badge);
    icon->setPixmap(Icons::pixmap(Fa::shieldHalved, 18, Qt::white, box->devicePixelRatioF()));
    badgeRow->addWidget(icon, 0, Qt::AlignCenter);
    row->addWidget(badge);
    if (expanded) {
        QLabel *title
            = AdminUi::metin(QStringLiteral("Admin Panel"), 17, 800, &AppTheme::textDark, box);
        title->setObjectName(QStringLiteral("sidebarBaslik"));
        row->addWidget(title, 1);
    } else {
        row->addStretch(1);
    }
    return box;
}

// Without a signed-in admin the photo address is empty and both texts read "Admin". The collapsed
// form returns early with the avatar alone, so it offers no sign-out button.
QWidget *footer(const std::shared_ptr<AdminAuthController> &auth, bool expanded)
{
    const std::optional<AdminModel> admin = auth->currentAdmin();
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("sidebarHesap"));
    auto *row = new QHBoxLayout(box);
    // The side margins drop to 0 when collapsed, so that the avatar is centred in the full width.
    row->setContentsMargins(expanded ? 16 : 0, 10, expanded ? 10 : 0, 14);
    row->setSpacing(10);
    AvatarCircle::Style style;
    style.diameter = 38;
    style.fill = AdminUi::tint(AdminUi::mavi(), 0.15);
    style.icon = AdminUi::mavi();
    style.glyph = Fa::user;
    auto *avatar = new AvatarCircle(admin ? admin->fotoUrl : QString(), style, box);
    if (!expanded) {
        row->addWidget(avatar, 0, Qt::AlignHCenter);
        return box;
    }
    row->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    QLabel *name = AdminUi::metin(
        admin ? admin->adSoyad : QStringLiteral("Admin"), 14, 600, &AppTheme::textDark, box);
    name->setObjectName(QStringLiteral("adminAdi"));
    name->setWordWrap(false);
    name->setMinimumWidth(0);
    // With the Ignored policy the name's own width no longer counts in the layout. A long name is
    // cut off instead of widening the menu or pushing the sign-out button out of it.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(name);
    QLabel *role = AdminUi::metin(
        admin ? admin->rolEtiketi() : QStringLiteral("Admin"), 12, 400, &AppTheme::textGray, box);
    role->setObjectName(QStringLiteral("adminRolu"));
    texts->addWidget(role);
    row->addLayout(texts, 1);
    QToolButton *logout = ikonButonu(
        Fa::rightFromBracket, AdminUi::kirmizi(), QStringLiteral("Çıkış Yap"), 18, box);
    logout->setObjectName(QStringLiteral("cikisYap"));
    // The shared pointer is copied into the handler, which keeps the controller alive for as long
    // as the connection exists.
    QObject::connect(
        logout, &QToolButton::clicked, box, [auth] { Guarded::start(auth->logout()); });
    row->addWidget(logout);
    return box;
}
} // namespace

namespace AdminSidebar {

// The controller must not be null, since it is dereferenced below while the rows are collected.
QWidget *build(const std::shared_ptr<AdminAuthController> &auth,
               bool expanded,
               std::function<void()> closeDrawer)
{
    // The tab rows capture this raw pointer, which does not keep the controller alive, so it has
    // to outlive their callbacks.
    AdminAuthController *c = auth.get();
    using Row = RoleSidebar::Row;
    // The same index goes into the row and into its action, so the two cannot drift apart.
    const auto tab = [c](int index, const IconGlyph &icon, const QString &label) {
        return Row{
            {}, 0, icon, label, index, [c, index] { c->changeTabDesktop(index); }, {}, {}, false};
    };
    // These rows belong to no tab, hence -1 in place of an index. The route is captured by value
    // because the action runs long after this call.
    const auto page = [](const QString &route, const IconGlyph &icon, const QString &label) {
        return Row{
            {}, 0, icon, label, -1, [route] { AuthFormParts::pushRoute(route); }, {}, {}, false};
    };
    QList<Row> rows{
        tab(0, MaterialIcon::dashboard, QStringLiteral("Dashboard")),
        tab(1, Fa::userTie, QStringLiteral("Danışman Yönetimi")),
        tab(2, Fa::certificate, QStringLiteral("Uzmanlık Onay")),
        tab(3, Fa::users, QStringLiteral("Kullanıcılar")),
        page(QStringLiteral("/admin/soru-bankasi"),
             Fa::circleQuestion,
             QStringLiteral("Soru Bankası")),
    };
    // The question bank's entries open their own pages: the console has no
    // embedded question bank.
    const std::optional<AdminModel> admin = c->currentAdmin();
    // Without a signed-in admin the entries are built with id 0 and an empty name.
    for (const SoruBankasiMenuItem &item : SoruBankasiMenu::items(
             AdminAuthController::kRole, admin ? admin->id : 0, admin ? admin->adSoyad : QString()))
        rows.append(SoruBankasiMenu::sidebarRow(item));
    // Rows are not in index order: tab 5 stands here and tab 4 closes the list. A row must
    // therefore be matched to its tab by index, never by its position.
    rows.append(tab(5, Fa::compass, QStringLiteral("Dudi")));
    // The callback lets a Dudi entry switch to the same tab 5 as the row above. Each entry brings
    // its own action and colour, and has -1 because it is not a tab itself.
    for (const DudiMenuItem &item :
         DudiMenu::items([c] { c->changeTabDesktop(5); }, AdminAuthController::kRole))
        rows.append({{}, 0, item.icon, item.label, -1, item.action, item.color, {}, true});
    rows.append(page(
        QStringLiteral("/universiteler"), Fa::buildingColumns, QStringLiteral("Üniversiteler")));
    rows.append(
        page(QStringLiteral("/puan-hesaplama"), Fa::calculator, QStringLiteral("Puan Hesaplama")));
    rows.append(page(QStringLiteral("/taban-puanlar"), Fa::list, QStringLiteral("Taban Puanlar")));
    rows.append(tab(4, Fa::gear, QStringLiteral("Ayarlar")));

    RoleSidebar::Config config;
    config.header = header;
    config.tabs = c;
    config.rows = rows;
    // Captures a copy of the shared pointer, since the sidebar can call this after build() has
    // returned and its reference parameter is gone.
    config.footer = [auth](bool open) {
        return footer(auth, open);
    };
    config.closeDrawer = std::move(closeDrawer);
    auto *sidebar = new RoleSidebar(config, expanded);
    sidebar->setObjectName(QStringLiteral("adminSidebar"));
    return sidebar;
}

} // namespace AdminSidebar
