#pragma once

#include <QWidget>

// Stands in for a route the table lacks, so a navigation to it never
// leaves the window empty.
class RouteNotFoundPage : public QWidget
{
    Q_OBJECT
public:
    explicit RouteNotFoundPage(const QString &route, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
