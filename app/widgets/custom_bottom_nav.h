#pragma once

#include "core/user_role.h"

#include <QWidget>

struct RoleNavConfig;

// The bottom navigation of the role homes on narrow windows: five slots on a
// translucent bar, the selection mark above it and a raised round centre
// button (slot 2) that rises 20 px above the bar.
class CustomBottomNav : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 90;
    static constexpr int kBarHeight = 70;
    static constexpr int kCentreDiameter = 62;
    static constexpr int kCentreIndex = 2;

    explicit CustomBottomNav(UserRole role, int currentIndex = 0, QWidget *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    // Clamped to 0..4.
    void setCurrentIndex(int index);
    // No entry highlighted: a page the bar has no entry for.
    void clearCurrent();
    const RoleNavConfig &config() const;

    QString slotLabel(int index) const;
    bool isHighlighted(int index) const { return index == m_currentIndex; }
    // The slot under the selection mark; -1 when the centre is current.
    int markedIndex() const;
    // The slot a press at `pos` reaches; -1 for the open area above the bar.
    int slotAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRectF slotRect(int index) const;
    QRectF centreRect() const;

    UserRole m_role;
    int m_currentIndex = 0;
    int m_pressed = -1;
};
