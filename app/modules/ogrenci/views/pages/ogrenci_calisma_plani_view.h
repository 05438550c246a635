#pragma once

#include <QWidget>

class CalismaPlaniState;
class QVBoxLayout;

// The student's weekly study plan: the week strip, the week's figures and
// the chosen day's tasks with their ticks. The plan is the page's sample,
// the same for every student; ticks last as long as the page.
class OgrenciCalismaPlaniView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciCalismaPlaniView(bool standalone = false, QWidget *parent = nullptr);

    CalismaPlaniState &state() const { return *m_state; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void guncelle();

    CalismaPlaniState *m_state;
    QWidget *m_govde = nullptr;
    QVBoxLayout *m_icerik = nullptr;
};
