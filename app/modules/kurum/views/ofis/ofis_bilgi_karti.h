#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QWidget>

class KurumListeController;
class QLabel;
class QVBoxLayout;

// A section's details card (`Bolum::bilgiSatirlari`, `cipler`, `metin`) or
// its outlined button (`Bolum::dugme`), in the section's margins. `guncelle`
// works the contents out again from the controller; the card hides while it
// has nothing to show. When the rows, chips and paragraph stay as they were
// but for their words, the values change in place.
class OfisBilgiKarti : public QWidget
{
    Q_OBJECT
public:
    OfisBilgiKarti(const Ofis::Bolum &b, KurumListeController &c, QWidget *parent = nullptr);

    // Whether the section declares a details card or a button.
    static bool bilgiMi(const Ofis::Bolum &b);
    void guncelle();

private:
    Ofis::Bolum m_b;
    KurumListeController &m_c;
    QWidget *m_kart = nullptr;
    QWidget *m_icerik = nullptr;
    QVBoxLayout *m_kolon = nullptr;
    // What the contents were made from, and the labels whose words may change.
    QList<Ofis::BilgiSatiri> m_satirlar;
    QList<Ofis::BaglantiCipi> m_cipler;
    bool m_metinVar = false;
    QList<QLabel *> m_degerler;
    QLabel *m_metin = nullptr;
};
