#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's security desk: alarms (an active one closed after a
// question), cameras, the entries and exits of a chosen day, and events.
class KurumGuvenlikView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumGuvenlikView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static Ofis::Kart alarmKarti(const Json &alarm);
    static Ofis::Kart kameraKarti(const Json &kamera);
    static Ofis::Kart girisKarti(const Json &giris);
    static Ofis::Kart olayKarti(const Json &olay);
    // An alarm is active while its `durum` is "aktif".
    static bool aktifAlarm(const Json &alarm);
    // The alarms shown, in the service's order: every active one, and the
    // first `kGecmisAlarm` past ones.
    static constexpr int kGecmisAlarm = 10;
    static QList<Json> gosterilenAlarmlar(const QList<Json> &alarmlar);
    // Active cameras over all of them, 0 with none.
    static double kameraPayi(const Json &istatistik);
};
