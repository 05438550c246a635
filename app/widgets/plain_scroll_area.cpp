#include "plain_scroll_area.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

QScrollArea *plainScrollArea(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    return scroll;
}

QScrollArea *plainScrollArea(QWidget *content, QWidget *parent)
{
    QScrollArea *scroll = plainScrollArea(parent);
    scroll->setWidget(content);
    return scroll;
}

QScrollBar *restyledScrollBar(QAbstractScrollArea *area, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    QScrollBar *old = horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    // Made in the old one's holder: no move to another parent.
    auto *bar = new QScrollBar(orientation, old->parentWidget());
    if (horizontal)
        area->setHorizontalScrollBar(bar);
    else
        area->setVerticalScrollBar(bar);
    // Styled now, before the area is laid out, not when it shows.
    bar->ensurePolished();
    return bar;
}

QScrollArea *sidewaysScrollArea(QWidget *content, int height, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    // The thin bar is the application sheet's: no sheet of its own to parse
    // and match for every row. The area's own bar was styled while it was
    // made, before the mark: styled again, it takes the mark's rules.
    scroll->setProperty("sideways", true);
    QScrollBar *bar = scroll->horizontalScrollBar();
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(height);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}
