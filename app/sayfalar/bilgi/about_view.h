#pragma once

#include <QWidget>

// "/about": what the platform is, its mission, vision, values and figures.
class AboutView : public QWidget
{
    Q_OBJECT
public:
    explicit AboutView(QWidget *parent = nullptr);

    // Fixed width of a value card per width class; 0 = the full width.
    static int valueCardWidth(bool desktop, bool tablet);
};
