#pragma once

#include "core/json.h"
#include "deneme_sonuc_duzeni.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_secim_panelleri.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QList>
#include <QWidget>

#include <memory>

class DenemeSinavTabani;
class KurumDenemeSinavController;
class OfisIkiPanel;
class OfisKartListesi;
class OfisKartModel;
class OfisPodyum;
class OfisSiralama;
class QStackedWidget;
class StatCard;

// The body of a results page under its header card, declared on the kit's
// two panes (`Ofis::SecimPanelleri`): the exam list, and the chosen exam's
// results with their statistics, sort chips, search, the podium of the
// first three and the ranked result cards, as its `DenemeSonucDuzeni` says.
class DenemeSonucPanelleri : public OfisSecimPanelleri
{
    Q_OBJECT
public:
    DenemeSonucPanelleri(std::shared_ptr<DenemeSinavTabani> c, const DenemeSonucDuzeni &duzen,
                         QWidget *parent = nullptr);

    using D = DenemeSonucDuzeni;
    // The panes as data over the trial-exam controller `c`.
    static Ofis::SecimPanelleri panelleri(const std::shared_ptr<DenemeSinavTabani> &c, const D &d = D::yks());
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

    OfisKartListesi *sinavListesi() const;
    OfisKartListesi *sonucListesi() const;
    OfisKartListesi *podyumListesi() const;
    // The strip of exams that stands for the list below the two panes' width.
    OfisKartListesi *seritListesi();
    OfisPodyum *podyum() const { return sira()->podyum(); }
    OfisArama *aramaAlani() const { return sira()->arama(); }
    OfisSiralama *siralama() const { return sira()->siralama(); }
    const QList<StatCard *> &istatistikler() const { return sira()->rakamlar(); }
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
