#pragma once

#include "decorated_box.h"
#include "icons/icons.h"

class QLabel;

// A statistic tile of a dashboard row: icon, value and label on a card.
class StatCard : public DecoratedBox
{
    Q_OBJECT
public:
    StatCard(const QString &value, const QString &label, const IconGlyph &icon, const QColor &color,
             QWidget *parent = nullptr);

    void setValue(const QString &value);
    QString value() const;
    // The number in the card's colour instead of the text colour.
    void setValueInCardColor(bool on);
    bool valueInCardColor() const { return m_valueInCardColor; }

private:
    void applyColors();
    QLabel *m_value;
    QLabel *m_label;
    QColor m_color;
    bool m_valueInCardColor = false;
};
