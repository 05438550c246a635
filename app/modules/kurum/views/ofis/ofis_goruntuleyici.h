#pragma once

#include "modules/kurum/models/ofis/ofis_goruntuleyici.h"

#include <QWidget>

#include <functional>

class EmptyState;
class QLabel;
class QStackedWidget;
class QToolButton;

// A declared viewer page (`Ofis::Goruntuleyici`) around the body it is
// given: the page says what the body does (`setSayfa`, `hazir`, `hata`),
// and hears the bar's page turns and "Tekrar Dene".
class OfisGoruntuleyici : public QWidget
{
    Q_OBJECT
public:
    OfisGoruntuleyici(Ofis::Goruntuleyici g, QWidget *parent = nullptr);

    // The body, shown once `hazir` is said.
    void setIcerik(QWidget *icerik);
    void yukleniyor();
    void hazir();
    void hata(const QString &neden);
    // The counter and the turns: page `sayfa` of `toplam` (0: none yet).
    void setSayfa(int sayfa, int toplam);

    QString sayacMetni() const;
    // The reason shown, empty while none.
    QString hataMetni() const;
    QWidget *gosterilen() const;

Q_SIGNALS:
    void onceIstendi();
    void sonrakiIstendi();
    void tekrarIstendi();

private:
    Ofis::Goruntuleyici m_g;
    int m_sayfa = 0;
    int m_toplam = 0;
    QString m_neden;
    QStackedWidget *m_govde = nullptr;
    QWidget *m_yukleniyor = nullptr;
    EmptyState *m_hata = nullptr;
    QWidget *m_icerik = nullptr;
    QLabel *m_sayac = nullptr;
    QToolButton *m_onceki = nullptr;
    QToolButton *m_sonraki = nullptr;
};
