#pragma once

#include "modules/ogrenci/controllers/devamsizlik_state.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The absences page (home tab 16, and "/ogrenci/devamsizliklar" standalone):
// the school year's totals, a bar per month and what they mean. The counts
// come from `kaynak`; the student's own account has none, so without one
// the page says the records are not available here instead of showing zeros.
class OgrenciDevamsizliklarView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciDevamsizliklarView(bool standalone,
                                       DevamsizlikState::Kaynak kaynak = {},
                                       QWidget *parent = nullptr);

    DevamsizlikState &state() const { return *m_state; }

private:
    void yenidenKur();
    QWidget *ozetKart(QWidget *parent);
    QWidget *aylikKart(QWidget *parent);
    QWidget *detayKart(QWidget *parent);

    DevamsizlikState *m_state;
    QVBoxLayout *m_icerik = nullptr;
    QWidget *m_govde = nullptr;
    bool m_kurulacak = false;
};
