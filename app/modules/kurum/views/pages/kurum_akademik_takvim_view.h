#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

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

    // The month grid: a dot per entry on its start day, in the type's colour, at most three.
    static Ofis::AyIzgarasi izgara();
};
