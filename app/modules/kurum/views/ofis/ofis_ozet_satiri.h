#pragma once

#include <QStringList>

class QScrollArea;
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
    // The grid or the sideways row, and the band the cards sit on.
    Satir satirKur(QWidget *box, QVBoxLayout *boxCol);
    // The cards into the row; the reads they show in `okumalar`.
    void kartlariKur(Satir &r, QStringList &okumalar);
    void kartiIzle(Kart *card, const Ofis::OzetKart &k, const QString &kaynak);
    // The summary's own failure, under its cards.
    void hataKur(QWidget *box, QVBoxLayout *boxCol, const QStringList &okumalar);
    // The figures (`row`, or the sideways `scroll` holding it) put into the
    // declared titled card at the top of `box`.
    void basligaKoy(QWidget *box, QWidget *row, QScrollArea *scroll);

    OfisSayfaBaglami &m_b;
};
