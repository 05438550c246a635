/*
 * Declares the pill label; the constructor without colours forwards to the one that takes them.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// Small capitals pill over a heading, optionally with a pulsing green dot.
class Eyebrow : public QWidget
{
public:
    Eyebrow(const QString &text, bool pulsingDot = false, QWidget *parent = nullptr);
    Eyebrow(const QString &text,
            QColor color,
            QColor background,
            bool pulsingDot,
            QWidget *parent = nullptr);

    QString shownText() const { return m_text; }
    QSize sizeHint() const override;
    double dotOpacity() const { return m_dotOpacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_color;
    QColor m_background;
    bool m_dot;
    // Written by each step of the pulse and read by painting; stays 1 without a dot.
    double m_dotOpacity = 1;
    // Null without a dot, otherwise a child of this widget.
    QVariantAnimation *m_pulse = nullptr;
};
