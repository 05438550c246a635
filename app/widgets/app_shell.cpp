#include "app_shell.h"

#include "app_gradient_app_bar.h"
#include "core/logging/nv_logger.h"
#include "theme/app_theme.h"
#include "widgets/drawer_host.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/shell_navigator_scope.h"

#include "role_color_scheme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

// The page's actions on a small plate of the app bar's gradient, so the
// white icons made for the bar read the same in light and dark mode.
class AppShell::ActionPlate : public QWidget
{
public:
    ActionPlate(UserRole role, QWidget *parent)
        : QWidget(parent)
        , m_role(role)
    {
        setObjectName(QStringLiteral("appShellActionPlate"));
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(6, 4, 6, 4);
        box->setSpacing(0);
    }

    void hold(QWidget *actions)
    {
        actions->setParent(this);
        layout()->addWidget(actions);
        actions->show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(RoleColorScheme::of(m_role).headerBrush());
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }

private:
    UserRole m_role;
};

AppShell *AppShell::fill(QWidget *page, Config config)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *shell = new AppShell(std::move(config), page);
    layout->addWidget(shell);
    return shell;
}

AppShell::AppShell(Config config, QWidget *parent)
    : QWidget(parent)
    , m_title(config.title)
    , m_breadcrumb(config.breadcrumb)
    , m_role(config.role)
    , m_isRoute(config.isRoute)
    , m_body(config.body)
    , m_bottom(config.bottom)
    , m_fab(config.floatingActionButton)
    , m_bottomOnBand(config.bottomOnBand)
{
    setObjectName(QStringLiteral("appShell"));
    // It fills its whole area (the page colour is opaque in both modes): what
    // stands under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    NvLogger::tag(QStringLiteral("AppShell"))
        .debug(QStringLiteral("Sayfa açıldı"),
               Json{{"sayfa", m_title.toStdString()},
                    {"rol", userRoleName(m_role).toStdString()},
                    {"route", m_isRoute}});

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    if (!m_body)
        m_body = new QWidget(this);
    m_body->setParent(this);
    m_column->addWidget(m_body, 1);
    // Actions and bottom part wait, hidden, until the frame knows where it
    // stands: in the app bar or above the body.
    if (!config.actions.isEmpty()) {
        m_actions = new QWidget(this);
        // Its tool buttons' look is in the application's sheet, under this name.
        m_actions->setObjectName(QStringLiteral("appShellActions"));
        auto *box = new QHBoxLayout(m_actions);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        for (QWidget *action : std::as_const(config.actions))
            box->addWidget(action);
        m_actions->hide();
    }
    if (m_bottom) {
        m_bottom->setParent(this);
        m_bottom->hide();
    }
    if (m_fab)
        m_fab->setParent(this);

    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

AppGradientAppBar *AppShell::appBar() const
{
    ensureFrame();
    return m_inShell ? nullptr : m_appBar;
}

QWidget *AppShell::actionRow() const
{
    ensureFrame();
    return m_inShell ? m_actionRow : nullptr;
}

bool AppShell::isInShell() const
{
    ensureFrame();
    return m_inShell;
}

bool AppShell::isDesktopLayout() const
{
    return AppBreakpoints::isDesktop(width());
}

bool AppShell::event(QEvent *event)
{
    // Pages are built before a home takes them in: decide on the first
    // polish, and look again whenever the frame is shown.
    if ((event->type() == QEvent::Polish && !m_frameKnown) || event->type() == QEvent::Show)
        updateFrame();
    return QWidget::event(event);
}

bool AppShell::standsInHome() const
{
    if (!m_isRoute)
        return false;
    if (ShellNavigatorScope::maybeOf(this))
        return true;
    const DrawerHost *home = DrawerHost::of(this);
    return home && home->headsPage(this);
}

void AppShell::ensureFrame() const
{
    if (!m_frameKnown)
        const_cast<AppShell *>(this)->updateFrame();
}

void AppShell::updateFrame()
{
    const bool inHome = standsInHome();
    if (m_frameKnown && inHome == m_inShell)
        return;
    m_frameKnown = true;
    m_inShell = inHome;
    const auto aboveBody = [this](QWidget *w) {
        m_column->insertWidget(m_body ? m_column->indexOf(m_body) : m_column->count(), w);
        w->show();
    };
    if (inHome) {
        // Bare page: the actions in a row of their own, right-aligned, and
        // the bottom part right above the body.
        if (m_appBar) {
            m_appBar->hide();
            m_appBar->setActions(nullptr);
            m_appBar->setBottom(nullptr);
        }
        if (m_actions) {
            if (!m_actionRow) {
                m_actionRow = new QWidget(this);
                m_actionRow->setObjectName(QStringLiteral("appShellActionRow"));
                auto *row = new QHBoxLayout(m_actionRow);
                row->setContentsMargins(12, 8, 12, 4);
                row->addStretch(1);
                m_plate = new ActionPlate(m_role, m_actionRow);
                row->addWidget(m_plate);
            }
            m_plate->hold(m_actions);
            aboveBody(m_actionRow);
        }
        if (m_bottom) {
            m_bottom->setParent(this);
            aboveBody(m_bottom);
        }
    } else {
        if (m_actionRow) {
            m_column->removeWidget(m_actionRow);
            m_actionRow->hide();
        }
        if (m_bottom)
            m_column->removeWidget(m_bottom);
        if (!m_appBar) {
            m_appBar = new AppGradientAppBar(
                {m_title, m_role, m_isRoute, this, m_breadcrumb, {}, nullptr}, this);
            m_column->insertWidget(0, m_appBar);
        }
        m_appBar->setActions(m_actions);
        m_appBar->setBottom(m_bottom);
        m_appBar->show();
        m_appBar->raise();
        m_appBar->refreshDrawerButtons();
    }
    // Shown already: the new parts stand in place before the next paint.
    if (isVisible())
        m_column->activate();
    placeFloatingButton();
}

void AppShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFloatingButton();
}

void AppShell::placeFloatingButton()
{
    if (!m_fab)
        return;
    const QSize size = m_fab->sizeHint().expandedTo(m_fab->minimumSize());
    m_fab->setGeometry(
        width() - size.width() - 16, height() - size.height() - 16, size.width(), size.height());
    // A button its page hid (a mode without it) stays hidden.
    if (!(m_fab->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_fab->isHidden()))
        m_fab->show();
    m_fab->raise();
}

void AppShell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppTheme::colors().background);
    // A bottom part standing bare keeps the band of role colours it was
    // made for (white tab texts, as on the app bar), unless it has its own.
    if (m_bottomOnBand && m_inShell && m_bottom && m_bottom->parentWidget() == this && m_bottom->isVisible())
        p.fillRect(m_bottom->geometry(), RoleColorScheme::of(m_role).headerBrush());
}
