/*
 * Builds the institution dashboard page and replaces its whole content whenever something it
 * depends on changes. Changes in the two controllers' observed values are gathered into one queued
 * rebuild, while show, reparent and resize events rebuild only when the layout shape differs from
 * the one last built. A rebuild deletes the old content widget and creates the top bar, the cards
 * and, on desktop with the rail open, the right column. Clicks inside the content that lead to a
 * rebuild or a page switch must go through the event loop, because they would otherwise delete the
 * button that is still handling its click.
 */
#include "kurum_dashboard_view.h"
#include "widgets/icons/icons.h"

#include "kurum_dashboard_cards.h"
#include "modules/kurum/views/kurum_ui.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_dashboard_controller.h"
#include "widgets/drawer_host.h"
#include "widgets/empty_state.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/avatar_circle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <utility>

namespace {
using namespace KurumUi;

// Both the rail's resting width and the end value of its opening slide, so the two cannot drift
// apart.
constexpr int kRailWidth = 360;

// A fixed-size button with an icon and no text. The tip doubles as the accessible name, since a
// screen reader would otherwise have nothing to read out. The `:checked` style shows only on the
// rail toggle, the one button made checkable.
QToolButton *iconButton(const IconGlyph &icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(Icons::icon(icon, green()));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(38, 38);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { background: white; border: 1px solid #E3E8E1; border-radius: 12px; }"
        " QToolButton:hover { background: #EEF4EE; } QToolButton:checked { background: "
        "#DDEDE6; border-color: #00695C; }"));
    return button;
}

// Adds the cards in the order given and skips null ones, so a card function may return null to
// leave its place out without a gap in the column.
void addAll(QVBoxLayout *column, std::initializer_list<QWidget *> cards)
{
    for (QWidget *card : cards) {
        if (card)
            column->addWidget(card);
    }
}
} // namespace

// Takes the dashboard controller from the container, or has one made by the factory, which runs
// `init()` before handing it over. The subscriptions come before the first `rebuild()`, which runs
// directly so that the page has content as soon as it exists.
KurumDashboardView::KurumDashboardView(QWidget *parent)
    : QWidget(parent)
    , m_auth(KurumAuthController::bul())
    , m_controller(Di::instance().findOrPut<KurumDashboardController>([] {
        auto c = makeController<KurumDashboardController>();
        c->init();
        return c;
    }))
{
    setObjectName(QStringLiteral("dashboard"));
    fillBackground(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Several values often change together, for example loading ends and a summary arrives. The
    // first change sets the flag and queues one rebuild; the others return at once. With three
    // changes in one turn of the event loop the page is built once, not three times.
    const auto later = [this] {
        if (m_rebuildQueued)
            return;
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the build, so that a change raised while building queues another
            // rebuild instead of being lost.
            m_rebuildQueued = false;
            rebuild();
        });
    };
    // These are the values the content is made from. A new value read by `rebuild()` or its
    // helpers needs its own subscription here, or the page goes on showing the old one.
    m_controller->dashboard.subscribe(this, later);
    m_controller->isLoading.subscribe(this, later);
    m_controller->hata.subscribe(this, later);
    m_auth->currentKurum.subscribe(this, later);
    auto *refreshKey = new QShortcut(QKeySequence::Refresh, this);
    // The key works only while the focus is in this page or one of its children, so it does not
    // fire for another page of the same window.
    refreshKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshKey, &QShortcut::activated, this, &KurumDashboardView::refresh);
    rebuild();
}

// Starts the fetch and returns without waiting. The result reaches the page through the subscribed
// values, so nothing is rebuilt here.
void KurumDashboardView::refresh()
{
    Guarded::start(m_controller->loadDashboard(true));
}

// Opens or closes the rail; asking for the present state does nothing. The state changes at once,
// so `isRailOpen()` already gives the new answer while the widgets still show the old one. Only
// opening asks for the slide; a closed rail is simply not built.
void KurumDashboardView::setRailOpen(bool open)
{
    if (open == m_railOpen)
        return;
    m_railOpen = open;
    m_animateRail = open;
    // The toggle that asked for it is part of what is built again.
    QTimer::singleShot(0, this, &KurumDashboardView::rebuild);
}

// A new parent or a first show can change the window width and the drawers found around the page
// without any resize of the page itself, so both events check the shape too.
bool KurumDashboardView::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        rebuildOnNewShape();
    return QWidget::event(event);
}

void KurumDashboardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuildOnNewShape();
}

// Packs all that the layout depends on into one number for a cheap comparison. The column class
// gives 0, 1 or 2, a drawer at the end adds 4 and one at the start adds 8, so no two combinations
// share a value. A tablet with both drawers gives 1 + 4 + 8 = 13, a desktop with none gives 2. The
// initial `m_shape` of -1 matches no result.
int KurumDashboardView::layoutShape() const
{
    const int width = AppBreakpoints::windowWidth(this);
    const int columns = width > 0 && AppBreakpoints::isDesktop(width) ? 2
                        : width >= AppBreakpoints::kTablet            ? 1
                                                                      : 0;
    const QWidget *home = DrawerHost::around(this);
    const bool bell = DrawerHost::has(home, DrawerHost::Side::end);
    const bool menu = DrawerHost::has(home, DrawerHost::Side::start);
    return columns + (bell ? 4 : 0) + (menu ? 8 : 0);
}

// Resizing within one shape leaves the widgets alone. `rebuild()` itself stores the new shape, so
// the check and the build stay in step.
void KurumDashboardView::rebuildOnNewShape()
{
    if (layoutShape() != m_shape)
        rebuild();
}

// Creates the bar without a parent; the page's column adopts it when it is added. `withAvatar`
// means the one-column layout: it brings the drawer buttons and the avatar, while the desktop bar
// gets the rail toggle instead.
QWidget *KurumDashboardView::topBar(bool withAvatar)
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("dashboardTopBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // Narrow homes have no sidebar and no top bar: the sidebar's menu and
    // the notifications open in the home's drawers.
    const auto drawerButton = [this, bar, row, withAvatar](DrawerHost::Side side,
                                                           const IconGlyph &icon,
                                                           const QString &tip,
                                                           const QString &name) {
        // The button is left out when the home has no such drawer. That is why `layoutShape()`
        // counts the drawers: one that appears later changes the shape and brings its button in.
        if (!withAvatar || !DrawerHost::has(DrawerHost::around(this), side))
            return;
        QToolButton *button = iconButton(icon, tip, bar);
        button->setObjectName(name);
        // The host is looked up again at the click rather than remembered, since the page may have
        // been given another parent in between.
        connect(button, &QToolButton::clicked, this, [this, side] {
            DrawerHost::open(DrawerHost::around(this), side);
        });
        row->addWidget(button);
    };
    // Each call adds to the end of the row, so the order of the calls is the order on screen: the
    // menu before the titles, the bell after the refresh button.
    drawerButton(DrawerHost::Side::start,
                 Fa::bars,
                 QStringLiteral("Menü"),
                 QStringLiteral("dashboardMenu"));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(text(QStringLiteral("Dashboard"), 22, 800, ink(), bar));
    // May be empty while no institution is known. The greeting then stands without a name and the
    // avatar gets an empty URL.
    const auto &kurum = m_auth->currentKurum();
    QString hello = QStringLiteral("Hoş geldiniz");
    if (kurum)
        hello += QStringLiteral(", ") + kurum->kurumAdi;
    QLabel *welcome = text(hello, 13, 500, muted(), bar);
    welcome->setObjectName(QStringLiteral("dashboardWelcome"));
    // With the `Ignored` policy a long institution name does not widen the bar and push the
    // buttons out. The minimum of 60 px keeps the label from shrinking to nothing.
    welcome->setMinimumWidth(60);
    welcome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addWidget(welcome);
    row->addLayout(titles, 1);
    if (!withAvatar) {
        QToolButton *toggle = iconButton(MaterialIcon::viewSidebar,
                                         m_railOpen ? QStringLiteral("Widget'ları gizle")
                                                    : QStringLiteral("Widget'ları göster"),
                                         bar);
        toggle->setObjectName(QStringLiteral("railToggle"));
        toggle->setCheckable(true);
        toggle->setChecked(m_railOpen);
        // Reads `m_railOpen`, not the button's own tick. The rebuild that follows makes a new
        // button with the matching tick and tooltip.
        connect(toggle, &QToolButton::clicked, this, [this] { setRailOpen(!m_railOpen); });
        row->addWidget(toggle);
    }
    QToolButton *reload = iconButton(MaterialIcon::refresh, QStringLiteral("Yenile"), bar);
    reload->setObjectName(QStringLiteral("dashboardRefresh"));
    connect(reload, &QToolButton::clicked, this, &KurumDashboardView::refresh);
    row->addWidget(reload);
    drawerButton(DrawerHost::Side::end,
                 Fa::bell,
                 QStringLiteral("Bildirimler"),
                 QStringLiteral("dashboardNotifications"));
    if (withAvatar) {
        AvatarCircle::Style style;
        style.diameter = 38;
        style.fill = green();
        style.glyph = MaterialIcon::apartment;
        row->addWidget(new AvatarCircle(kurum ? kurum->fotoUrl : QString(), style, bar));
    }
    return bar;
}

// The rail's title with the institution's avatar, which the desktop top bar leaves out.
QWidget *KurumDashboardView::railHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(text(QStringLiteral("PANO"), 10, 800, muted(), header));
    titles->addWidget(text(QStringLiteral("Widget'lar"), 18, 800, ink(), header));
    row->addLayout(titles, 1);
    AvatarCircle::Style style;
    style.diameter = 38;
    style.fill = green();
    style.glyph = MaterialIcon::apartment;
    const auto &kurum = m_auth->currentKurum();
    row->addWidget(new AvatarCircle(kurum ? kurum->fotoUrl : QString(), style, header));
    return header;
}

// Replaces everything on the page. It deletes widgets immediately, so it must not be called
// straight from a signal of one of them; queue it as `setRailOpen()` and the subscriptions do.
void KurumDashboardView::rebuild()
{
    const int width = AppBreakpoints::windowWidth(this);
    m_desktop = width > 0 && AppBreakpoints::isDesktop(width);
    // Stored before the building starts, so a size event from here on is compared with the layout
    // being made and not with the one being dropped.
    m_shape = layoutShape();
    QScrollArea *oldMain
        = findChild<QScrollArea *>(QStringLiteral("dashboardMain"), Qt::FindDirectChildrenOnly);
    int keepScroll = oldMain ? oldMain->verticalScrollBar()->value() : 0;
    // Takes the main area, the cards and the old rail with it, as they are all its descendants. On
    // the first build the pointer is null and nothing happens.
    delete m_content;
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("dashboardContent"));
    layout()->addWidget(m_content);
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    const KurumDashboardController &c = *m_controller;
    // A plain pointer is enough here, because `m_auth` keeps the controller alive as long as the
    // view and its cards exist. The timer below uses the controller as its context, so a switch
    // still pending when it goes is dropped.
    KurumAuthController *auth = m_auth.get();
    // After the click that asked for it: the switch replaces this page.
    const KurumDashboardCards::Tab tab = [auth](int index) {
        QTimer::singleShot(0, auth, [auth, index] { auth->changeTab(index); });
    };

    QScrollArea *main = plainScrollArea(m_content);
    main->setObjectName(QStringLiteral("dashboardMain"));
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    const int margin = width < AppBreakpoints::kTablet ? 16 : 24;
    column->setContentsMargins(margin, margin, margin, margin);
    // All three conditions are needed. Once a summary is there, a failed refresh keeps the cards,
    // and during a retry the cards take the place of the old error.
    column->setSpacing(16);
    // A failed first fetch shows the failure, never zeros that look real.
    const bool failed = !c.dashboard() && !c.isLoading() && !c.hata().isEmpty();
    if (failed) {
        // The bar stays on the failure page as well, so the refresh button and, on narrow windows,
        // the drawers remain within reach.
        column->addWidget(topBar(!m_desktop));
        EmptyState *failure = EmptyState::failure(c.hata(), [this] { refresh(); }, page);
        failure->setObjectName(QStringLiteral("dashboardFailure"));
        column->addWidget(failure, 1);
    } else if (!m_desktop) {
        const int columns = width >= AppBreakpoints::kTablet ? 3 : 2;
        column->addWidget(topBar(true));
        // One column has to hold all ten cards. The desktop layout divides the same ten: five in
        // the main column and five in the rail, which are out of sight while the rail is closed. A
        // new card therefore needs a place in both layouts.
        addAll(column,
               {KurumDashboardCards::welcome(c, page),
                KurumDashboardCards::lastExam(c, tab, page),
                KurumDashboardCards::statistics(c, columns, page),
                KurumDashboardCards::absenceTrend(c, page),
                KurumDashboardCards::appointments(c, page),
                KurumDashboardCards::subjects(c, page),
                KurumDashboardCards::levels(tab, page),
                KurumDashboardCards::quickActions(tab, page),
                KurumDashboardCards::bestStudents(c, page),
                KurumDashboardCards::recentExams(c, tab, page)});
    } else {
        column->addWidget(topBar(false));
        addAll(column,
               {KurumDashboardCards::statistics(c, 6, page),
                KurumDashboardCards::absenceTrend(c, page),
                KurumDashboardCards::subjects(c, page),
                KurumDashboardCards::levels(tab, page),
                KurumDashboardCards::recentExams(c, tab, page)});
    }
    column->addStretch(1);
    // The scroll area takes ownership of the page, which had no parent until now.
    main->setWidget(page);
    row->addWidget(main, 1);
    main->verticalScrollBar()->setValue(keepScroll);

    // The old rail was deleted together with the content, so the pointer must not outlive it when
    // no new rail is made.
    m_rail = nullptr;
    // Reads the request and clears it in one step, even if no rail is built this time. A later
    // rebuild for new data then shows the rail at full width instead of sliding it in again.
    const bool animate = std::exchange(m_animateRail, false);
    if (m_desktop && m_railOpen && !failed) {
        m_rail = plainScrollArea(m_content);
        m_rail->setObjectName(QStringLiteral("dashboardRail"));
        auto *railPage = new QWidget;
        railPage->setObjectName(QStringLiteral("dashboardRailPage"));
        railPage->setAutoFillBackground(true);
        // The background is filled with the palette's `Window` colour, so changing that role alone
        // turns the rail white.
        QPalette palette = railPage->palette();
        palette.setColor(QPalette::Window, Qt::white);
        railPage->setPalette(palette);
        auto *rail = new QVBoxLayout(railPage);
        rail->setContentsMargins(18, 24, 18, 24);
        rail->setSpacing(14);
        rail->addWidget(railHeader());
        addAll(rail,
               {KurumDashboardCards::welcome(c, railPage),
                KurumDashboardCards::lastExam(c, tab, railPage),
                KurumDashboardCards::appointments(c, railPage),
                KurumDashboardCards::quickActions(tab, railPage),
                KurumDashboardCards::bestStudents(c, railPage)});
        rail->addStretch(1);
        m_rail->setWidget(railPage);
        m_rail->setFixedWidth(kRailWidth);
        row->addWidget(m_rail);
        const int ms = UiAnimations::duration(280);
        // Without a slide the rail keeps the full width set above. That happens when the duration
        // comes back as 0, on a rebuild not caused by opening, and while an earlier slide still
        // runs.
        if (ms > 0 && animate && !m_railAnimation) {
            // Owned by the view and not by the content, so it survives a rebuild in the middle of
            // the slide.
            m_railAnimation = new QVariantAnimation(this);
            m_railAnimation->setDuration(ms);
            m_railAnimation->setEasingCurve(QEasingCurve::InOutCubic);
            m_railAnimation->setStartValue(0);
            m_railAnimation->setEndValue(kRailWidth);
            // A rebuild during the slide deletes this rail. The guarded pointer then turns null
            // and the remaining steps do nothing, while the new rail already stands at 360 px.
            // Undisturbed, the eased value is 0.5 at half time, which makes the rail 180 px wide.
            QPointer<QScrollArea> target = m_rail;
            connect(m_railAnimation,
                    &QVariantAnimation::valueChanged,
                    this,
                    [target](const QVariant &v) {
                        if (target)
                            target->setFixedWidth(v.toInt());
                    });
            connect(m_railAnimation, &QVariantAnimation::finished, this, [this] {
                // Deleted later because the animation is still emitting this signal. Setting the
                // pointer to null lets the next opening slide again.
                m_railAnimation->deleteLater();
                m_railAnimation = nullptr;
            });
            m_railAnimation->start();
        }
    }
}
