#pragma once

#include "modules/ortak/controllers/deneme_sonuc_state.h"

#include <QWidget>

class DenemeSonucView;

// The student's trial exam results. Without a source of its own it shows
// the signed-in student's; any student's results with `kaynak`
// (DenemeSonucState::ogrenci(id)).
class OgrenciDenemeSonucView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciDenemeSonucView(bool standalone = false,
                                    DenemeSonucState::Kaynak kaynak = {},
                                    QWidget *parent = nullptr);
    DenemeSonucView *govde() const { return m_govde; }

private:
    DenemeSonucView *m_govde;
};
