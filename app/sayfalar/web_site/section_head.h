#pragma once

#include "gradient_title.h"

#include <QWidget>

// Eyebrow, a title whose highlighted part is gradient text, optional subtitle.
class SectionHead : public QWidget
{
public:
    struct Texts
    {
        QString eyebrow;
        QString lead;
        QString highlight;
        QString tail;
        QString subtitle;
    };
    explicit SectionHead(Texts texts, QWidget *parent = nullptr);

    GradientTitle *title() const { return m_title; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyWidth();
    GradientTitle *m_title;
};

// The section title parts: lead, highlighted part (heading gradient), tail.
QList<GradientTitle::Part> titleParts(const QString &lead,
                                      const QString &highlight,
                                      const QString &tail = {},
                                      const QGradientStops &gradient = W::headingStops());
