#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"

#include <QWidget>

#include <memory>

class BusyButton;
class DenemeSinavTabani;
class KurumDenemeSinavController;
class OfisKartListesi;
class OfisKartModel;
class ProgressSpinner;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The TYT/AYT trial exams in one scrolling column: the upload card (name,
// the picked PDF, "Yükle ve İşle" and the last upload's report), the exams
// uploaded so far and the results of the chosen exam.
class KurumDenemeSinavView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumDenemeSinavView(QWidget *parent = nullptr);

    // An exam's card: its name, participants, date and type, the averages,
    // its menu; tinted while its results are shown.
    static Ofis::Kart sinavKarti(const Json &sinav, qint64 seciliId);
    // A result's card at place `sira` (from 1): the medal badge of the first
    // three, the score and net, the subject chips and the rank line.
    static Ofis::Kart sonucKarti(const Json &satir, int sira);
    // An exam's id read leniently.
    static qint64 sinavId(const Json &sinav);

private:
    void sinavlarDegisti();
    void sonuclarDegisti();
    void yuklemeDegisti();
    void sonucKutusu();
    void sinavEylemi(int row, const QString &eylem);

    std::shared_ptr<KurumDenemeSinavController> m_c;
    QLineEdit *m_ad;
    QPushButton *m_sec;
    BusyButton *m_yukle;
    QFrame *m_sonucKutusu;
    QGridLayout *m_sonucSatirlari;
    QLabel *m_sonucBaslik;
    ProgressSpinner *m_listeDonuyor;
    QToolButton *m_yenile;
    QWidget *m_bos;
    OfisKartModel *m_sinavModel;
    OfisKartListesi *m_sinavListe;
    QWidget *m_sonucBolumu;
    QLabel *m_sonuclarBaslik;
    QLabel *m_sonucSayisi;
    OfisKartModel *m_sonucModel;
    OfisKartListesi *m_sonucListe;
};
