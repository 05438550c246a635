#include "bottom_sheet.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

BottomSheet::BottomSheet(QWidget *window, int maxWidth, int backdropAlpha)
    : QWidget(window)
    , m_panel(new QWidget(this))
    , m_maxWidth(maxWidth)
    , m_backdropAlpha(backdropAlpha)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setAttribute(Qt::WA_StyledBackground);
    // Esc reaches the sheet wherever the focus went in its window; of sheets
    // stacked there, whichever takes the key closes the topmost.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    const auto closeTopmost = [this] {
        if (BottomSheet *top = topmostIn(parentWidget()))
            top->close();
    };
    connect(escape, &QShortcut::activated, this, closeTopmost);
    connect(escape, &QShortcut::activatedAmbiguously, this, closeTopmost);
}

BottomSheet *BottomSheet::topmostIn(QWidget *window)
{
    if (!window)
        return nullptr;
    const QObjectList &children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *sheet = qobject_cast<BottomSheet *>(*it);
        if (sheet && sheet->isVisible())
            return sheet;
    }
    return nullptr;
}

void BottomSheet::setDraggable(double opening, double least, double most, int handle)
{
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
            if (mouse->button() == Qt::LeftButton && mouse->position().y() < m_handle) {
                m_dragFrom = int(mouse->globalPosition().y());
                m_dragShare = m_share;
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (m_dragFrom >= 0) {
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

void BottomSheet::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}

void BottomSheet::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, m_backdropAlpha));
}
