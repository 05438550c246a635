/*
 * Builds the gradient bar of a page: a row of buttons and title, an optional widget below it, and
 * a strip kept free for the shadow. The constructor creates the children; after that, visibility
 * depends on two stored facts, which drawers the host offers and whether the width counts as
 * desktop. refreshDrawerButtons updates the first again at each show, applyLayout the second at
 * each resize, and the menu button needs both. paintEvent draws the bar and its shadow in the
 * colours of the role.
 */
#include "app_gradient_app_bar.h"

#include "app_bar_breadcrumb.h"
#include "core/navigation/app_navigator.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "drawer_host.h"
#include "elided_label.h"
#include "icon_plate_button.h"
#include "role_color_scheme.h"
#include "theme/app_colors.h"
#include "theme/app_typography.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

AppGradientAppBar::AppGradientAppBar(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("appGradientAppBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_column = new QVBoxLayout(this);
    // Leaves the strip that paintEvent fills with the shadow; preferredHeight adds the same
    // height.
    m_column->setContentsMargins(0, 0, 0, kShadowHeight);
    m_column->setSpacing(0);

    auto *rowBox = new QWidget(this);
    rowBox->setFixedHeight(kRowHeight);
    m_row = new QHBoxLayout(rowBox);
    m_row->setContentsMargins(12, 0, 12, 0);
    m_row->setSpacing(0);
    m_column->addWidget(rowBox);

    const IconPlateButton::Style plate;
    // m_menu and m_desktopGap exist just in the bar without a back button, so later code tests
    // m_menu before using either.
    if (config.showBack) {
        m_back = new IconPlateButton(Fa::chevronLeft, plate, QStringLiteral("Geri"), rowBox);
        m_back->setObjectName(QStringLiteral("appBarBack"));
        connect(m_back, &QAbstractButton::clicked, this, [] {
            if (auto *navigator = AppNavigator::active())
                navigator->back();
        });
        m_row->addWidget(m_back);
    } else {
        m_menu = new IconPlateButton(Fa::bars, plate, QStringLiteral("Menü"), rowBox);
        m_menu->setObjectName(QStringLiteral("appBarMenu"));
        connect(m_menu, &QAbstractButton::clicked, this,
                [this] { DrawerHost::open(m_config.page ? m_config.page : this, DrawerHost::Side::start); });
        m_row->addWidget(m_menu);
        m_desktopGap = new QWidget(rowBox);
        m_desktopGap->setObjectName(QStringLiteral("appBarGap"));
        m_desktopGap->setFixedWidth(4);
        m_row->addWidget(m_desktopGap);
    }
    m_row->addSpacing(8);

    m_title = new ElidedLabel(config.title, rowBox);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setFont(AppTypography::font(16, 700, 0.2));
    m_title->setColor(Qt::white);
    m_title->setAlignment(Qt::AlignCenter);
    m_row->addWidget(m_title, 1);

    m_trail = new AppBarBreadcrumb(rowBox);
    m_trail->setObjectName(QStringLiteral("appBarBreadcrumb"));
    // The title closes the trail, where AppBarBreadcrumb gives the last entry the heavier font.
    m_trail->setEntries(QStringList(config.breadcrumb) << config.title);
    // Title and trail have the same stretch and applyLayout hides one of them, so the other takes
    // the free width.
    m_row->addWidget(m_trail, 1);

    // A slot of its own keeps the actions between trail and bell when setActions swaps them later.
    m_actionSlot = new QHBoxLayout;
    m_actionSlot->setContentsMargins(0, 0, 0, 0);
    m_row->addLayout(m_actionSlot);
    if (!config.actions.isEmpty()) {
        auto *actions = new QWidget(rowBox);
        actions->setObjectName(QStringLiteral("appBarActions"));
        auto *box = new QHBoxLayout(actions);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        for (QWidget *action : config.actions)
            box->addWidget(action);
        setActions(actions);
    }
    m_notifications = new IconPlateButton(Fa::bell, plate, QStringLiteral("Bildirimler"), rowBox);
    m_notifications->setObjectName(QStringLiteral("appBarNotifications"));
    connect(m_notifications, &QAbstractButton::clicked, this,
            [this] { DrawerHost::open(m_config.page ? m_config.page : this, DrawerHost::Side::end); });
    m_row->addWidget(m_notifications);

    setBottom(config.bottom);
    refreshDrawerButtons();
    applyLayout();
}

int AppGradientAppBar::preferredHeightOf(const QWidget *widget)
{
    if (!widget)
        return 0;
    // A fixed height sets the minimum but not the hint: a widget with hint 30 and fixed height 48
    // counts as 48.
    return qMax(widget->sizeHint().height(), widget->minimumHeight());
}

int AppGradientAppBar::preferredHeight() const
{
    return kRowHeight + preferredHeightOf(m_bottom) + kShadowHeight;
}

QSize AppGradientAppBar::sizeHint() const
{
    // A very wide hint asks the layout for all the width; the minimum of 0 still lets the bar
    // shrink.
    return {QWIDGETSIZE_MAX / 2, preferredHeight()};
}

QSize AppGradientAppBar::minimumSizeHint() const
{
    return {0, preferredHeight()};
}

void AppGradientAppBar::setBottom(QWidget *bottom)
{
    if (m_bottom == bottom)
        return;
    // The old widget is hidden, not deleted: it stays a child of the bar and dies with it unless
    // it is given another parent.
    if (m_bottom) {
        m_column->removeWidget(m_bottom);
        m_bottom->hide();
    }
    m_bottom = bottom;
    if (bottom) {
        bottom->setParent(this);
        m_column->addWidget(bottom);
        // setParent hides a widget that changes parent, so it has to be shown again.
        bottom->show();
    }
    updateGeometry();
}

void AppGradientAppBar::setActions(QWidget *actions)
{
    if (m_actions == actions)
        return;
    if (m_actions) {
        m_actionSlot->removeWidget(m_actions);
        m_actions->hide();
    }
    m_actions = actions;
    // Four pixels between the actions and the notifications button.
    m_actionSlot->setContentsMargins(0, 0, actions ? 4 : 0, 0);
    if (actions) {
        // The row's box is the parent, as the layout that holds the slot manages the children of
        // that widget.
        actions->setParent(m_row->parentWidget());
        m_actionSlot->addWidget(actions);
        actions->show();
    }
}

void AppGradientAppBar::refreshDrawerButtons()
{
    QWidget *page = m_config.page ? m_config.page : this;
    DrawerHost *host = DrawerHost::of(page);
    const bool headed = host && host->headsPage(page);
    // A page for which headsPage holds shows neither button, whatever drawers the host has.
    m_menuAvailable = m_menu && host && !headed && host->hasDrawer(DrawerHost::Side::start);
    m_bellAvailable = host && !headed && host->hasDrawer(DrawerHost::Side::end);
    m_notifications->setVisible(m_bellAvailable);
    if (m_menu)
        m_menu->setVisible(m_menuAvailable && !m_desktop);
}

void AppGradientAppBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshDrawerButtons();
}

void AppGradientAppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void AppGradientAppBar::applyLayout()
{
    const bool desktop = AppBreakpoints::isDesktop(width());
    // Work is done just when the width crosses the breakpoint; m_layoutKnown lets the first call
    // through even if m_desktop already has the right value.
    if (m_layoutKnown && desktop == m_desktop)
        return;
    m_layoutKnown = true;
    m_desktop = desktop;
    if (m_menu) {
        m_menu->setVisible(m_menuAvailable && !desktop);
        m_desktopGap->setVisible(desktop);
    }
    m_title->setVisible(!desktop);
    m_trail->setVisible(desktop);
}

void AppGradientAppBar::paintEvent(QPaintEvent *event)
{
    const RoleColorScheme &scheme = RoleColorScheme::of(m_config.role);
    QPainter p(this);
    // Bar and strip are tested apart, so a repaint that touches one does not draw the other.
    const QRect bar = rect().adjusted(0, 0, 0, -kShadowHeight);
    if (event->rect().intersects(bar))
        p.fillRect(bar, scheme.headerBrush());
    // The shadow the bar casts, fading downwards over what stands behind.
    const QRect strip(0, bar.bottom() + 1, width(), kShadowHeight);
    if (event->rect().intersects(strip)) {
        QLinearGradient fade(strip.topLeft(), strip.bottomLeft());
        const QColor shade = scheme.headerEnd();
        fade.setColorAt(0, withOpacity(shade, 0.13));
        fade.setColorAt(0.35, withOpacity(shade, 0.07));
        fade.setColorAt(0.7, withOpacity(shade, 0.025));
        fade.setColorAt(1, withOpacity(shade, 0));
        p.fillRect(strip, fade);
    }
}
