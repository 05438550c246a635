#pragma once

#include "icons/icons.h"

#include <QAbstractButton>
#include <QFont>
#include <QStringList>

#include <functional>
// A round shortcut of a dashboard: a tinted circle with the icon, a caption.
// The caption breaks at its line breaks and blanks only; a word wider than
// the button takes a smaller font rather than breaking.
class QuickAction : public QAbstractButton
{
    Q_OBJECT
public:
    QuickAction(const IconGlyph &icon, const QString &label, std::function<void()> onTap,
                QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    struct Caption
    {
        QFont font;
        QStringList lines;
    };
    // The caption as laid out at `width`.
    Caption caption(int width) const;
    Caption caption() const { return caption(width()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_icon;
};
