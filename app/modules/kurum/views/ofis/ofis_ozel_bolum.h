#pragma once

#include <functional>

class QPushButton;
class QWidget;
struct OfisSayfaBaglami;

namespace Ofis {
struct Bolum;
struct BolumDugmesi;
} // namespace Ofis

// The sections that are no card list and no bars: value rows, a share card,
// a choice of chips, a live row, a form worked out from the controller,
// summary boxes, buttons, a time row or a title alone. Each kind drawn
// again by its `guncelle`, once made and on the section's changes.
class OfisOzelBolum
{
public:
    explicit OfisOzelBolum(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The section; null for another kind.
    QWidget *kur(const Ofis::Bolum &b, QWidget *parent);

private:
    QWidget *degerBolumu(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    QWidget *oranKarti(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    QWidget *cipSecimi(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    QWidget *canliSatir(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    QWidget *formBolumu(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    QWidget *ozetKutulariKur(const Ofis::Bolum &b, QWidget *parent, std::function<void()> &guncelle);
    // The kinds drawn once: buttons, a time row, a title alone; null for another kind.
    QWidget *sabitKur(const Ofis::Bolum &b, QWidget *parent);
    // A section's button (`Bolum::isDugmesi`, `Bolum::dugmeler`).
    QPushButton *bolumDugmesiKur(const Ofis::BolumDugmesi &d, const Ofis::Bolum &b, QWidget *parent, int boy);

    OfisSayfaBaglami &m_b;
};
