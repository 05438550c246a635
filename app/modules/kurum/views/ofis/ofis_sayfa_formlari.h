#pragma once

#include "ofis_form_paneli.h"

#include "modules/kurum/models/ofis/ofis_satir_eylemi.h"
#include "modules/kurum/models/ofis/ofis_sayfa_formu.h"

#include <memory>

class KurumListeController;
class QWidget;
struct OfisSayfaBaglami;

// The page's forms (`Sayfa::formlar`): opened in a dialog or over the
// window, or shown in the page in their card (`Sayfa::sayfaFormu`, a
// section's form), and sent through the controller; a row action's form
// opened on its row.
class OfisSayfaFormlari
{
public:
    explicit OfisSayfaFormlari(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // Opens the named form of the declaration.
    void formAc(const QString &ad);
    OfisFormPaneli::Gonderen formGonderen(const Ofis::SayfaFormu &f) const;
    // The declared form shown in the page, in its card.
    QWidget *sayfaFormuKur(QWidget *parent);
    // A page form's card: the page's own, or a column section's.
    QWidget *formKartiKur(Ofis::SayfaFormu f, QWidget *parent);
    // A row action: its form opened on the row, or its send (asked first
    // where it declares a question).
    static void satirEylemiBaslat(QWidget *pencere, const std::shared_ptr<KurumListeController> &c,
                                  const Ofis::SatirEylemi &e, const Json &satir, bool uyariUstte);

private:
    // Fields bound to values of the controller (`SayfaFormu::bagli`) write
    // them as typed and open on them; their keys.
    static QStringList baglariKur(Ofis::SayfaFormu &f);
    // The other place's typing shows in the bound fields.
    static void baglilariIzle(OfisFormPaneli *panel, const Ofis::SayfaFormu &f, const QStringList &bagliAnahtarlar);
    // The confirm button busy while the declared flag holds.
    void onayiIzle(OfisFormPaneli *panel, const Ofis::SayfaFormu &f);

    OfisSayfaBaglami &m_b;
};
