#include "app_shell.h"

#include "app_gradient_app_bar.h"
#include "core/logging/nv_logger.h"
#include "theme/app_theme.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/shell_navigator_scope.h"

#include "role_color_scheme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The page's actions on a small plate of the app bar's gradient, so the
// white icons made for the bar read the same in light and dark mode.
class ActionPlate : public QWidget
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

    QWidget *release()
    {
        QLayoutItem *item = layout()->count() ? layout()->takeAt(0) : nullptr;
        QWidget *actions = item ? item->widget() : nullptr;
        delete item;
        return actions;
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
} // namespace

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
    , m_role(config.role)
    , m_isRoute(config.isRoute)
    , m_body(config.body)
    , m_bottom(config.bottom)
    , m_fab(config.floatingActionButton)
{
    setObjectName(QStringLiteral("appShell"));
    NvLogger::tag(QStringLiteral("AppShell"))
        .debug(QStringLiteral("Sayfa açıldı"),
               Json{{"sayfa", m_title.toStdString()},
                    {"rol", userRoleName(m_role).toStdString()},
                    {"route", m_isRoute}});

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    m_appBar = new AppGradientAppBar(
        {m_title, m_role, m_isRoute, this, config.breadcrumb, config.actions, config.bottom}, this);
    m_column->addWidget(m_appBar);
    if (!m_body)
        m_body = new QWidget(this);
    m_body->setParent(this);
    m_column->addWidget(m_body, 1);
    if (m_fab)
        m_fab->setParent(this);

    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
    updateFrame();
}

AppGradientAppBar *AppShell::appBar() const
{
    return m_inShell ? nullptr : m_appBar;
}

QWidget *AppShell::actionRow() const
{
    return m_inShell ? m_actionRow : nullptr;
}

bool AppShell::isDesktopLayout() const
{
    return AppBreakpoints::isDesktop(width());
}

bool AppShell::event(QEvent *event)
{
    // A shell navigator takes its pages in after building them: look again
    // whenever the frame moves or is shown.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        updateFrame();
    return QWidget::event(event);
}

void AppShell::updateFrame()
{
    const bool inShell = m_isRoute && ShellNavigatorScope::maybeOf(this) != nullptr;
    if (m_frameKnown && inShell == m_inShell)
        return;
    m_frameKnown = true;
    m_inShell = inShell;
    if (inShell) {
        // Bare page: the actions in a row of their own, right-aligned, and
        // the bottom part right above the body.
        m_appBar->hide();
        if (QWidget *actions = m_appBar->takeActions()) {
            if (!m_actionRow) {
                m_actionRow = new QWidget(this);
                m_actionRow->setObjectName(QStringLiteral("appShellActionRow"));
                auto *row = new QHBoxLayout(m_actionRow);
                row->setContentsMargins(12, 8, 12, 4);
                row->addStretch(1);
                row->addWidget(new ActionPlate(m_role, m_actionRow));
            }
            m_actionRow->findChild<ActionPlate *>()->hold(actions);
            m_column->insertWidget(1, m_actionRow);
            m_actionRow->show();
        }
        if (QWidget *bottom = m_appBar->takeBottom()) {
            bottom->setParent(this);
            m_column->insertWidget(m_actionRow && m_actionRow->isVisibleTo(this) ? 2 : 1, bottom);
            bottom->show();
        }
    } else {
        if (m_actionRow && m_actionRow->isVisibleTo(this)) {
            m_column->removeWidget(m_actionRow);
            m_actionRow->hide();
            m_appBar->restoreActions(m_actionRow->findChild<ActionPlate *>()->release());
        }
        if (m_bottom && m_bottom->parentWidget() == this) {
            m_column->removeWidget(m_bottom);
            m_appBar->restoreBottom(m_bottom);
        }
        m_appBar->show();
        m_appBar->raise();
        m_appBar->refreshDrawerButtons();
    }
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
    m_fab->show();
    m_fab->raise();
}

void AppShell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppTheme::colors().background);
    // A bottom part standing bare keeps the band of role colours it was
    // made for (white tab texts, as on the app bar).
    if (m_inShell && m_bottom && m_bottom->parentWidget() == this && m_bottom->isVisible())
        p.fillRect(m_bottom->geometry(), RoleColorScheme::of(m_role).headerBrush());
}
