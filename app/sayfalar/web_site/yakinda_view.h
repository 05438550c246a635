#pragma once

#include <QWidget>

// Stands in for a page the program does not have yet: says so plainly and
// leads back.
class YakindaView : public QWidget
{
public:
    explicit YakindaView(const QString &route, QWidget *parent = nullptr);
};
