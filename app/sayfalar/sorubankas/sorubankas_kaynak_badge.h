#pragma once

#include "models/soru/soru_models.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// Where a question came from, as a small tinted badge.
class SoruKaynakBadge : public QWidget
{
    Q_OBJECT
public:
    struct Bilgi
    {
        QString label;
        QColor color;
        IconGlyph icon;
    };
    static Bilgi bilgi(SoruKaynak kaynak);

    SoruKaynakBadge(SoruKaynak kaynak, int height, QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // The badge as delegates draw it, `height` high from `topLeft`; returns its width.
    static int paint(QPainter &painter, const QPoint &topLeft, SoruKaynak kaynak, int height);
    static int width(SoruKaynak kaynak, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SoruKaynak m_kaynak;
    int m_height;
};
