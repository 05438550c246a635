#pragma once

class QScrollArea;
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
