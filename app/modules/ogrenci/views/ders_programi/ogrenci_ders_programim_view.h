#pragma once

#include "modules/ogrenci/controllers/ders_programim_state.h"

#include <QWidget>

class DersGunSecici;
class QStackedWidget;
class QVBoxLayout;

// The student's weekly lesson programme, one weekday at a time, with a
// record per block and day (home tab 15, and "/ogrenci/ders-programim"
// standalone in its page frame). The student id comes from `ogrenciId`;
// without one it is the signed-in student's.
class OgrenciDersProgramimView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciDersProgramimView(bool standalone,
                                      DersProgramimState::OgrenciId ogrenciId = {},
                                      QWidget *parent = nullptr);

    DersProgramimState &state() const { return *m_state; }
    // Opens the record dialog of a block of the chosen day.
    void tamamlamaSor(const DersBlok &blok);

    static DersProgramimState::OgrenciId girisYapanOgrenci();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *govde();
    void yenidenKurSirala();
    void yenidenKur();
    QWidget *bilgiKart(QWidget *parent);
    QWidget *tarihEtiketi(QWidget *parent);
    QWidget *gunIlerleme(QWidget *parent);

    DersProgramimState *m_state;
    QStackedWidget *m_yigin = nullptr;
    QVBoxLayout *m_icerik = nullptr;
    QWidget *m_govde = nullptr;
    bool m_kurulacak = false;
    bool m_ilkGosterim = true;
};
