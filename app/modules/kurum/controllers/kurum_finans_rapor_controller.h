#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's year in figures: the service's summary of one year
// (totals, monthly income and expense, category lists) and its CSV text.
class KurumFinansRaporController : public KurumListeController
{
    Q_OBJECT
public:
    KurumFinansRaporController();
    static std::shared_ptr<KurumFinansRaporController> bul()
    {
        return bulVeyaKaydet<KurumFinansRaporController>();
    }

    // The reply's "data" object of the chosen year; empty when none came.
    Rx<Json> &ozet;
    Rx<int> seciliYil;

    double gelir() const { return sayi("toplam_gelir"); }
    double gider() const { return sayi("toplam_gider"); }
    double maas() const { return sayi("toplam_maas"); }
    double net() const { return sayi("net_kar"); }
    double bekleyen() const { return sayi("bekleyen_odeme"); }
    // Each element as a real (numeric text counts); twelve zeros when missing.
    QList<double> aylikGelir() const { return aylik("aylik_gelir"); }
    QList<double> aylikGider() const { return aylik("aylik_gider"); }
    QList<Json> gelirKategorileri() const { return liste_("gelir_kategorileri"); }
    QList<Json> giderKategorileri() const { return liste_("gider_kategorileri"); }

    // Another year empties the summary, then loads; the same year loads again.
    void setYil(int yil);
    QString csvUret() const;
    // A figure in the CSV's number form: "1500.0", "1234.5".
    static QString csvSayi(double v);

private:
    double sayi(std::string_view anahtar) const;
    QList<double> aylik(std::string_view anahtar) const;
    QList<Json> liste_(std::string_view anahtar) const;
};
