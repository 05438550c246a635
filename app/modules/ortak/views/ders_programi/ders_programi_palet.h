#pragma once

#include "services/ders_programi.h"

#include <QWidget>

class DersProgramiDurumu;
class QScrollArea;
class QVBoxLayout;

// A topic of the palette: dragged onto a day it becomes a block there.
class KonuChip : public QWidget
{
    Q_OBJECT
public:
    KonuChip(const QString &konu,
             const QString &ders,
             const QString &duzey,
             QWidget *parent = nullptr);
    // The template the chip carries (its id begins "paint-").
    const DersBlok &sablon() const { return m_sablon; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DersBlok m_sablon;
    QPoint m_pressAt;
    bool m_pressed = false;
};

// The subject palette: level chips, subject chips and the topics of the
// chosen subject as drag sources.
class DersProgramiPalet : public QWidget
{
    Q_OBJECT
public:
    DersProgramiPalet(DersProgramiDurumu &durum, bool narrow, QWidget *parent = nullptr);
    QList<KonuChip *> konular() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildLevels();
    void rebuildSubjects();
    void rebuildTopics();

    DersProgramiDurumu &m_durum;
    bool m_narrow;
    QWidget *m_levels = nullptr;
    QWidget *m_subjects = nullptr;
    QWidget *m_topics = nullptr;
    QScrollArea *m_topicScroll = nullptr;
};
