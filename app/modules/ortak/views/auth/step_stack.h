#pragma once

#include <QList>
#include <QWidget>

// Pages of which one is shown, like QStackedWidget, but sized by the shown
// page's height for the width, so wrapped texts are never cut.
class StepStack : public QWidget
{
    Q_OBJECT
public:
    explicit StepStack(QWidget *parent = nullptr);

    int addPage(QWidget *page);
    void setCurrentIndex(int index);
    int currentIndex() const { return m_current; }
    QWidget *currentWidget() const { return m_pages.value(m_current); }

private:
    QList<QWidget *> m_pages;
    int m_current = -1;
};
