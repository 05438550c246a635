#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

// A declared schedule row (`Ofis::ZamanSatiri`) over the page's controller:
// the moment or the text for none, the clear button while one is set and
// the button that picks a day, then its hour and minute.
class OfisZamanSatiri : public QWidget
{
    Q_OBJECT
public:
    OfisZamanSatiri(Ofis::ZamanSatiri satir, std::shared_ptr<KurumListeController> c, QWidget *parent = nullptr);

    // Shows the controller's moment again.
    void guncelle();
    // The picker's steps: a day, then its time.
    void sec();

private:
    void saatSor(QDate gun, QTime ilk);

    Ofis::ZamanSatiri m_satir;
    std::shared_ptr<KurumListeController> m_c;
    QLabel *m_ikon = nullptr;
    QLabel *m_metin = nullptr;
    QToolButton *m_temizle = nullptr;
    QPushButton *m_sec = nullptr;
};
