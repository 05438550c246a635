#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The staff's performance in a chosen period: the teachers with the three
// best on the podium and each one's criteria, and the other staff.
class KurumPerformansView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumPerformansView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &donemler();

    struct Bant
    {
        QString etiket;
        QColor renk;
    };
    // The band of an exact score (each bound belongs to the higher band).
    static Bant bant(double puan);
    // A row's score: a number, else 0.
    static double puan(const Json &satir, std::string_view anahtar = "performans_puani");
    // The three highest scores, highest first (ties keep the service order).
    static QList<Json> podyum(const QList<Json> &ogretmenler);
    // The teachers' tab: the podium's rows (marked with their place), then
    // every row in the service order.
    static QList<Json> ogretmenSatirlari(const QList<Json> &ogretmenler);
    static Ofis::Kart ogretmenKarti(const Json &satir);
    static Ofis::Kart personelKarti(const Json &satir);
    // The sheet of a teacher from the read record, or the row when none came.
    static Ofis::Detay ogretmenDetayi(const Json &satir, const Json &okunan);
};

} // namespace KurumYonetim
