#pragma once

#include <QtGlobal>

class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

namespace Ofis {
struct Bolum;
}

// A section's card of bars (`Bolum::cubuklar`) in its margins: its title,
// painted bars, a chart or rings, their legend and its empty text, worked
// out again only when its list or map changes. The frame counts the bars
// shown as rows shown.
class OfisCubukBolumu
{
public:
    explicit OfisCubukBolumu(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    QWidget *kur(const Ofis::Bolum &b, QWidget *parent);
    // The bars of the sections shown.
    qsizetype sayi() const { return m_sayi; }

private:
    struct Parcalar;
    void basligiKur(const Ofis::Bolum &b, QWidget *card, QVBoxLayout *col);
    Parcalar cubuklariKur(const Ofis::Bolum &b, QWidget *card, QVBoxLayout *col);
    QWidget *lejantKur(const Ofis::Bolum &b, QWidget *card, QVBoxLayout *col);

    OfisSayfaBaglami &m_b;
    qsizetype m_sayi = 0;
};
