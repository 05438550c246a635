#pragma once

#include <Qt>

class QAbstractScrollArea;
class QScrollArea;
class QScrollBar;
class QWidget;

// A vertical scroll area without a frame or a background of its own: the
// widget it scrolls shows what lies under it.
QScrollArea *plainScrollArea(QWidget *parent = nullptr);
// The same, scrolling `content` (resized to the area's width).
QScrollArea *plainScrollArea(QWidget *content, QWidget *parent);
// A row `height` px high that scrolls `content` sideways, with the theme's
// thin bar shown only when the row is wider than the area; made in `parent`
// (styled once, not again when put in place).
QScrollArea *sidewaysScrollArea(QWidget *content, int height, QWidget *parent = nullptr);
// Gives `area` a new bar of `orientation`, styled at once: the rules of the
// application's sheet that name what the area was given after it was made
// (its name, a mark) style it, where they missed the bar it was made with.
QScrollBar *restyledScrollBar(QAbstractScrollArea *area, Qt::Orientation orientation);
