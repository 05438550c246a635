#include "plain_scroll_area.h"

#include <QScrollArea>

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
