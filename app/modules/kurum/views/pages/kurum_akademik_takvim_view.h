#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QColor>
#include <QDate>
#include <QList>

// The institution's academic calendar, a month at a time: the month grid
// with a dot per entry on its start day, the month's entries under it, and
// a new entry.
class KurumAkademikTakvimView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumAkademikTakvimView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    // The entry types in table order; another code shows as itself in grey.
    static const KodTablosu &turler();
    // A row's type: `tur`, "diger" when missing or empty.
    static QString turu(const Json &kayit);
    // The colour sent with a type: "#" and six lower-case hex digits.
    static QString renkKodu(const QString &tur);

    // One day of the month grid.
    struct Gun
    {
        int gun = 0;
        bool bugun = false;
        int kayit = 0;          // entries that start on it
        QList<QColor> noktalar; // the first three, in list order
    };
    // The grid of the month holding `ay`: the blanks before day 1 (Monday
    // first) and the month's days, marked by the entries whose start date
    // lies in that month and year; `bugun` marks today's cell.
    struct Ay
    {
        int bosluk = 0;
        QList<Gun> gunler;
        // The heading row, the blanks and the days.
        int hucreSayisi() const { return 7 + bosluk + int(gunler.size()); }
    };
    static Ay ayIzgarasi(QDate ay, const QList<Json> &kayitlar, QDate bugun);
};
