#pragma once

#include "decorated_box.h"
#include "icons/icons.h"

class IconLabel;
class QLabel;

// A statistic tile of a dashboard row: icon, value and label on a card.
class StatCard : public DecoratedBox
{
    Q_OBJECT
public:
    // `stacked`: icon, value and label centred one under the other, a badge
    // under them. `row`: the icon on a tinted plate, the label (cut with an
    // ellipsis) and the badge on the first row, the value under it at the
    // left, shrunk to fit the card's width.
    enum class Layout { stacked, row };

    StatCard(const QString &value, const QString &label, const IconGlyph &icon, const QColor &color,
             QWidget *parent = nullptr, Layout layout = Layout::stacked);

    void setValue(const QString &value);
    QString value() const;
    // The number in the card's colour instead of the text colour.
    void setValueInCardColor(bool on);
    bool valueInCardColor() const { return m_valueInCardColor; }
    // The icon's (and a coloured value's) colour.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // A small pill under the label, `text` on `fill`; an empty text hides it.
    void setBadge(const QString &text, const QColor &fill, const QColor &textColor);
    QString badge() const;

private:
    void applyColors();
    Layout m_layout;
    DecoratedBox *m_plate = nullptr;
    QLabel *m_value;
    QLabel *m_label;
    IconLabel *m_icon;
    QLabel *m_badge = nullptr;
    QColor m_color;
    bool m_valueInCardColor = false;
};
