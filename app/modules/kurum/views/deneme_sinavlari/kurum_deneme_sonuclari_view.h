#pragma once

#include "core/json.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/views/ofis/ofis_arama.h"

#include <QList>
#include <QWidget>

#include <memory>

class EmptyState;
class FlowLayout;
class KurumDenemeSinavController;
class OfisIkiPanel;
class OfisKartListesi;
class OfisKartModel;
class OfisPodyum;
class OfisSiralama;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class StatCard;

// The results of the uploaded TYT/AYT trial exams (institution home page
// 15): the header with its counts, the exam list, and the chosen exam's
// results with their statistics, sort chips, search, the podium of the
// first three and the ranked result cards. Two panes from 1024 px of the
// window on, one column below. All state but the search text is the
// controller's, shared with the upload page.
class KurumDenemeSonuclariView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumDenemeSonuclariView(QWidget *parent = nullptr);

    static Ofis::Kart sinavKutusu(const Json &sinav, qint64 seciliId);
    // A tile of the narrow window's sideways strip of exams.
    static Ofis::Kart seritKutusu(const Json &sinav, qint64 seciliId);
    static Ofis::Kart sonucKarti(const Json &satir, int sira);
    static Ofis::Kart podyumKarti(const Json &satir, int sira);

    OfisIkiPanel *paneller() const { return m_paneller; }
    QWidget *gosterilen() const;
    OfisKartListesi *sinavListesi() const { return m_sinavlar; }
    OfisKartListesi *sonucListesi() const { return m_sonuclar; }
    OfisKartListesi *podyumListesi() const;
    OfisPodyum *podyum() const { return m_podyum; }
    // The strip of exams that stands for the list below the two panes' width.
    OfisKartListesi *seritListesi() const { return m_serit; }
    OfisArama *aramaAlani() const { return m_arama; }
    OfisSiralama *siralama() const { return m_siralama; }
    const QList<StatCard *> &istatistikler() const { return m_istatistikler; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void kur(QWidget *ust, QWidget *sol, QWidget *sag);
    void durum();
    void sinavlarDegisti();
    void sonuclarDegisti();
    void sonuclariGoster();
    // The header's line: the counts, or a stored PDF's progress.
    void ustSatiri();
    void seciliDegisti();
    // One column below the panes' width: the strip over the results, which
    // show only when there are any.
    void duzenDegisti();

    std::shared_ptr<KurumDenemeSinavController> m_c;
    bool m_yeniYapildi = false;
    QString m_aranan;
    OfisAramaDizini m_dizin;
    QStackedWidget *m_yigin = nullptr;
    QWidget *m_yukleniyor = nullptr;
    EmptyState *m_hata = nullptr;
    QWidget *m_icerik = nullptr;
    OfisIkiPanel *m_paneller = nullptr;
    QLabel *m_ustAlt = nullptr;
    QToolButton *m_yenile = nullptr;
    QWidget *m_ustSpinner = nullptr;
    QLabel *m_sinavSayisi = nullptr;
    QStackedWidget *m_sinavAlani = nullptr;
    EmptyState *m_sinavYok = nullptr;
    OfisKartModel *m_sinavModeli = nullptr;
    OfisKartListesi *m_sinavlar = nullptr;
    QStackedWidget *m_sonucAlani = nullptr;
    EmptyState *m_sec = nullptr;
    QWidget *m_sonucGovdesi = nullptr;
    QLabel *m_sonucBasligi = nullptr;
    QLabel *m_sonucEtiketleri = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_indir = nullptr;
    QList<StatCard *> m_istatistikler;
    OfisSiralama *m_siralama = nullptr;
    OfisArama *m_arama = nullptr;
    OfisPodyum *m_podyum = nullptr;
    QWidget *m_seritAlani = nullptr;
    EmptyState *m_seritBos = nullptr;
    OfisKartModel *m_seritModeli = nullptr;
    OfisKartListesi *m_serit = nullptr;
    OfisKartModel *m_sonucModeli = nullptr;
    OfisKartListesi *m_sonuclar = nullptr;
    int m_ilkSira = 1;
};
