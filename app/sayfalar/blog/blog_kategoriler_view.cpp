#include "blog_kategoriler_view.h"

#include "blog_kategoriler_state.h"
#include "blog_narrow_layout.h"
#include "blog_wide_layout.h"
#include "theme/app_theme.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

BlogKategorilerView::BlogKategorilerView(QWidget *parent)
    : QWidget(parent)
    , m_state(new BlogKategorilerState(this))
{
    setObjectName(QStringLiteral("blogKategorilerView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *refresh = new QShortcut(QKeySequence::Refresh, this);
    connect(refresh, &QShortcut::activated, this, [this] { m_state->yukle(); });
    // The layout is chosen once the page has its width (first resize or show);
    // the requests go out once the first frame is painted, or shortly after
    // the page is shown when no frame comes.
}

BlogNarrowLayout *BlogKategorilerView::narrowLayout() const
{
    return qobject_cast<BlogNarrowLayout *>(m_layout.data());
}

BlogWideLayout *BlogKategorilerView::wideLayout() const
{
    return qobject_cast<BlogWideLayout *>(m_layout.data());
}

void BlogKategorilerView::chooseLayout()
{
    const int window = AppBreakpoints::windowWidth(this);
    const bool wide = (window > 0 ? window : width()) > kWideAbove;
    if (m_layout && wide == m_wide)
        return;
    m_wide = wide;
    delete m_layout;
    m_layout = wide ? static_cast<QWidget *>(new BlogWideLayout(m_state, this))
                    : static_cast<QWidget *>(new BlogNarrowLayout(m_state, this));
    this->layout()->addWidget(m_layout);
    // Shown now, with the page, rather than on the layout's queued show:
    // that one would come after the first frame and paint the page again.
    if (isVisible())
        m_layout->show();
}

void BlogKategorilerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible() || m_layout)
        chooseLayout();
}

void BlogKategorilerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    chooseLayout();
    // Also when no frame comes (a minimised window paints nothing).
    requestSoon(kRequestAfterShowMs);
}

void BlogKategorilerView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AppTheme::backgroundColor());
    if (!m_requested)
        requestSoon(0);
}

void BlogKategorilerView::requestSoon(int ms)
{
    QTimer::singleShot(ms, this, [this] {
        if (!std::exchange(m_requested, true))
            m_state->yukle();
    });
}
