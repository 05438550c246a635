#pragma once

#include <QWidget>

class WebDrawer;
class WebNavBar;
class QBoxLayout;

// The role chooser: one card per role, each pushing that role's login route.
class WebsiteGirisRolView : public QWidget
{
public:
    explicit WebsiteGirisRolView(QWidget *parent = nullptr);

    WebDrawer *drawer() const { return m_drawer; }
    WebNavBar *navBar() const { return m_navBar; }
    bool panelsSideBySide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyWidth();
    WebNavBar *m_navBar;
    WebDrawer *m_drawer;
    QBoxLayout *m_panels = nullptr;
    class GradientTitle *m_heading = nullptr;
};
