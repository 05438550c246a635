/*
 * Builds a page frame in stages that the subclass must run in order. The constructor makes the
 * navigation bar, the scrolled column and the state stack; the subclass then adds its headings to
 * inner(), calls addStates() to close the column, and calls installShell() to put the body in the
 * shell. After that showTiles() and showFailure() only switch the current page of the stack, with
 * m_loading, which the subclass sets, deciding whether the spinner wins.
 */
#include "dudi_grid_page.h"

#include "core/navigation/app_navigator.h"
#include "dudi_grid.h"
#include "dudi_ui.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/empty_state.h"

#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

DudiGridPage::DudiGridPage(bool standalone, int bottomMargin, QWidget *parent)
    : QWidget(parent)
    , m_standalone(standalone)
    , m_bottomMargin(bottomMargin)
{
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *nav = new DudiTopNavBar(standalone, m_body);
    connect(nav, &DudiTopNavBar::backRequested, this, [] {
        if (AppNavigator *n = AppNavigator::active())
            n->back();
    });
    column->addWidget(nav);

    auto *content = new QWidget;
    m_inner = new QVBoxLayout(content);
    m_inner->setSpacing(0);
    column->addWidget(AtlasUi::scrollPage(content), 1);

    // Not yet in the column: addStates() inserts it, so that headings added by the subclass come
    // first.
    m_stateHost = new QWidget(content);
    m_stack = new QStackedLayout(m_stateHost);
    m_spinner = AtlasUi::spinner(m_stateHost);
    // The first widget added to a stacked layout becomes the current one, so the page starts on
    // the spinner.
    m_stack->addWidget(m_spinner);
}

bool DudiGridPage::yetkili(const QString &rol)
{
    // The comparison is exact and case-sensitive; any other word, including an empty one, gives no
    // editing rights.
    return rol == u"admin" || rol == u"kurum" || rol == u"ogretmen";
}

void DudiGridPage::addStates(QWidget *empty, DudiGrid *grid, int spacingAfter)
{
    m_empty = empty;
    m_grid = grid;
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_grid);
    m_inner->addWidget(m_stateHost);
    if (spacingAfter > 0)
        m_inner->addSpacing(spacingAfter);
    // The stretch takes up spare height, which keeps short content at the top.
    m_inner->addStretch();
}

QPushButton *
DudiGridPage::addButton(const QString &rol, const QString &label, std::function<void()> onClick)
{
    if (!yetkili(rol))
        return nullptr;
    QPushButton *fab = AtlasUi::filledButton(label, QColor::fromRgba(DudiUi::kRed), Fa::plus);
    fab->setObjectName(QStringLiteral("addButton"));
    connect(fab, &QPushButton::clicked, this, std::move(onClick));
    return fab;
}

void DudiGridPage::installShell(AppShell::Config config, std::function<void()> reload)
{
    auto *refresh = new AtlasSquareButton(Fa::rotateRight, 36, QStringLiteral("Yenile"));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    connect(refresh, &QPushButton::clicked, this, reload);
    auto *f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, reload);

    // The failure page needs the reload callback, so it exists only from here on; showFailure()
    // does nothing before that.
    m_failure = EmptyState::failure({}, reload, m_stateHost);
    m_stack->addWidget(m_failure);

    config.breadcrumb = {QStringLiteral("DUDI")};
    config.isRoute = m_standalone;
    config.body = m_body;
    config.actions = {refresh};
    AppShell::fill(this, config);
}

void DudiGridPage::showTiles(const QList<QWidget *> &tiles)
{
    // Returns before the grid takes ownership of the tiles, so callers must pass an empty list
    // while loading.
    if (m_loading) {
        m_stack->setCurrentWidget(m_spinner);
        return;
    }
    m_grid->setTiles(tiles);
    m_stack->setCurrentWidget(tiles.isEmpty() ? m_empty : static_cast<QWidget *>(m_grid));
}

void DudiGridPage::showFailure(const QString &message)
{
    if (!m_failure)
        return;
    m_failure->setMessage(message);
    m_stack->setCurrentWidget(m_failure);
}

void DudiGridPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = DudiUi::sideMargin(width());
    // The side margins depend on the page width, so they are set again on each resize.
    m_inner->setContentsMargins(side, 28, side, m_bottomMargin);
}
