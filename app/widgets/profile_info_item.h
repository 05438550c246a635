#pragma once

#include "decorated_box.h"
#include "icons/icons.h"

class IconLabel;
class QLabel;

// A read-only row of a profile page: icon plate, label above the value.
class ProfileInfoItem : public QWidget
{
    Q_OBJECT
public:
    ProfileInfoItem(const IconGlyph &icon, const QString &label, const QString &value,
                    QWidget *parent = nullptr);

private:
    void applyColors();
    DecoratedBox *m_plate;
    IconLabel *m_icon;
    QLabel *m_label;
    QLabel *m_value;
};
