#pragma once

#include "models/randevu/randevu.h"

#include <QWidget>

#include <functional>

class QPushButton;

// One appointment on a page of its own (opened from a link): who, when,
// how, its status, and the join button of an approved online meeting.
class RandevuDetayView : public QWidget
{
    Q_OBJECT
public:
    RandevuDetayView(Randevu randevu, std::function<void()> onKatil, QWidget *parent = nullptr);

    static QString durumMesaji(const Randevu &r);
    // None unless the appointment is approved and online.
    QPushButton *katilButonu() const { return m_katil; }

private:
    QWidget *govde();

    Randevu m_randevu;
    std::function<void()> m_onKatil;
    QPushButton *m_katil = nullptr;
};
