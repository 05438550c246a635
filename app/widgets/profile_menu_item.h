#pragma once

#include "icons/icons.h"

#include <QAbstractButton>

#include <functional>
// A tappable row of a profile page: tinted icon plate, title and a chevron.
class ProfileMenuItem : public QAbstractButton
{
    Q_OBJECT
public:
    ProfileMenuItem(const IconGlyph &icon, const QString &title, const QColor &color,
                    std::function<void()> onTap, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_icon;
    QColor m_color;
};
