#pragma once

class QScrollArea;
class QWidget;

// A vertical scroll area without a frame or a background of its own: the
// widget it scrolls shows what lies under it.
QScrollArea *plainScrollArea(QWidget *parent = nullptr);
// The same, scrolling `content` (resized to the area's width).
QScrollArea *plainScrollArea(QWidget *content, QWidget *parent);
