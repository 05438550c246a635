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
