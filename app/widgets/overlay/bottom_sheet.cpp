/*
 * Covers a window with a dimmed child widget and keeps a panel at its bottom edge. open() watches
 * the window for resizes, places the panel and shows the sheet; the show and hide events then
 * switch one Esc shortcut shared by the window's sheets. Esc, a press beside the panel or a caller
 * ends in close(), which hides now and deletes later. A drag changes only the height share, and
 * place() turns that share into geometry.
 */
#include "bottom_sheet.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {
// The shortcut the sheets of a window share.
constexpr char kSheetEscape[] = "bottomSheetEscape";
} // namespace

BottomSheet::BottomSheet(QWidget *window, int maxWidth, int backdropAlpha)
    : QWidget(window)
    , m_panel(new QWidget(this))
    , m_maxWidth(maxWidth)
    , m_backdropAlpha(backdropAlpha)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // Without this a plain QWidget ignores a background given by a style sheet.
    m_panel->setAttribute(Qt::WA_StyledBackground);
}

BottomSheet::~BottomSheet()
{
    // A sheet deleted while still shown gets no hideEvent() of this class, so the shortcut is
    // brought up to date here as well.
    syncEscape(parentWidget(), this, false);
}

void BottomSheet::syncEscape(QWidget *window, const BottomSheet *changed, bool shown)
{
    if (!window)
        return;
    const QObjectList &children = window->children();
    // `changed` is left out of the search and `shown` speaks for it. With A and B open, hiding B
    // still finds A and Esc stays on; hiding A then turns it off, leaving Esc to the rest of the
    // window.
    const bool anyShown = shown || std::any_of(children.cbegin(), children.cend(), [changed](QObject *child) {
                              auto *sheet = qobject_cast<BottomSheet *>(child);
                              return sheet && sheet != changed && sheet->isVisible();
                          });
    auto *escape = window->findChild<QShortcut *>(QLatin1String(kSheetEscape), Qt::FindDirectChildrenOnly);
    // Made when a sheet shows; never while the window takes its children down.
    if (!escape && shown) {
        // Esc reaches the sheets wherever the focus went in the window.
        escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        escape->setObjectName(QLatin1String(kSheetEscape));
        escape->setContext(Qt::WindowShortcut);
        const auto closeTopmost = [window] {
            if (BottomSheet *top = topmostIn(window))
                top->close();
        };
        connect(escape, &QShortcut::activated, window, closeTopmost);
        // Qt emits this signal instead of activated when another enabled shortcut claims Esc too.
        connect(escape, &QShortcut::activatedAmbiguously, window, closeTopmost);
    }
    if (escape)
        escape->setEnabled(anyShown);
}

BottomSheet *BottomSheet::topmostIn(QWidget *window)
{
    if (!window)
        return nullptr;
    const QObjectList &children = window->children();
    // Children are listed from the bottom of the stack to the top, and raise() moves a widget to
    // the end, so the search runs backwards.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *sheet = qobject_cast<BottomSheet *>(*it);
        if (sheet && sheet->isVisible())
            return sheet;
    }
    return nullptr;
}

void BottomSheet::setDraggable(double opening, double least, double most, int handle)
{
    // The order matters: each clamp uses the limit set before it, and std::clamp needs low <=
    // high. The floor of 0.05 keeps m_most above 0, which is what isDraggable() tests. With
    // `least` 0.3 and `most` 0.2, both become 0.3 and the height is fixed.
    m_least = std::clamp(least, 0.05, 1.0);
    m_most = std::clamp(most, m_least, 1.0);
    m_share = std::clamp(opening, m_least, m_most);
    m_handle = std::max(handle, 1);
    m_panel->installEventFilter(this);
    if (isVisible())
        place();
}

void BottomSheet::open()
{
    // The sheet must have a parent window by now; the pointer is used unchecked.
    parentWidget()->installEventFilter(this);
    place();
    show();
    raise();
    setFocus();
}

void BottomSheet::close()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    deleteLater();
}

void BottomSheet::place()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    setGeometry(window->rect());
    // In a 1000x800 window with m_maxWidth 600 and a share of 0.5, the panel is 600x400 at x 200,
    // y 400.
    const int width = std::min(window->width(), m_maxWidth);
    const int height = isDraggable() ? int(std::lround(m_share * window->height()))
                                     : panelHeight(width, window->height());
    m_panel->setGeometry((window->width() - width) / 2, window->height() - height, width, height);
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    const QEvent::Type type = event->type();
    const bool fare = type == QEvent::MouseButtonPress || type == QEvent::MouseMove
                      || type == QEvent::MouseButtonRelease;
    if (fare && watched == m_panel && isDraggable() && parentWidget()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            // Presses below the handle strip are passed on, so the panel's content still gets
            // them.
            if (mouse->button() == Qt::LeftButton && mouse->position().y() < m_handle) {
                m_dragFrom = int(mouse->globalPosition().y());
                m_dragShare = m_share;
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (m_dragFrom >= 0) {
                // Global positions, because the panel moves under the pointer during the drag.
                // From 600 up to 520 in a window 800 high adds 0.1 to the share the drag began
                // with.
                const double moved = double(m_dragFrom - mouse->globalPosition().y()) / parentWidget()->height();
                m_share = std::clamp(m_dragShare + moved, m_least, m_most);
                place();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_dragFrom >= 0) {
                m_dragFrom = -1;
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BottomSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BottomSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncEscape(parentWidget(), this, true);
}

void BottomSheet::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    syncEscape(parentWidget(), this, false);
}

void BottomSheet::mousePressEvent(QMouseEvent *event)
{
    // Presses the panel leaves unhandled travel up to the sheet as well, so the position decides
    // whether the backdrop was hit.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}

void BottomSheet::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, m_backdropAlpha));
}
