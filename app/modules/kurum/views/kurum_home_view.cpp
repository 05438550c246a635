/*
 * Assembles the institution's home from a single shell configuration: page table, sidebar, top
 * bar, notification overlay and the two drawers of narrow windows. The parts do not call each
 * other; clicks go to the shared auth controller, which holds the current tab, the signed-in
 * institution and the open state of the notification panel, and the widgets follow its values.
 * Unread counts come from a second shared controller, which is started with the institution's id
 * whenever that record changes.
 */
#include "kurum_home_view.h"
#include "widgets/icons/icons.h"

#include "kurum_home_pages.h"
#include "kurum_sidebar_rows.h"

#include "core/guarded.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_drawer.h"
#include "modules/ortak/views/bildirim_panel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The leading FF is the alpha byte fromRgba expects, here fully opaque; lighter uses derive their
// own alpha, such as the 0.25 edge in sidebar().
const QColor kAccent = QColor::fromRgba(0xFF00695C);
} // namespace

// Fills the configuration first, then creates the shell from it, then subscribes. The
// subscriptions come last because one of them uses m_shell. The callbacks capture this or the raw
// controller pointer, which is valid as long as m_auth holds its share.
KurumHomeView::KurumHomeView(QWidget *parent)
    : QWidget(parent)
    , m_auth(KurumAuthController::bul())
{
    setObjectName(QStringLiteral("kurumHomeView"));
    KurumAuthController *auth = m_auth.get();

    RoleHomeShell::Config config;
    config.role = UserRole::kurum;
    config.tabs = auth;
    config.pages = KurumHomePages::table();
    // The numbers are page indices, not positions: the fourth entry is page 6. Each has to exist
    // in the page table. A page missing from this list, such as 80, is not among the narrow
    // layout's own.
    config.narrowPages = {{0, {}},
                          {1, QStringLiteral("Kullanıcı Yönetimi")},
                          {2, QStringLiteral("Mesajlar")},
                          {6, QStringLiteral("Danışmanlar")},
                          {3, QStringLiteral("Profil")}};
    config.sidebar = [this](bool expanded) {
        return sidebar(expanded);
    };
    config.topBar = [this](std::shared_ptr<ShellNavigatorController> shell) -> QWidget * {
        const auto bildirim = BildirimController::bul();
        KurumAuthController *auth = m_auth.get();
        RoleTopBar::Config top;
        top.shell = std::move(shell);
        // Each icon has a function that reads its count and the notifier that tells when to read
        // it again; the two must belong to the same value, or the badge would go stale. The
        // functions hold their own handle to the notification controller.
        top.icons = {{QStringLiteral("topBarBell"),
                      Fa::bell,
                      QStringLiteral("Bildirimler"),
                      [bildirim] { return bildirim->okunmamis(); },
                      {bildirim->okunmamis.notifier()},
                      [auth] {
                          auth->toggleNotificationsPanel();
                      }},
                     {QStringLiteral("topBarMessages"),
                      Fa::envelope,
                      QStringLiteral("Mesajlar"),
                      [bildirim] { return bildirim->mesajOkunmamis(); },
                      {bildirim->mesajOkunmamis.notifier()},
                      [auth] {
                          auth->changeTabDesktop(2);
                      }}};
        top.profile = [auth] {
            const auto &kurum = auth->currentKurum();
            return kurum ? RoleTopBar::Profile{kurum->kurumAdi, kurum->email, kurum->displayLogo()}
                         : RoleTopBar::Profile{};
        };
        top.profileSignals = {auth->currentKurum.notifier()};
        top.menu = {{QStringLiteral("Profilim"), QStringLiteral("profile"), false, Fa::user},
                    {QStringLiteral("Ayarlar"), QStringLiteral("settings"), false, Fa::gear},
                    {{}, {}},
                    {QStringLiteral("Çıkış Yap"),
                     QStringLiteral("logout"),
                     true,
                     Fa::rightFromBracket}};
        // Compares with the values given in top.menu above; a value changed in one place only
        // would make that menu row do nothing.
        top.onMenu = [auth](const QString &value) {
            if (value == QStringLiteral("profile"))
                auth->changeTabDesktop(3);
            else if (value == QStringLiteral("settings"))
                auth->changeTabDesktop(9);
            else if (value == QStringLiteral("logout"))
                Guarded::start(auth->logout());
        };
        return new RoleTopBar(top);
    };
    config.overlay = [this](QWidget *host) -> QWidget * {
        KurumAuthController *auth = m_auth.get();
        BildirimPanel::Config panel;
        // The panel gets the address of the controller's flag, not a copy, so the bell, which
        // toggles it, and the panel, which closes through onKapat, work on one state.
        panel.acik = &auth->isNotificationsPanelOpen;
        panel.onKapat = [auth] {
            auth->closeNotificationsPanel();
        };
        panel.vurguRenk = kAccent;
        // Closes the panel first, then goes to the page for the category; a category other than
        // these two only closes it.
        panel.onBildirimTap = [auth](const Bildirim &b) {
            auth->closeNotificationsPanel();
            if (b.kategori == QStringLiteral("mesaj"))
                auth->changeTabDesktop(2);
            else if (b.kategori == QStringLiteral("randevu"))
                auth->changeTabDesktop(80);
        };
        return new BildirimPanel(panel, host);
    };
    config.onWideLayout = [this] {
        startNotifications();
    };
    // Narrow windows have no top bar and no sidebar: the page headers' menu
    // opens the sidebar's menu in a drawer, their bell the notifications.
    config.startDrawer = [this](RoleHomeShell::CloseAction close) {
        return sidebar(true, close);
    };
    config.endDrawer = [this](RoleHomeShell::CloseAction close) -> QWidget * {
        BildirimDrawer::Config c;
        c.gradient = {kAccent, QColor::fromRgba(0xFF26A69A), QColor::fromRgba(0xFF004D40)};
        c.chip = QStringLiteral("🔔 Kurum Bildirimleri");
        // Only "mesaj" leads to a page here, through changeTab and not the desktop variant; any
        // other category just closes the drawer.
        c.onBildirimTap = [auth = m_auth.get(), close](const Bildirim &b) {
            close();
            if (b.kategori == QStringLiteral("mesaj"))
                auth->changeTab(2);
        };
        return new BildirimDrawer(c);
    };
    m_shell = new RoleHomeShell(config, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_shell);

    // The narrow layout counts and routes notifications as the wide one does.
    startNotifications();
    m_auth->currentKurum.subscribe(this, [this] { startNotifications(); });

    // Pages that read the record or the academy counter are built anew.
    const auto rebuildFor = [this](std::initializer_list<int> indices) {
        // The indices are copied into a QList because the array behind an initializer_list is gone
        // once rebuildFor returns, while the inner lambda runs on later changes. A change rebuilds
        // only when a listed page is the current one.
        return [this, indices = QList<int>(indices)] {
            if (indices.contains(m_auth->currentIndex()))
                m_shell->rebuildCurrentPage();
        };
    };
    m_auth->akademiSayaci.subscribe(this, rebuildFor({KurumAuthController::kAkademiTab}));
}

// Runs on construction, on each change of the institution and when the shell reports a wide
// layout, so it can pass the same id to init repeatedly. With no institution signed in it does
// nothing.
void KurumHomeView::startNotifications()
{
    if (const auto &kurum = m_auth->currentKurum())
        BildirimController::bul()->init(kurum->id, KurumAuthController::kRole);
}

// Returns at once: open() does not block, and the answer arrives through accepted. The dialog
// deletes itself on closing, so no pointer to it may be kept. The handler holds a shared handle to
// the controller, and cancelling leaves everything as it was.
void KurumHomeView::askLogout()
{
    auto *dialog
        = new ConfirmDialog(QStringLiteral("Çıkış Yap"),
                            QStringLiteral("Hesabınızdan çıkış yapmak istediğinize emin misiniz?"),
                            QStringLiteral("Çıkış Yap"),
                            this,
                            QStringLiteral("İptal"),
                            AppTheme::colors().error);
    dialog->setObjectName(QStringLiteral("logoutDialog"));
    dialog->setTitleIcon(MaterialIcon::logout, AppTheme::colors().error);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [auth = m_auth] { Guarded::start(auth->logout()); });
    dialog->open();
}

QWidget *KurumHomeView::sidebarHeader(bool expanded)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("kurumSidebarHeader"));
    header->setFixedHeight(72);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(expanded ? 18 : 18, 0, 12, 0);
    row->setSpacing(12);
    AvatarCircle::Style style;
    style.diameter = 42;
    style.fill = kAccent;
    style.glyph = MaterialIcon::apartment;
    const auto &kurum = m_auth->currentKurum();
    auto *avatar = new AvatarCircle(kurum ? kurum->displayLogo() : QString(), style, header);
    row->addWidget(avatar);
    // The collapsed header is the avatar alone; the labels and the subscription that fills them
    // belong to the expanded form.
    if (!expanded)
        return header;
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *name = new QLabel(header);
    name->setObjectName(QStringLiteral("sidebarKurumAdi"));
    // Plain text keeps a name containing markup from being rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setFont(AppTypography::font(14, 800));
    name->setMinimumWidth(40);
    // With the width hint ignored, a long name cannot push the sidebar wider; the label takes the
    // room left, down to 40 px.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *type = new QLabel(header);
    type->setTextFormat(Qt::PlainText);
    type->setFont(AppTypography::font(11, 500));
    type->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    texts->addWidget(name);
    texts->addWidget(type);
    row->addLayout(texts, 1);
    // Fills the labels and the photo from the current record, with general wording when there is
    // none. The name is cut to 190 px using the label's font, so that font has to be set before
    // the first call; the tooltip keeps the full name.
    const auto sync = [this, name, type, avatar] {
        const auto &k = m_auth->currentKurum();
        const QString full = k ? k->kurumAdi : QStringLiteral("Kurum");
        name->setToolTip(full);
        name->setText(name->fontMetrics().elidedText(full, Qt::ElideRight, 190));
        type->setText(k ? k->kurumTuruText() : QStringLiteral("Eğitim Kurumu"));
        avatar->setPhotoUrl(k ? k->displayLogo() : QString());
    };
    sync();
    // Registered on the header, not on this, because sync holds raw pointers to the header's
    // children and a sidebar can be built more than once during this view's life.
    m_auth->currentKurum.subscribe(header, sync);
    return header;
}

QWidget *KurumHomeView::sidebar(bool expanded, const std::function<void()> &close)
{
    RoleSidebar::Config config;
    config.header = [this](bool wide) {
        return sidebarHeader(wide);
    };
    config.tabs = m_auth.get();
    config.rows = KurumSidebarRows::rows(*m_auth);
    config.closeDrawer = close;
    // A white plate with a light green edge, green bar and icon, dark label.
    config.selection = {kAccent,
                        AppTheme::colors().surface,
                        withOpacity(kAccent, 0.25),
                        AppTheme::colors().textPrimary};
    // Signing out is an action, not a page: the index is -1, which no page of the list has, and
    // the click goes to askLogout().
    config.bottom = {{},
                     0,
                     MaterialIcon::logout,
                     QStringLiteral("Çıkış Yap"),
                     -1,
                     [this] { askLogout(); },
                     AppTheme::colors().error,
                     {},
                     false};
    return new RoleSidebar(config, expanded);
}
