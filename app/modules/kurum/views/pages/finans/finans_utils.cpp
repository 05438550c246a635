/*
 * Turns a code table into filter chips and a list of rows into bars scaled to the largest amount.
 */
#include "finans_utils.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "theme/renkler.h"

#include <algorithm>

QList<Ofis::FiltreDegeri> FinansUtils::kategoriCipleri(const KodTablosu &tablo)
{
    QList<Ofis::FiltreDegeri> out = Ofis::filtreDegerleri(tablo);
    // The table's own colours are taken off, so that every chosen chip looks alike.
    for (Ofis::FiltreDegeri &v : out)
        v.renk = QColor();
    return out;
}

QList<Ofis::Cubuk> FinansUtils::kategoriCubuklari(const QList<Json> &satirlar, std::string_view anahtar,
                                                  const std::function<QString(const Json &satir)> &etiket,
                                                  int baslangic)
{
    // Starting at 0 keeps the reference at 0 for an empty list or one with only negative amounts.
    // Amounts of 50 and 200 are both measured against 200.
    double enBuyuk = 0;
    for (const Json &r : satirlar)
        enBuyuk = std::max(enBuyuk, json::doubleAt(r, anahtar));
    QList<Ofis::Cubuk> out;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const double tutar = json::doubleAt(satirlar[i], anahtar);
        out.append({etiket(satirlar[i]), formatTL(tutar), Ofis::cubukPayi(tutar, enBuyuk),
                    Renkler::finansDongusu(baslangic, int(i)), 0});
    }
    return out;
}
