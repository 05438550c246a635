#pragma once

#include <QWidget>

#include <memory>

class OgrenciAuthController;
class QScrollArea;

// The student home's first page: greeting, the YKS countdown, four figures
// of the record, today's study programme with the day's figures, the target
// university and four shortcuts. `home` opens the drawers from the header.
class OgrenciDashboardView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciDashboardView(QWidget *home, QWidget *parent = nullptr);

private:
    void scheduleRebuild();
    void rebuild();

    std::shared_ptr<OgrenciAuthController> m_auth;
    QWidget *m_home;
    QWidget *m_content = nullptr;
    bool m_rebuildQueued = false;
};

// Today's blocks of the student's stored weekly programme, their progress
// and, when questions were solved today, the day's statistics. Reads the
// local store once, when made; takes no room without a programme.
class BugunDersProgrami : public QWidget
{
    Q_OBJECT
public:
    explicit BugunDersProgrami(qint64 ogrenciId, QWidget *parent = nullptr);

    bool hasProgram() const { return m_hasProgram; }
    QString title() const { return m_title; }
    QString countLine() const { return m_countLine; }

private:
    bool m_hasProgram = false;
    QString m_title;
    QString m_countLine;
};
