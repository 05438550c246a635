#pragma once

#include "theme/box_decoration.h"

#include <QColor>
#include <QMargins>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

// A card that grows slightly (or rises by `hoverLift` px) and deepens its
// shadow while the mouse is over it (200 ms, ease-out cubic).
class HoverCard : public QWidget
{
    Q_OBJECT
public:
    struct Border
    {
        QColor color;
        double width = 1;
    };
    struct Config
    {
        std::function<void()> onTap;
        double borderRadius = 16;
        std::optional<QColor> color; // absent: the palette's card colour
        double elevation = 2;
        double hoverElevation = 8;
        double hoverScale = 1.02;
        double hoverLift = 0;
        QMargins margin;
        QMargins padding;
        std::optional<Border> border;
        std::optional<Border> hoverBorder;
    };

    HoverCard(QWidget *child, Config config, QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    // 0 resting .. 1 fully hovered, as the animation stands.
    double hoverProgress() const { return m_progress; }
    std::optional<Border> currentBorder() const;
    double currentScale() const;
    double currentLift() const { return m_config.hoverLift * m_progress; }
    void setAnimationDuration(int ms) { m_animation.setDuration(ms); }

    // The card's box at a hover progress (0 resting .. 1 hovered): delegates
    // that paint cards themselves draw the same one.
    static BoxDecoration decoration(const Config &config, double progress, bool hovered);
    static double scaleAt(const Config &config, double progress)
    {
        return 1 + (config.hoverScale - 1) * progress;
    }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(bool hovered);

    Config m_config;
    bool m_hovered = false;
    double m_progress = 0;
    QVariantAnimation m_animation;
    class ScaleEffect *m_effect = nullptr;
};
