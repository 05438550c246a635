#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The teachers' duty roster a week at a time: the shifts by weekday of the
// week shown, every loaded duty as a small card along the foot, and a new duty.
class KurumNobetView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumNobetView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    // The shifts in row order; another code (or none) shows as "Sabah".
    static const KodTablosu &nobetTurleri();
    // The week's columns from its Monday: "Pzt" to "Paz" over "d/M", the one
    // of today's day and month marked.
    static QList<Ofis::TabloSutunu> haftaSutunlari(QDate pazartesi, QDate bugun);
    // A duty's cell: its shift's row and its day's column within the week of
    // `pazartesi`; none for an unknown shift or a `tarih` that is not one of those days.
    static std::optional<Ofis::TabloYeri> nobetYeri(const Json &nobet, QDate pazartesi);
    // Said in place of the table on any week but the current one, which is
    // all the service gives; empty on the current week.
    static QString haftaNotu(QDate gun, QDate bugun);
    static Ofis::Kart nobetKarti(const Json &nobet);
};
