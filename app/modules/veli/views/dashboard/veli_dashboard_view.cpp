/*
 * Builds the parent's first page once inside a scroll area, then only rearranges it as the size
 * changes. The constructor makes the scroll area and calls build(), which reads the current user
 * and creates the blocks from top to bottom. relayout() then sets the margins, picks the greeting
 * and places the cards, and resizeEvent() runs it again. Without a user, build() stops at a
 * loading block and leaves the layout pointers null, which is the state relayout() tests for.
 * Clicks on the shortcuts end in sekme(), which asks the controller to change the tab.
 */
#include "veli_dashboard_view.h"

#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/veli_parcalari.h"
#include "theme/app_theme.h"
#include "veli_dashboard_cards.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/quick_action.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/role_header.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>

namespace {
namespace P = VeliParcalari;
using T = VeliAuthController;

// Width of this view, in pixels, from which the two card columns stand side by side. It is tested
// apart from the desktop breakpoint, so the columns and the greeting can switch at different
// sizes.
constexpr int kTwoColumns = 980;

// Looks the controller up at the moment of the click, so the callbacks need to capture no more
// than a tab number.
void sekme(int tab)
{
    VeliAuthController::bul()->changeTabDesktop(tab);
}

// The child, class and school; the call to find a counsellor without a child.
QString cocukSatiri(const VeliModel &v)
{
    // The child's name decides the whole line: without it, class and school are not looked at.
    // With name "Ece", class "8" and school "Atatürk" the result is "Ece · 8. Sınıf · Atatürk"; an
    // empty class or school drops out together with its separator.
    if (v.cocukAdi.isEmpty())
        return QStringLiteral("Çocuğunuz için en iyi danışmanları bulun");
    QString line = v.cocukAdi;
    if (!v.cocukSinifi.isEmpty())
        line += QStringLiteral(" · ") + v.cocukSinifi + QStringLiteral(". Sınıf");
    if (!v.cocukOkulu.isEmpty())
        line += QStringLiteral(" · ") + v.cocukOkulu;
    return line;
}

QWidget *hero(const VeliModel &v, QWidget *parent)
{
    QFrame *box = P::gradyanKutu(
        QStringLiteral("veliHero"), QColor(0xE65100), QColor(0xFFA726), 20, parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(20, 18, 20, 18);
    row->setSpacing(14);
    auto *icon = new QLabel(box);
    icon->setFixedSize(52, 52);
    icon->setAlignment(Qt::AlignCenter);
    // Drawn at the box's pixel ratio so that the icon stays sharp on scaled screens.
    icon->setPixmap(Icons::pixmap(Fa::peopleRoof, 22, Qt::white, box->devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.22); border-radius: 14px;"));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    QLabel *hello = P::text(
        QStringLiteral("Merhaba ") + v.adSoyad + QStringLiteral(" 👋"), 20, 800, Qt::white, box);
    hello->setObjectName(QStringLiteral("heroSelam"));
    texts->addWidget(hello);
    QLabel *child = P::text(cocukSatiri(v), 14, 500, QColor(255, 255, 255, 225), box);
    child->setObjectName(QStringLiteral("heroCocuk"));
    child->setWordWrap(true);
    texts->addWidget(child);
    row->addLayout(texts, 1);
    return box;
}
} // namespace

VeliDashboardView::VeliDashboardView(QWidget *home, QWidget *parent)
    : QWidget(parent)
    , m_home(home)
{
    setObjectName(QStringLiteral("veliDashboardView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_scroll = plainScrollArea(this);
    column->addWidget(m_scroll);
    // Must come after m_scroll is created, because build() puts the content widget into it.
    build();
}

// Meant to run once: it appends to m_quickCards and m_actions without clearing them, so a second
// run would leave pointers to the replaced content's widgets in both lists.
void VeliDashboardView::build()
{
    const std::optional<VeliModel> user = VeliAuthController::bul()->currentUser();
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("veliDashboardContent"));
    // The selector names the object, so the background applies to this widget and does not spread
    // to the cards inside it.
    m_content->setStyleSheet(
        QStringLiteral("#veliDashboardContent { background: %1; }")
            .arg(AppTheme::isDark() ? QStringLiteral("transparent") : QStringLiteral("#FFFBF6")));
    m_scroll->setWidget(m_content);
    auto *blocks = new QVBoxLayout(m_content);
    blocks->setSpacing(16);
    if (!user) {
        blocks->addWidget(P::yukleniyor(m_content, 240));
        return;
    }
    const VeliModel &v = *user;
    // Set only once there is a user, so the loading state keeps it null.
    m_blocks = blocks;
    // One greeting: the header (with the menu and the bell) on the narrower
    // windows, the greeting card from the desktop width; relayout() chooses.
    m_header = new RoleHeader(
        v.adSoyad, QStringLiteral("Merhaba 👋"), cocukSatiri(v), UserRole::veli, m_home, m_content);
    blocks->addWidget(m_header);
    m_hero = hero(v, m_content);
    blocks->addWidget(m_hero);
    // An empty value means no linked child. It swaps the absence bar for a notice and leaves out
    // the study and trial exam cards; the appointments card is made either way, since it needs
    // only the parent's id.
    const std::optional<qint64> child = v.linkedChild();
    if (child) {
        blocks->addWidget(VeliDashboardCards::devamsizlikBar(v.id, *child, m_content));
    } else {
        blocks->addWidget(P::bilgiSerit(
            Fa::triangleExclamation,
            QColor::fromRgba(0xFFFFA000),
            QStringLiteral("Henüz çocuğunuz tanımlı değil. Lütfen kurum ile iletişime geçin."),
            m_content));
    }

    auto *area = new QWidget(m_content);
    m_cards = new QBoxLayout(QBoxLayout::LeftToRight, area);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(16);
    m_left = new QWidget(area);
    auto *left = new QVBoxLayout(m_left);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(16);
    m_right = new QWidget(area);
    auto *right = new QVBoxLayout(m_right);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(16);
    if (child)
        left->addWidget(VeliDashboardCards::bugunKarti(*child, m_left));
    // The stretch takes the spare height, so the cards stay at the top when the other column is
    // taller.
    left->addStretch(1);
    right->addWidget(VeliDashboardCards::yaklasanRandevular(
        v.id, [] { sekme(T::kRandevuTab); }, m_right));
    if (child)
        right->addWidget(VeliDashboardCards::sonDeneme(
            v.id, [] { sekme(T::kDenemeTab); }, m_right));
    right->addStretch(1);
    // Side by side the columns share the width 6 to 5: an area of 1116 leaves 1100 after the
    // spacing of 16, so 600 and 500 if the contents allow it.
    m_cards->addWidget(m_left, 6);
    m_cards->addWidget(m_right, 5);
    // Without a child the left column holds only a stretch. Hiding it gives its share and the
    // spacing to the right column.
    m_left->setVisible(child.has_value());
    blocks->addWidget(area);

    blocks->addWidget(P::bolumBaslik(QStringLiteral("Çocuğum"), Fa::child, m_content));
    auto *grid = new QWidget(m_content);
    m_grid = new QGridLayout(grid);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(12);
    const struct
    {
        IconGlyph icon;
        const char *title;
        const char *subtitle;
        QRgb color;
        int tab;
    } shortcuts[] = {
        {Fa::calendarWeek, "Ders Programı", "Haftalık planı gör", 0xFF1E88E5, T::kDersProgramiTab},
        {Fa::chartLine, "İstatistikler", "Performans analizi", 0xFF8E24AA, T::kIstatistikTab},
        {Fa::trophy, "Deneme Sonuçları", "Net & puan takibi", 0xFF2E7D32, T::kDenemeTab},
        {Fa::calendarXmark, "Devamsızlıklar", "Aylık özet", 0xFFE53935, T::kDevamsizlikTab},
    };
    for (const auto &s : shortcuts) {
        const int tab = s.tab;
        // The cards get the grid widget as parent but no cell yet; relayout() assigns the cells,
        // as their number per row depends on the width.
        m_quickCards.append(P::hizliKart(
            s.icon,
            QString::fromUtf8(s.title),
            QString::fromUtf8(s.subtitle),
            QColor::fromRgba(s.color),
            [tab] { sekme(tab); },
            grid));
    }
    blocks->addWidget(grid);

    blocks->addWidget(P::bolumBaslik(QStringLiteral("Hızlı İşlemler"), Fa::rocket, m_content));
    QFrame *actions = P::card(m_content, QStringLiteral("hizliIslemler"));
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(12, 14, 12, 14);
    const struct
    {
        IconGlyph icon;
        const char *label;
        int tab;
    } quick[] = {{Fa::magnifyingGlass, "Danışman Bul", T::kDanismanlarTab},
                 {Fa::calendarCheck, "Randevu Al", T::kRandevuTab},
                 {Fa::commentDots, "Mesajlar", T::kMesajlarTab},
                 {Fa::school, "Kurumum", T::kKurumHubTab}};
    for (const auto &q : quick) {
        // Copied for the lambda, because the table and the loop reference are gone by the time of
        // a click.
        const int tab = q.tab;
        auto *action = new QuickAction(
            q.icon, QString::fromUtf8(q.label), [tab] { sekme(tab); }, actions);
        action->setObjectName(QStringLiteral("hizliIslem"));
        m_actions.append(action);
        row->addWidget(action, 1);
    }
    blocks->addWidget(actions);
    blocks->addStretch(1);
    // Gives the shortcut cards their first cells and the blocks their first margins, without
    // waiting for a resize.
    relayout();
}

void VeliDashboardView::relayout()
{
    // Resize events also arrive while only the loading block exists. m_cards stands for the other
    // pointers used below, as build() sets them all in the same run.
    if (!m_cards)
        return;
    const bool wide = width() >= kTwoColumns;
    m_cards->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const bool desktop = AppBreakpoints::isDesktop(this);
    const int margin = desktop ? 28 : 16;
    m_blocks->setContentsMargins(margin, 20, margin, 28);
    m_header->setVisible(!desktop);
    m_hero->setVisible(desktop);
    const int columns = desktop ? 4 : 2;
    // Adding a widget that is already in the grid moves it to the new cell. The card at index 3
    // goes to row 0, column 3 with four columns and to row 1, column 1 with two.
    for (int i = 0; i < m_quickCards.size(); ++i)
        m_grid->addWidget(m_quickCards.at(i), i / columns, i % columns);
}

void VeliDashboardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}
