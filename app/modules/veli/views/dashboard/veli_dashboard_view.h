#pragma once

#include <QWidget>

class QBoxLayout;
class QGridLayout;
class QVBoxLayout;
class QScrollArea;

// The parent's first page: a greeting, the linked child's absences this
// month, the child's study blocks of today, the approved appointments and
// the latest trial exam, then shortcuts into the home. Each card loads its
// own data once; a failed card offers "Tekrar Dene".
class VeliDashboardView : public QWidget
{
    Q_OBJECT
public:
    // `home` is the home widget whose drawers the narrow header opens.
    explicit VeliDashboardView(QWidget *home, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void relayout();

    QWidget *m_home = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_blocks = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_hero = nullptr;
    QBoxLayout *m_cards = nullptr;
    QWidget *m_left = nullptr;
    QWidget *m_right = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QWidget *> m_quickCards;
    QList<class QuickAction *> m_actions;
};
