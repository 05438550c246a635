#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QWidget>

// A round avatar: the photo at an address when it loads, else an icon on a
// filled circle; an optional ring around it.
class AvatarCircle : public QWidget
{
    Q_OBJECT
public:
    struct Style
    {
        int diameter = 34;
        QColor fill;
        QColor icon = Qt::white;
        IconGlyph glyph;
        QColor ring; // invalid: none
        int ringWidth = 0;
        QString letter; // shown instead of the glyph when set
    };

    AvatarCircle(const QString &photoUrl, Style style, QWidget *parent = nullptr);
    void setPhotoUrl(const QString &photoUrl);
    const QString &photoUrl() const { return m_url; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_url;
    Style m_style;
};
