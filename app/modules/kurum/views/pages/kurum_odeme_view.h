#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The fees students owe, on three tabs read together: the records with how
// much is paid (the status sent, the category narrowing the loaded rows),
// the overdue ones under their header, and the collection statistics;
// receiving a payment from a record.
class KurumOdemeView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumOdemeView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();

    static const KodTablosu &kategoriler();
    static const KodTablosu &durumlar();
    static Ofis::Kart odemeKarti(const Json &satir);
    static Ofis::Kart gecikenKarti(const Json &satir);
    // The overdue records' `kalan_borc` added up.
    static double gecikenToplami(const QList<Json> &geciken);
    // A category of the statistics: its collected share ("%75") and bar,
    // what was collected and what is due.
    static Ofis::Kart kategoriKarti(const Json &satir);
    // The monthly columns: heights against the largest month, short amounts
    // on top, the month from the sixth character of `ay` (a shorter one whole).
    static QList<Ofis::Cubuk> trendCubuklari(const Json &istatistik);
    static QString ayEtiketi(const QString &ay);
};
