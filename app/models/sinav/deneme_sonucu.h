#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

// One trial-exam result as the student's and the parent's result cards
// show it: the same keys, chips and rank rules for both roles.
struct DenemeSonucu
{
    struct Ders
    {
        QString etiket;
        QString chip; // "<label>: <net>" or "<label>: <d>/<y> (<net>)"
    };

    QString sinavAdi;
    QString sinavTarihi;
    QString sinavTuru;
    double puan = 0.0;
    double toplamNet = 0.0;
    QList<Ders> dersler; // only the subjects that show a chip, in chip order
    QString siralama;    // the rank line; empty when none is shown

    // Never fails; a non-object gives an empty result named "Deneme Sınavı".
    static DenemeSonucu fromJson(const Json &map);
    // The net as a chip writes it: one decimal when it has a fraction.
    static QString netText(double net);
    // The chip of one subject; empty when it is not shown.
    static QString
    chip(const QString &etiket, const Json &net, const Json &dogru, const Json &yanlis);
    // "Son Puan" of a list: the first result's score with two decimals, "0"
    // when it is not a number.
    static QString sonPuan(const QList<Json> &sonuclar);
    // The object elements of a reply's "data" list.
    static QList<Json> objects(const Json &list);
};
