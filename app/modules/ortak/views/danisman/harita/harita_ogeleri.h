#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QVariantAnimation;

// The small animated parts of the counsellor map.

// A round status dot: green with a breathing glow while active, the hint
// colour and still otherwise.
class PulsingDot : public QWidget
{
    Q_OBJECT
public:
    explicit PulsingDot(int diameter, QWidget *parent = nullptr);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    bool isAnimating() const;
    QSize sizeHint() const override { return {m_diameter + 8, m_diameter + 8}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_diameter;
    bool m_active = false;
    QVariantAnimation *m_controller = nullptr;
};

// The top bar's rounded green tile with the map icon, breathing in and out.
class AnimatedGradientIcon : public QWidget
{
    Q_OBJECT
public:
    explicit AnimatedGradientIcon(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {46, 46}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QVariantAnimation *m_scale = nullptr;
};

// A painted button that shrinks to 93 % while pressed (150 ms): a fill
// (one colour or a left-to-right gradient), rounded corners, and an icon,
// a text and a trailing icon in a row, centred.
class PressScaleButton : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        QList<QColor> fill;
        double radius = 12;
        IconGlyph icon;
        int iconSize = 18;
        QString text;
        IconGlyph trailing;
        QColor foreground = Qt::white;
        QFont font;
        QColor border; // invalid: none
    };
    explicit PressScaleButton(Look look, QWidget *parent = nullptr);
    void setLook(Look look);
    const Look &look() const { return m_look; }
    double scale() const { return m_scale; }
    // A scale applied on top of the press feedback (entrance animations).
    void setOuterScale(double scale);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void press(bool down);

    Look m_look;
    double m_scale = 1.0;
    double m_outer = 1.0;
    bool m_down = false;
    QVariantAnimation *m_anim = nullptr;
};

// The 40 px refresh button: a tap turns its arrows once (600 ms) and runs
// the action at once.
class AnimatedIconButton : public QWidget
{
    Q_OBJECT
public:
    explicit AnimatedIconButton(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void trigger();
    QVariantAnimation *m_turn = nullptr;
};

// The loading pill: a spinner and "Danışmanlar yükleniyor..." on a blue
// gradient that sweeps across it (1500 ms a sweep).
class ShimmerPill : public QWidget
{
    Q_OBJECT
public:
    explicit ShimmerPill(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    // Stops of the sweep's three colours at sweep position `t` (-1..2).
    static std::array<double, 3> stops(double t);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *m_sweep = nullptr;
    int m_angle = 0;
};

// A strip along the map's top edge fading from the page background (70 %)
// to transparent; it lets every press through.
class FadeStrip : public QWidget
{
public:
    explicit FadeStrip(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The empty state's 80 px round tile with the map icon in the brand
// gradient; it pops in (800 ms, elastic) every time it is shown.
class PopInIcon : public QWidget
{
public:
    explicit PopInIcon(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QVariantAnimation *m_pop = nullptr;
};
