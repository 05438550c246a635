#pragma once

#include "icons/icons.h"

#include <QAbstractButton>
#include <QVariantAnimation>

// A square button with rounded corners: a translucent plate and a glyph in
// the middle (app bars and headers on gradients). Hover and press lighten
// the plate over 200 ms.
class IconPlateButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Style
    {
        int side = 36;
        double radius = 10;
        double iconSize = 15;
        QColor plate = QColor(255, 255, 255, 38); // white at 0.15
        QColor icon = Qt::white;
    };

    IconPlateButton(const IconGlyph &glyph, const Style &style, const QString &tooltip,
                    QWidget *parent = nullptr);

    const IconGlyph &glyph() const { return m_glyph; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void animateTo(double level);

    IconGlyph m_glyph;
    Style m_style;
    double m_level = 0; // 0 resting, 1 hovered
    bool m_keyboardFocus = false;
    QVariantAnimation m_animation;
};
