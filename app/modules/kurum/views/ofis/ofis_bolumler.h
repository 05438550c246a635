#pragma once

#include <utility>

class QBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

namespace Ofis {
struct Bolum;
}

// The page's sections (`Sayfa::bolumler`) in either layout: above the cards
// of the list layout, or as the column layout's body (the page's cards, then
// each section: a special kind, a details card, bars or a titled card list
// of its own, side sections in a right column by the window's width); the
// list's heading and the strip (`Sayfa::serit`).
class OfisBolumler
{
public:
    explicit OfisBolumler(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The list layout's sections, into `ustCol`.
    void ustBolumleriKur(QWidget *ust, QVBoxLayout *ustCol);
    // The list's heading (`Sayfa::listeBasligi`) with its count where declared.
    void listeBasligiKur(QWidget *ust, QVBoxLayout *ustCol);
    // The column layout's body.
    QWidget *kolonKur(QWidget *parent);
    QWidget *seritKur(QWidget *parent);
    // The side sections beside the others or under them, by the window's width.
    void yanDuzeni();

private:
    void ustBolumuKur(const Ofis::Bolum &b, QWidget *ust, QVBoxLayout *ustCol);
    // The left and right columns where a section goes beside the others (else `boxCol` alone).
    std::pair<QVBoxLayout *, QVBoxLayout *> yanKur(QVBoxLayout *boxCol);
    void kolonBolumuKur(const Ofis::Bolum &b, QWidget *box, QVBoxLayout *hedef);
    QLabel *listeBolumuBasligi(const Ofis::Bolum &b, QWidget *box, QVBoxLayout *hedef, QLabel **sayiYeri);
    // A section's own card list with its title, count, failure or empty text.
    void listeBolumuKur(const Ofis::Bolum &b, QWidget *box, QVBoxLayout *hedef);

    OfisSayfaBaglami &m_b;
    QBoxLayout *m_yanKutusu = nullptr; // the side sections' columns (`Sayfa::yanEsigi`)
};
