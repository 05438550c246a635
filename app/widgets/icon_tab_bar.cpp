/*
 * Narrows the area in which each tab's label and right-hand button are placed, while the tab's
 * shape keeps its full width. labelRect computes that area, and both painting and button placement
 * use it, which keeps them aligned. Buttons are placed again after a resize, a show, a tab layout
 * change or a change of current tab.
 */
#include "icon_tab_bar.h"

#include <QPaintEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

IconTabBar::IconTabBar(QWidget *parent)
    : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, &IconTabBar::placeButtons);
}

QRect IconTabBar::labelRect(int index) const
{
    const QRect tab = tabRect(index);
    const int natural = tabSizeHint(index).width();
    // A tab with no spare width uses its whole rectangle. Otherwise the spare is halved: a 200 px
    // tab needing 120 starts its label 40 px in.
    if (natural >= tab.width())
        return tab;
    return QRect(tab.left() + (tab.width() - natural) / 2, tab.top(), natural, tab.height());
}

void IconTabBar::paintEvent(QPaintEvent *event)
{
    QStylePainter p(this);
    const auto draw = [&](int i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        if (!opt.rect.intersects(event->rect()))
            return;
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        // The shape was drawn with the full tab rectangle; from here the option describes the
        // label area.
        opt.rect = labelRect(i);
        p.drawControl(QStyle::CE_TabBarTabLabel, opt);
    };
    // The chosen tab last, over its neighbours, as the bar itself draws it.
    for (int i = 0; i < count(); ++i) {
        if (i != currentIndex())
            draw(i);
    }
    // The current index is -1 when no tab is chosen.
    if (currentIndex() >= 0)
        draw(currentIndex());
}

void IconTabBar::resizeEvent(QResizeEvent *event)
{
    // The base class runs first, so placeButtons works with the new tab rectangles.
    QTabBar::resizeEvent(event);
    placeButtons();
}

void IconTabBar::showEvent(QShowEvent *event)
{
    QTabBar::showEvent(event);
    placeButtons();
}

void IconTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    placeButtons();
}

void IconTabBar::placeButtons()
{
    for (int i = 0; i < count(); ++i) {
        QWidget *button = tabButton(i, QTabBar::RightSide);
        if (!button)
            continue;
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        opt.rect = labelRect(i);
        // Given the narrowed rectangle, the style puts the button at the end of the label area
        // instead of the end of the tab.
        const QRect at = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &opt, this);
        // Skipping an unchanged geometry avoids needless moves, as this runs after several events.
        if (at.isValid() && button->geometry() != at)
            button->setGeometry(at);
    }
}
