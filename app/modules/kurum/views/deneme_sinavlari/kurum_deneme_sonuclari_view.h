#pragma once

#include "core/json.h"
#include "deneme_sonuc_duzeni.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QList>
#include <QWidget>

#include <memory>

class EmptyState;
class FlowLayout;
class DenemeSinavTabani;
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

// The body of a results page under its header card: the exam list, and
// the chosen exam's results with their statistics, sort chips, search, the
// podium of the first three and the ranked result cards, laid out as its
// `DenemeSonucDuzeni` says. Two panes from 1024 px of the window on; below,
// one column under a strip of exams.
class DenemeSonucPanelleri : public QWidget
{
    Q_OBJECT
public:
    DenemeSonucPanelleri(std::shared_ptr<DenemeSinavTabani> c, const DenemeSonucDuzeni &duzen,
                         QWidget *parent = nullptr);

    using D = DenemeSonucDuzeni;
    static Ofis::Kart sinavKutusu(const Json &sinav, qint64 seciliId, const D &d = D::yks());
    // A tile of the narrow window's sideways strip of exams.
    static Ofis::Kart seritKutusu(const Json &sinav, qint64 seciliId, const D &d = D::yks());
    static Ofis::Kart sonucKarti(const Json &satir, int sira, const D &d = D::yks());
    static Ofis::Kart podyumKarti(const Json &satir, int sira, const D &d = D::yks());
    // A results page's header line: `sayim` of the controller, or a stored
    // PDF's progress while one comes.
    static void ustSatiri(Ofis::Sayfa &s, const std::shared_ptr<DenemeSinavTabani> &c,
                         std::function<QString(const DenemeSinavTabani &c)> sayim);
    // A page's body of these panes over its trial-exam controller.
    static std::function<QWidget *(std::shared_ptr<KurumListeController> c, QWidget *parent)> govde(const D &d);
    // The sort row's keys over the controller's sort state.
    static Ofis::Siralama siralamaSatiri(const std::shared_ptr<DenemeSinavTabani> &c, const D &d = D::yks());

    OfisIkiPanel *paneller() const { return m_paneller; }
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
    void kur(QWidget *sol, QWidget *sag);
    void sinavlarDegisti();
    void sonuclarDegisti();
    void sonuclariGoster();
    void seciliDegisti();
    // One column below the panes' width: the strip over the results, which
    // show only when there are any.
    void duzenDegisti();

    std::shared_ptr<DenemeSinavTabani> m_c;
    const DenemeSonucDuzeni &m_d;
    QString m_aranan;
    OfisAramaDizini m_dizin;
    OfisIkiPanel *m_paneller = nullptr;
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

// The results of the uploaded TYT/AYT trial exams (institution home page
// 15), declared on the kit: the header card with its counts (or a stored
// PDF's progress) and "Yenile" or its spinner, the page's loading and
// failure states, and the panes as its body. All state but the search text
// is the controller's, shared with the upload page.
class KurumDenemeSonuclariView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDenemeSonuclariView(QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(std::shared_ptr<KurumDenemeSinavController> c);

    DenemeSonucPanelleri *panelleri() const { return m_panelleri; }
    OfisIkiPanel *paneller() const { return m_panelleri->paneller(); }
    // What the page shows: the spinner, the failure, or the panes.
    QWidget *gosterilen() const;
    OfisKartListesi *sinavListesi() const { return m_panelleri->sinavListesi(); }
    OfisKartListesi *sonucListesi() const { return m_panelleri->sonucListesi(); }
    OfisKartListesi *podyumListesi() const { return m_panelleri->podyumListesi(); }
    OfisKartListesi *seritListesi() const { return m_panelleri->seritListesi(); }
    OfisArama *aramaAlani() const { return m_panelleri->aramaAlani(); }
    OfisSiralama *siralama() const { return m_panelleri->siralama(); }
    const QList<StatCard *> &istatistikler() const { return m_panelleri->istatistikler(); }

private:
    DenemeSonucPanelleri *m_panelleri = nullptr;
};
