#pragma once

#include "ofis_arama.h"

#include "modules/kurum/models/ofis/ofis_secim_panelleri.h"

#include <QList>
#include <QWidget>

#include <memory>

class EmptyState;
class KurumListeController;
class OfisIkiPanel;
class OfisKartListesi;
class OfisKartModel;
class OfisPodyum;
class OfisSiralama;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class StatCard;

// A declared list pane (`Ofis::ListePaneli`) over its controller's list.
class OfisListePaneli : public QWidget
{
    Q_OBJECT
public:
    OfisListePaneli(std::shared_ptr<KurumListeController> c, Ofis::ListePaneli p, QWidget *parent = nullptr);

    OfisKartListesi *liste() const { return m_liste; }
    EmptyState *bosDurum() const { return m_bos; }
    // Draws the cards again (the chosen row changed).
    void yenile();

private:
    void satirlarDegisti();

    std::shared_ptr<KurumListeController> m_c;
    Ofis::ListePaneli m_p;
    QLabel *m_sayi = nullptr;
    EmptyState *m_bos = nullptr;
    OfisKartModel *m_model = nullptr;
    OfisKartListesi *m_liste = nullptr;
};

// A declared ranking (`Ofis::SiraPaneli`) over its controller's list.
class OfisSiraPaneli : public QWidget
{
    Q_OBJECT
public:
    OfisSiraPaneli(std::shared_ptr<KurumListeController> c, Ofis::SiraPaneli p, QWidget *parent = nullptr);

    // The ranking's parts, made with its body when its list first has rows
    // (or when first asked for here).
    OfisKartListesi *kartlar();
    EmptyState *bosDurum() const { return m_bos; }
    OfisPodyum *podyum();
    OfisArama *arama();
    OfisSiralama *siralama();
    const QList<StatCard *> &rakamlar();
    bool bos() const;
    // The header and the podium's heading worked out again.
    void basligiYenile();

Q_SIGNALS:
    void bosDegisti();
    // The body was made; its parts stand at the end of the tab order.
    void govdeKuruldu();

private:
    // The header, figures, tools and cards.
    void govdeKur();
    // The body made now when it was not, in the rows' state.
    void govdeIste();
    void baslikSatiriKur(QVBoxLayout *govde);
    void rakamlariKur(QVBoxLayout *govde);
    void araclariKur(QVBoxLayout *govde);
    void kartlariKur(QVBoxLayout *govde);
    void satirlarDegisti();
    void rakamlariYaz();
    void goster();

    std::shared_ptr<KurumListeController> m_c;
    Ofis::SiraPaneli m_p;
    QString m_aranan;
    OfisAramaDizini m_dizin;
    bool m_dizinEski = true;
    QStackedWidget *m_yigin = nullptr;
    EmptyState *m_bos = nullptr;
    QWidget *m_govde = nullptr; // made at once, its contents by `govdeKur`
    bool m_govdeKurulu = false;
    QLabel *m_baslik = nullptr;
    QLabel *m_etiketler = nullptr;
    QList<QPushButton *> m_dugmeler;
    QList<StatCard *> m_rakamlar;
    OfisSiralama *m_siralama = nullptr;
    OfisArama *m_arama = nullptr;
    OfisPodyum *m_podyum = nullptr;
    OfisKartModel *m_model = nullptr;
    OfisKartListesi *m_kartlar = nullptr;
    int m_ilkSira = 1;
};

// Declared two panes (`Ofis::SecimPanelleri`): the list and the ranking of
// its chosen row, the strip standing for the list in one column.
class OfisSecimPanelleri : public QWidget
{
    Q_OBJECT
public:
    OfisSecimPanelleri(std::shared_ptr<KurumListeController> c, Ofis::SecimPanelleri p, QWidget *parent = nullptr);

    OfisIkiPanel *paneller() const { return m_paneller; }
    OfisListePaneli *liste() const { return m_liste; }
    // The strip, made when the panes first stand in one column (or when asked for here).
    OfisListePaneli *serit();
    OfisSiraPaneli *sira() const { return m_sira; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void duzenDegisti();
    void secimDegisti();
    void seritKur();
    void odakSirasi();

    std::shared_ptr<KurumListeController> m_c;
    OfisIkiPanel *m_paneller = nullptr;
    OfisListePaneli *m_liste = nullptr;
    OfisListePaneli *m_serit = nullptr;
    Ofis::ListePaneli m_seritTanimi;
    QVBoxLayout *m_sag = nullptr; // the second pane's column, the strip at its top
    OfisSiraPaneli *m_sira = nullptr;
};
