/*
 * Shows the counsellor's dashboard in one of four forms: a loading spinner while no record is
 * present, or a mobile, tablet or desktop page. rebuild() is the one place that chooses and swaps
 * the content; it runs on each change of the signed-in record and on resize, show and parent
 * change. The build functions draw on the same figures and shortcuts, and hand the cards callbacks
 * that switch tabs through the auth controller. The record is passed down by reference for the
 * length of a build, so fresh numbers appear through a new build, not by updating cards.
 */
#include "danisman_dashboard_view.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "dashboard_cards.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "randevu_ekle_dialog.h"
#include "randevu_table.h"
#include "theme/app_theme.h"
#include "widgets/fade_rise.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/quick_action.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/role_header.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Unlike its neighbours this is a raw value with an alpha byte and needs QColor::fromRgba. The
// QColor constants below are made from plain RGB, where the constructor ignores alpha and gives an
// opaque colour.
constexpr QRgb kBlue = 0xFF005DA9;
const QColor kGreen(0x2E7D32);
const QColor kAmber(0xFFA000);
const QColor kViolet(0x6A1B9A);

// One decimal and a point whatever the locale: 4.67 becomes "4.7", 5 becomes "5.0".
QString ratingText(double rating)
{
    return QString::number(rating, 'f', 1);
}

// Looks the controller up without creating it, so the result can be empty and callers test it
// first.
std::shared_ptr<DanismanAuthController> auth()
{
    return Di::instance().find<DanismanAuthController>();
}
} // namespace

// The fraction is scaled to a percentage and cut, not rounded: 0.756 gives 75.
int DanismanDashboardView::profileScore(const DanismanModel &d)
{
    // The record's own completion, as the profile editor the card opens shows it.
    return int(d.profilTamamlanmaYuzdesi() * 100);
}

// Rounds to the nearest whole lira, halves away from zero: 1234.5 gives "₺1235". Infinite or
// undefined amounts become "₺0", since rounding them to an integer would have no defined result.
QString DanismanDashboardView::lira(double amount)
{
    // This page's own form: the whole amount without thousands grouping.
    const qint64 whole = std::isfinite(amount) ? std::llround(amount) : 0;
    // The minus goes in front of the currency sign, so the number itself is printed without one:
    // -50 gives "-₺50".
    return (whole < 0 ? QStringLiteral("-₺") : QStringLiteral("₺")) + QString::number(qAbs(whole));
}

DanismanDashboardView::DanismanDashboardView(QWidget *home, QWidget *parent)
    : QWidget(parent)
    , m_home(home)
{
    setObjectName(QStringLiteral("dashboard"));
    // The layout must exist before the first rebuild, which adds its content to it.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // A new record forces a rebuild even when the layout stays the same, because the cards hold
    // the old values.
    DanismanAuthController::bul()->currentUser.subscribe(this, [this] { rebuild(true); });
    rebuild(true);
}

// Changes the tab in the controller; the dashboard does not touch the shell. Does nothing when the
// controller is not registered.
void DanismanDashboardView::navigateToTab(int index)
{
    auto a = auth();
    if (!a)
        return;
    a->changeTab(index);
}

// Creates the dashboard controller if it is not there yet, so the dialog gets one in either case.
void DanismanDashboardView::openAddAppointment()
{
    auto ctrl = Di::instance().findOrPut<DanismanDashboardController>(
        [] { return makeController<DanismanDashboardController>(); });
    RandevuEkleDialog::showFor(ctrl, this);
}

// Looks the controller up without creating it, in contrast to openAddAppointment: when there is
// none, nothing is fetched.
void DanismanDashboardView::refresh()
{
    if (auto ctrl = Di::instance().find<DanismanDashboardController>())
        ctrl->fetchDashboardData();
}

// Parent change counts as well, because the home's factory creates the page without a parent. The
// calls are not forced, so a resize that stays within one layout costs a comparison and no
// rebuild.
bool DanismanDashboardView::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show
        || event->type() == QEvent::ParentChange)
        rebuild(false);
    return QWidget::event(event);
}

// Works out the wanted layout, stops if it is already standing, and otherwise deletes the old
// content and builds the new one. With force the comparison is skipped.
void DanismanDashboardView::rebuild(bool force)
{
    const auto a = auth();
    // A local copy of the record, or empty when there is no controller; the build functions below
    // receive references to this copy.
    const std::optional<DanismanModel> user = a ? a->currentUser() : std::nullopt;
    Layout wanted = Layout::loading;
    if (user) {
        // The home's window decides, also while the page is still being
        // placed in it (built for any other width it would be built again).
        const QWidget *measured = m_home ? m_home.data() : this;
        // When the home is gone or was not given, the page falls back to its own width.
        const DeviceType type = AppBreakpoints::of(measured);
        wanted = type == DeviceType::mobile   ? Layout::mobile
                 : type == DeviceType::tablet ? Layout::tablet
                                              : Layout::desktop;
    }
    // m_built is needed besides the comparison: before the first build m_layout does not yet
    // describe anything on screen.
    if (!force && m_built && wanted == m_layout)
        return;
    m_built = true;
    m_layout = wanted;
    // Deletes the whole tree at once. In the three real layouts m_scroll is that same content, so
    // it is cleared right after and stays null while the spinner shows.
    delete m_content;
    m_scroll = nullptr;
    switch (wanted) {
    case Layout::loading: {
        m_content = new QWidget(this);
        auto *box = new QVBoxLayout(m_content);
        box->addStretch(1);
        box->addWidget(
            new ProgressSpinner(48, QColor::fromRgba(kBlue), m_content), 0, Qt::AlignCenter);
        auto *text = DanismanPage::text(
            QStringLiteral("Yükleniyor..."), 14, 500, AppTheme::colors().textMuted, m_content);
        box->addWidget(text, 0, Qt::AlignCenter);
        box->addStretch(1);
        break;
    }
    case Layout::mobile:
        m_content = buildMobile(*user);
        break;
    case Layout::tablet:
        m_content = buildTablet(*user);
        break;
    case Layout::desktop:
        m_content = buildDesktop(*user);
        break;
    }
    layout()->addWidget(m_content);
}

namespace {
// Makes the scroll area shared by the three layouts and hands its inner column back through
// blocks. The margin and the spacing of 20 are starting values, which the mobile and desktop
// builds partly override.
QScrollArea *scrolling(QWidget *owner, QVBoxLayout **blocks, int margin)
{
    auto *scroll = plainScrollArea(owner);
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    *blocks = new QVBoxLayout(content);
    (*blocks)->setContentsMargins(margin, margin, margin, margin);
    (*blocks)->setSpacing(20);
    // The content already has its layout here, as QScrollArea requires for the widget to show; the
    // scroll area takes ownership of it. Blocks added later still go into that layout.
    scroll->setWidget(content);
    return scroll;
}
} // namespace

namespace {
// The entrance of the three groups: header at once, figures 150 ms and the
// content 300 ms later, each rising 30 px while it fades in over 600 ms.
QWidget *entering(QWidget *group, int delayMs)
{
    return new FadeRise(group, {delayMs, 600, 30});
}

// A section below the content: after 400 + 80 × index ms it fades in rising
// by 6 % of its height over 500 ms.
QWidget *section(QWidget *part, int index)
{
    // The callers pass 4, 5 and 6, which gives delays of 720, 800 and 880 ms, all after the
    // content group's start at 300 ms.
    return new FadeRise(part, {400 + 80 * index, 500, 0.06, true});
}

// Wraps a bare layout in a widget, because the entrance animation takes a widget. The layout's
// margins are reset, so a group lines up with the blocks around it.
QWidget *holder(QLayout *layout)
{
    auto *box = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    box->setLayout(layout);
    return box;
}

// A plain function without captures, so it can be passed directly as a tap handler by the figures
// and the profile card.
void editProfile()
{
    if (AppNavigator *n = AppNavigator::active())
        n->push(QStringLiteral("/danisman/profil-duzenle"));
}
} // namespace

// Returns four figures in a fixed order: clients, sessions, rating, experience. buildMobile
// changes them by position, so reordering the list would put its short labels on the wrong
// numbers. With desktop false the badges and captions are left empty.
QList<DashboardCards::Figure> DanismanDashboardView::figures(const DanismanModel &d, bool desktop)
{
    const auto tab = [this](int index) {
        return [this, index] {
            navigateToTab(index);
        };
    };
    // The badges and captions are fixed texts of the desktop cards.
    return {{QStringLiteral("Aktif Danışan"),
             QString::number(d.aktifDanisanSayisi),
             Fa::userGraduate,
             QColor::fromRgba(kBlue),
             desktop ? QStringLiteral("+12%") : QString(),
             desktop ? QStringLiteral("Bu ay") : QString(),
             tab(1)},
            {QStringLiteral("Tamamlanan Seans"),
             QString::number(d.tamamlananSeans),
             Fa::calendarCheck,
             kGreen,
             desktop ? QStringLiteral("+8%") : QString(),
             desktop ? QStringLiteral("Bu ay") : QString(),
             tab(6)},
            {QStringLiteral("Ortalama Puan"),
             ratingText(d.rating),
             Fa::star,
             kAmber,
             {},
             desktop ? QStringLiteral("5 üzerinden") : QString(),
             tab(8)},
            {QStringLiteral("Deneyim"),
             QString::number(d.deneyimYili) + QStringLiteral(" Yıl"),
             Fa::briefcase,
             kViolet,
             {},
             desktop ? QString::number(d.degerlendirmeSayisi) + QStringLiteral(" değerlendirme")
                     : QString(),
             editProfile}};
}

// Used by the tablet and desktop builds; the mobile page has its own shorter row of actions. The
// tab numbers are those of the home's page table, for example 9 for statistics.
QList<DashboardCards::Shortcut> DanismanDashboardView::shortcuts()
{
    const auto tab = [this](int index) {
        return [this, index] {
            navigateToTab(index);
        };
    };
    return {{Fa::plus,
             QStringLiteral("İlan Oluştur"),
             QStringLiteral("Yeni ilan yayınla"),
             QColor(0x0288D1),
             QColor(0x03A9F4),
             tab(5)},
            {Fa::calendar,
             QStringLiteral("Randevular"),
             QStringLiteral("Randevuları yönet"),
             QColor(0x00897B),
             QColor(0x26A69A),
             tab(6)},
            {Fa::commentDots,
             QStringLiteral("Mesajlar"),
             QStringLiteral("Danışan mesajları"),
             QColor(0x5C6BC0),
             QColor(0x7986CB),
             tab(7)},
            {Fa::chartLine,
             QStringLiteral("İstatistikler"),
             QStringLiteral("Detaylı raporlar"),
             QColor(0x6A1B9A),
             QColor(0xAB47BC),
             tab(9)},
            {Fa::userTie,
             QStringLiteral("Danışanlar"),
             QStringLiteral("Danışan listesi"),
             QColor(0x2E7D32),
             QColor(0x66BB6A),
             tab(1)},
            {Fa::userGear,
             QStringLiteral("Ayarlar"),
             QStringLiteral("Hesap ayarları"),
             QColor(0x78909C),
             QColor(0x90A4AE),
             tab(10)}};
}

// The first block of the tablet and desktop pages, entering without delay. Its two callbacks lead
// to the listings tab and the appointment dialog.
QWidget *DanismanDashboardView::welcome(const DanismanModel &d, QWidget *content)
{
    return entering(DashboardCards::welcome(
                        d, [this] { navigateToTab(5); }, [this] { openAddAppointment(); }, content),
                    0);
}

QWidget *DanismanDashboardView::buildMobile(const DanismanModel &d)
{
    QVBoxLayout *blocks = nullptr;
    m_scroll = scrolling(this, &blocks, 16);
    QWidget *content = m_scroll->widget();
    // Replaces the values set in scrolling(): the outer column gets no margin, so the header
    // reaches the edges, and the inner column below supplies 16 px at the sides for the rest.
    blocks->setSpacing(16);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->addWidget(new RoleHeader(d.adSoyad,
                                     QStringLiteral("Merhaba Danışman 👨‍🏫"),
                                     QStringLiteral("%1 aktif danışan · %2 seans")
                                         .arg(d.aktifDanisanSayisi)
                                         .arg(d.tamamlananSeans),
                                     UserRole::danisman,
                                     m_home,
                                     content));
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(16, 0, 16, 100);
    inner->setSpacing(16);
    // The mobile row's short labels over the same figures.
    auto *stats = new QHBoxLayout;
    stats->setSpacing(8);
    // A copy of the list, free to be relabelled without affecting the other layouts.
    QList<DashboardCards::Figure> row = figures(d, false);
    row[0].label = QStringLiteral("Danışan");
    row[1].label = QStringLiteral("Seans");
    row[2].label = QStringLiteral("Puan");
    // The experience figure is replaced whole by the number of reviews, so its tap no longer opens
    // the profile editor. It takes over the rating's handler and leads to tab 8, where the reviews
    // are.
    row[3] = {QStringLiteral("Yorum"),
              QString::number(d.degerlendirmeSayisi),
              Fa::comments,
              kViolet,
              {},
              {},
              row[2].onTap};
    for (const DashboardCards::Figure &figure : std::as_const(row))
        stats->addWidget(DashboardCards::statCard(figure, 18, content), 1);
    inner->addWidget(entering(holder(stats), 150));
    inner->addWidget(entering(DashboardCards::earnings(d, false, content), 300));
    // profileCompletion can return null; the card is then left out and the blocks close up.
    if (QWidget *profile = DashboardCards::profileCompletion(d, editProfile, content))
        inner->addWidget(profile);
    inner->addWidget(DashboardCards::weeklyChart([this] { navigateToTab(9); }, content));
    inner->addWidget(DanismanPage::text(
        QStringLiteral("Hızlı İşlemler"), 15, 700, AppTheme::colors().textPrimary, content));
    auto *actions = new QHBoxLayout;
    // Captures by reference, which holds because the helper is called just inside this function;
    // the tap handler itself is moved into the button and captures this view instead.
    const auto quick = [&](const IconGlyph &icon, const QString &label, std::function<void()> tap) {
        auto *button = new QuickAction(icon, label, std::move(tap), content);
        actions->addWidget(new FadeRise(button, {0, 500, 15}), 1, Qt::AlignHCenter);
    };
    quick(Fa::plus, QStringLiteral("İlan\nOluştur"), [this] { navigateToTab(5); });
    quick(Fa::calendar, QStringLiteral("Randevu\nOluştur"), [this] { openAddAppointment(); });
    quick(Fa::commentDots, QStringLiteral("Mesajlar"), [this] { navigateToTab(7); });
    quick(Fa::chartLine, QStringLiteral("İstatistik"), [this] { navigateToTab(9); });
    inner->addLayout(actions);
    inner->addWidget(DashboardCards::recentActivities(content));
    blocks->addLayout(inner);
    blocks->addStretch(1);
    return m_scroll;
}

QWidget *DanismanDashboardView::buildTablet(const DanismanModel &d)
{
    QVBoxLayout *blocks = nullptr;
    m_scroll = scrolling(this, &blocks, 24);
    QWidget *content = m_scroll->widget();
    blocks->addWidget(welcome(d, content));
    auto *grid = new QGridLayout;
    grid->setSpacing(14);
    const QList<DashboardCards::Figure> four = figures(d, false);
    // Fills a grid of two columns row by row: index 0 goes to row 0, column 0, and index 3 to row
    // 1, column 1.
    for (int i = 0; i < four.size(); ++i)
        grid->addWidget(DashboardCards::statCard(four.at(i), 24, content), i / 2, i % 2);
    blocks->addWidget(entering(holder(grid), 150));
    auto *group = new QVBoxLayout;
    group->setSpacing(20);
    group->addWidget(DashboardCards::earnings(d, true, content));
    auto *halves = new QHBoxLayout;
    halves->setSpacing(16);
    QWidget *profile = DashboardCards::profileCompletion(d, editProfile, content);
    // Without a profile card an empty widget takes its place, so the activities keep the right
    // half instead of spreading over the full width.
    halves->addWidget(profile ? profile : new QWidget(content), 1, Qt::AlignTop);
    halves->addWidget(DashboardCards::recentActivities(content), 1);
    group->addLayout(halves);
    group->addWidget(DashboardCards::quickActions(shortcuts(), content));
    // Earnings, both halves and the shortcuts enter as one group here, whereas the desktop page
    // gives its shortcuts an entrance of their own.
    blocks->addWidget(entering(holder(group), 300));
    blocks->addStretch(1);
    return m_scroll;
}

QWidget *DanismanDashboardView::buildDesktop(const DanismanModel &d)
{
    QVBoxLayout *blocks = nullptr;
    m_scroll = scrolling(this, &blocks, 28);
    QWidget *content = m_scroll->widget();
    blocks->setSpacing(24);
    blocks->addWidget(welcome(d, content));
    auto *stats = new QHBoxLayout;
    stats->setSpacing(16);
    for (const DashboardCards::Figure &figure : figures(d, true))
        stats->addWidget(DashboardCards::statCard(figure, 28, content), 1);
    blocks->addWidget(entering(holder(stats), 150));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->setSpacing(24);
    left->addWidget(DashboardCards::earnings(d, true, content));
    left->addWidget(DashboardCards::weeklyChart([this] { navigateToTab(9); }, content));
    // The stretch takes up spare height, so the cards of the shorter column stay at the top beside
    // the taller one.
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->setSpacing(24);
    if (QWidget *profile = DashboardCards::profileCompletion(d, editProfile, content))
        right->addWidget(profile);
    right->addWidget(DashboardCards::recentActivities(content));
    right->addStretch(1);
    // Stretch factors 3 and 2 share the free width: of 1000 px the left column gets about 600 and
    // the right about 400.
    row->addLayout(left, 3);
    row->addLayout(right, 2);
    blocks->addWidget(entering(holder(row), 300));
    blocks->addWidget(section(DashboardCards::quickActions(shortcuts(), content), 4));
    // The two callbacks open the appointment dialog and the appointments tab. The table is part of
    // the content, so it is deleted with it at the next rebuild.
    m_table = new RandevuTable({[this] { openAddAppointment(); },
                                [this] {
                                    navigateToTab(6);
                                }},
                               content);
    blocks->addWidget(section(m_table, 5));
    blocks->addWidget(section(DashboardCards::footer(content), 6));
    blocks->addStretch(1);
    return m_scroll;
}

// buildDesktop is where the table is made, so callers have to allow for layouts without one and
// should ask again after a rebuild instead of keeping the pointer.
RandevuTable *DanismanDashboardView::table() const
{
    return m_table;
}
