#include "bottom_sheet.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

BottomSheet::BottomSheet(QWidget *window, int maxWidth, int backdropAlpha)
    : QWidget(window)
    , m_panel(new QWidget(this))
    , m_maxWidth(maxWidth)
    , m_backdropAlpha(backdropAlpha)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setAttribute(Qt::WA_StyledBackground);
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
    const int height = panelHeight(width, window->height());
    m_panel->setGeometry((window->width() - width) / 2, window->height() - height, width, height);
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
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
