/*
 * Builds the greeting band at the top of a role's dashboard and keeps its menu and bell in step
 * with the window width and the drawers at hand. The header's own resize, a new parent, being
 * shown and a resize of the window all lead to updateLayout(), which works out three flags and
 * touches the widgets only when one differs. The drawer host is looked up afresh for each layout
 * pass and each click, so no pointer to it can go stale as pages move.
 */
#include "role_header.h"

#include "widgets/responsive/widget_breakpoints.h"
#include "drawer_host.h"
#include "icon_plate_button.h"
#include "role_color_scheme.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
QLabel *whiteText(const QString &text, int size, int weight, double opacity, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppTypography::font(size, weight));
    label->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(withOpacity(Qt::white, opacity))));
    return label;
}
} // namespace

RoleHeader::RoleHeader(const QString &name, const QString &greeting, const QString &subtitle,
                       UserRole role, QWidget *page, QWidget *parent)
    : QWidget(parent)
    , m_role(role)
    , m_page(page)
{
    setObjectName(QStringLiteral("roleHeader"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);

    m_row = new QWidget(this);
    auto *row = new QHBoxLayout(m_row);
    row->setSpacing(0);
    m_menu = new IconPlateButton(Fa::bars, {44, 12, 20}, QStringLiteral("Menü"), m_row);
    m_menu->setObjectName(QStringLiteral("roleHeaderMenu"));
    // m_menu is kept as a plain QWidget, so the cast brings back the type that has the clicked
    // signal.
    connect(static_cast<IconPlateButton *>(m_menu), &QAbstractButton::clicked, this,
            [this] { open(DrawerHost::Side::start); });
    row->addWidget(m_menu);
    // The gap is a widget and not layout spacing so that it can be hidden along with the menu;
    // otherwise the texts would stay 12 px off the margin.
    m_menuGap = new QWidget(m_row);
    m_menuGap->setFixedWidth(12);
    row->addWidget(m_menuGap);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *greet = whiteText(greeting, 13, 400, 0.8, m_row);
    greet->setObjectName(QStringLiteral("roleHeaderGreeting"));
    texts->addWidget(greet);
    auto *who = whiteText(name, 17, 700, 1.0, m_row);
    who->setObjectName(QStringLiteral("roleHeaderName"));
    texts->addWidget(who);
    row->addLayout(texts, 1);
    m_bell = new IconPlateButton(Fa::bell, {36, 10, 20, Qt::transparent, Qt::white},
                                 QStringLiteral("Bildirimler"), m_row);
    m_bell->setObjectName(QStringLiteral("roleHeaderBell"));
    connect(static_cast<IconPlateButton *>(m_bell), &QAbstractButton::clicked, this,
            [this] { open(DrawerHost::Side::end); });
    row->addWidget(m_bell);
    column->addWidget(m_row);

    m_subtitle = whiteText(subtitle, 13, 400, 0.7, this);
    m_subtitle->setObjectName(QStringLiteral("roleHeaderSubtitle"));
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);
    column->addSpacing(8);
    // Nothing above sets the side margins or hides the buttons; this first pass does.
    updateLayout();
}

bool RoleHeader::event(QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        // A layout switch of the home moves the page: its width changes.
        updateLayout();
    } else if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        // Follow the window's width, which decides the layout.
        if (m_window)
            m_window->removeEventFilter(this);
        // The filter on the former window is gone by now, so after a move only the current window
        // reports its resizes here.
        m_window = window();
        // When the header is itself the window, the Resize branch above already covers it.
        if (m_window != this)
            m_window->installEventFilter(this);
        updateLayout();
    }
    return QWidget::event(event);
}

bool RoleHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        updateLayout();
    return QWidget::eventFilter(watched, event);
}

DrawerHost *RoleHeader::home() const
{
    // The home the header stands in: the page it was made for may since have
    // moved between the home's layouts, or have been made in a part that went.
    if (DrawerHost *host = DrawerHost::of(this))
        return host;
    return m_page ? DrawerHost::of(m_page) : nullptr;
}

void RoleHeader::open(DrawerHost::Side side)
{
    // The drawer may have gone since the last layout pass, so it is asked for again; without a
    // host or drawer the click does nothing.
    if (DrawerHost *host = home(); host && host->hasDrawer(side))
        host->openDrawer(side);
}

void RoleHeader::updateLayout()
{
    const bool desktop = AppBreakpoints::isDesktop(this);
    const DrawerHost *host = home();
    const bool hasMenu = !desktop && host && host->hasDrawer(DrawerHost::Side::start);
    const bool hasBell = !desktop && host && host->hasDrawer(DrawerHost::Side::end);
    // m_known forces the first pass through: in a narrow window without drawers all three flags
    // equal their initial false, yet the buttons still have to be hidden.
    if (m_known && desktop == m_desktop && hasMenu == m_hasMenu && hasBell == m_hasBell)
        return;
    // The flags are stored before the widgets change, so a resize set off by the new margins finds
    // them equal and returns at once.
    m_known = true;
    m_desktop = desktop;
    m_hasMenu = hasMenu;
    m_hasBell = hasBell;
    m_menu->setVisible(hasMenu);
    m_menuGap->setVisible(hasMenu);
    m_bell->setVisible(hasBell);
    const int side = desktop ? 24 : 16;
    m_row->layout()->setContentsMargins(side, 12, side, 12);
    const int subtitleSide = desktop ? 24 : 20;
    m_subtitle->setContentsMargins(subtitleSide, 0, subtitleSide, 0);
}

void RoleHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), RoleColorScheme::of(m_role).headerBrush());
}
