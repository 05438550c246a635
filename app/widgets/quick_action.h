#pragma once

#include "icons/icons.h"

#include <QAbstractButton>

#include <functional>
// A round shortcut of a dashboard: a tinted circle with the icon, a caption.
class QuickAction : public QAbstractButton
{
    Q_OBJECT
public:
    QuickAction(const IconGlyph &icon, const QString &label, std::function<void()> onTap,
                QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_icon;
};
