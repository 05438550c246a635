#pragma once

#include "kesfet_kartlari.h"

#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// A popular counsellor card that a tap expands to show its figures, tags
// and the "Profili İncele" button, and collapses again (300 ms).
class PopulerKart : public QWidget
{
    Q_OBJECT
public:
    explicit PopulerKart(const KesfetIcerik::PopulerDanisman &danisman, QWidget *parent = nullptr);
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // 0 collapsed .. 1 expanded, as drawn.
    double openness() const { return m_open; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildDetails();
    void apply(double open);
    int collapsedHeight() const { return 72; }
    int detailsHeight() const;

    KesfetIcerik::PopulerDanisman m_danisman;
    bool m_expanded = false;
    double m_open = 0;
    QWidget *m_row = nullptr;
    QWidget *m_details = nullptr;
    QGraphicsOpacityEffect *m_detailsOpacity = nullptr;
    QVariantAnimation *m_anim = nullptr;
};
