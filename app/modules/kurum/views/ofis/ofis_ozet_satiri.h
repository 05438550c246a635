#pragma once

#include <QStringList>

class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

namespace Ofis {
struct OzetKart;
}

// The page's summary figures (`Sayfa::ozet`): a grid or a sideways row of
// count cards (a card with a filter toggles it), on a band where declared,
// their own failure under them and, where declared, in a titled card
// (`Sayfa::ozetBasligi`).
class OfisOzetSatiri
{
public:
    explicit OfisOzetSatiri(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    QWidget *kur(QWidget *parent);

private:
    class Kart;
    struct Satir;
    struct Baslik;
    // The grid or the sideways row in `parent`, and the band the cards sit on.
    Satir satirKur(QWidget *parent, QVBoxLayout *col, bool kenarsiz);
    // The cards into the row; the reads they show in `okumalar`.
    void kartlariKur(Satir &r, QStringList &okumalar);
    void kartiIzle(Kart *card, const Ofis::OzetKart &k, const QString &kaynak);
    // The summary's own failure, under its cards, made when first to show.
    void hataKur(QWidget *box, QVBoxLayout *boxCol, const QStringList &okumalar);
    QWidget *hataSatiri(QWidget *box, QVBoxLayout *boxCol, QWidget *odakYeri);
    // The declared titled card at the top of `box`, the figures made into it
    // after its first line (made elsewhere and moved in, they were styled again).
    Baslik baslikKur(QWidget *box);
    void basligiIzle(const Baslik &b);

    OfisSayfaBaglami &m_b;
};
