#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"

#include <QList>
#include <QString>

#include <functional>

class OfisKartListesi;
class OfisKartModel;
class QPoint;
class QWidget;
struct OfisSayfaBaglami;

// The page's card list and the other lists drawn as cards (a section's, the
// strip's): their models, what the cards offer for their row, and the row
// actions and the detail their cards ask for.
class OfisSayfaKartlari
{
public:
    // A model over another list of the controller (a section, the strip).
    struct EkListe
    {
        OfisKartModel *model;
        QString liste;
        bool bolum; // a section (else the strip)
    };

    explicit OfisSayfaKartlari(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The page's own model, made first.
    void modelKur();
    OfisKartModel *model() const { return m_model; }
    // The page's own card list over its model.
    OfisKartListesi *anaListeKur(QWidget *parent);
    OfisKartListesi *liste() const { return m_kartlar; }
    // A card list over `model` and what its cards ask for, in one place.
    OfisKartListesi *listeKur(OfisKartModel *model, QWidget *parent);
    OfisKartModel *ekModel(const QString &liste, const std::function<Ofis::Kart(const Json &)> &kart, bool bolum);
    const QList<EkListe> &ekListeler() const { return m_ekListeler; }
    // The other lists' rows put in as loaded.
    void ekListeleriKoy();
    // A row action started or ended: the cards whose busy state changed are made again.
    void mesgulleriIzle();
    // Offers only the actions that can run on the row; busy while one is sent.
    Ofis::Kart kartHazirla(Ofis::Kart k, const Json &satir) const;
    void dugmeyeBasildi(int row, const QPoint &globalPos);
    void satirEylemiIste(int row, const QString &eylem);
    void eylemIste(OfisKartModel *model, int row, const QString &eylem);
    void detayAc(int row);
    void detayGoster(const Json &satir);

private:
    Ofis::Kart kartYap(const Json &satir) const;
    void mesgulIzle(OfisKartModel *model);

    OfisSayfaBaglami &m_b;
    OfisKartModel *m_model = nullptr;
    OfisKartListesi *m_kartlar = nullptr;
    QList<EkListe> m_ekListeler;
};
