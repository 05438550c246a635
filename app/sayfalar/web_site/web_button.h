/*
 * Declares a button that paints itself and derives its size from its label, icon and flags. Kind,
 * flags and icon are set once by the constructor; after that only the hover state and the lift
 * change, and the painting reads both.
 */
#pragma once

#include "web_site_data.h"

#include <QAbstractButton>
#include <QVariantAnimation>

#include <functional>

// Pill button: primary (brand gradient), dark, or outline. Rises by 6 % of
// its height while hovered.
class WebButton : public QAbstractButton
{
public:
    struct Flags
    {
        bool big = false;
        bool small = false;
        bool fullWidth = false;
    };
    WebButton(const QString &label,
              std::function<void()> action,
              WBtnKind kind,
              Flags flags,
              QString icon = {},
              QWidget *parent = nullptr);

    WBtnKind kind() const { return m_kind; }
    double labelSize() const;
    QMargins padding() const;
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintButton(QPainter &painter) const;
    QSize measure() const;
    WBtnKind m_kind;
    Flags m_flags;
    QString m_icon;
    bool m_hovered = false;
    // Current rise as a share of the pill's height: 0 at rest, 0.06 when fully hovered, and values
    // between while m_animation runs.
    double m_lift = 0;
    QVariantAnimation m_animation;
};
