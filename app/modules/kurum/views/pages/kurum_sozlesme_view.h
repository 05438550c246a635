#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QDateTime>

#include <optional>

class KodTablosu;

// The institution's contracts, filtered by status and type (both sent),
// with the active and ending-soon counts ("Yakın Bitiş" chooses the active
// ones), a days-left badge on each card and the add dialog with its two
// linked dates.
class KurumSozlesmeView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumSozlesmeView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();

    static const KodTablosu &durumlar();
    static const KodTablosu &tipler();
    // Whole calendar days from `simdi` to the end date; a bare date is due
    // at the end of that day, so today is 0 and yesterday -1. None when the
    // text is not a date.
    static std::optional<int> kalanGun(const QString &bitis, const QDateTime &simdi);
    static Ofis::Kart kart(const Json &satir);
    // The check over the add dialog's dates.
    static QString tarihDenetimi(const Ofis::Girdi &girdi);
};
