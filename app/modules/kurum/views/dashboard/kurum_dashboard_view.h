#pragma once

#include <QWidget>

#include <memory>

class KurumAuthController;
class KurumDashboardController;
class QScrollArea;
class QVariantAnimation;

// The first page of the institution home: the dashboard's cards in one
// column on narrow windows, or a main column and a right rail of widgets
// (closed at first) from 1024 px. The refresh button fetches the summary
// again; the buttons switch the home to other pages.
class KurumDashboardView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumDashboardView(QWidget *parent = nullptr);

    bool isDesktopLayout() const { return m_desktop; }
    bool isRailOpen() const { return m_railOpen; }
    void setRailOpen(bool open);
    void refresh();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // What the build depends on: desktop, tablet or mobile columns, and
    // whether the home has a notification drawer for the top bar's bell.
    int layoutShape() const;
    void rebuildOnNewShape();
    void rebuild();
    QWidget *topBar(bool withAvatar);
    QWidget *railHeader();

    std::shared_ptr<KurumAuthController> m_auth;
    std::shared_ptr<KurumDashboardController> m_controller;
    QWidget *m_content = nullptr;
    QScrollArea *m_rail = nullptr;
    QVariantAnimation *m_railAnimation = nullptr;
    bool m_desktop = false;
    int m_shape = -1;
    bool m_railOpen = false;
    bool m_animateRail = false;
    bool m_rebuildQueued = false;
};
