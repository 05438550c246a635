#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QColor>

// The institution's trial-exam analysis (home page 54, "/kurum/sinav-analiz"):
// four tabs over four reads asked together: "Genel" (the figures, the
// subject averages, the class averages and the distribution of nets),
// "Trend" (the average net exam by exam with its change), "Başarılı" (the
// most successful students, with the top-three report to save or print
// from 3 rows) and "Riskli". A tap on a student asks for the student's
// analysis.
class KurumSinavAnalizView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumSinavAnalizView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();

    // A number the service sent as a JSON number or as numeric text; 0 otherwise.
    static double sayi(const Json &satir, const char *anahtar);
    // At least 80 green, at least 60 blue, at least 40 orange, else red.
    static QColor ortalamaRengi(double ortNet);
    // The net range's colour by the start of its label.
    static QColor dagilimRengi(const QString &aralik);
    // Places 1, 2, 3 gold, silver, bronze; the others blue.
    static QColor siraRengi(int sira);
    // A subject's share of its questions in percent, not capped.
    static double yuzde(double ortalama, int soruSayisi);
    // A name under the trend chart: its first 8 characters.
    static QString kisaAd(const QString &ad);

    static Ofis::Kart sinifKarti(const Json &satir);
    // Trend rows carry their place ("_sira") and their change from the row before ("_fark").
    static QList<Json> trendSatirlari(const QList<Json> &satirlar);
    static Ofis::Kart trendKarti(const Json &satir);
    // Successful rows carry their place ("_sira").
    static QList<Json> siraliSatirlar(const QList<Json> &satirlar);
    static Ofis::Kart basariliKarti(const Json &satir);
    static Ofis::Kart riskliKarti(const Json &satir);
};
