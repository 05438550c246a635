#pragma once

#include "modules/ortak/models/danisman_model.h"
#include "modules/ortak/views/danisman/danisman_ui.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// What the counsellor map shows of the directory list, kept apart from the
// widgets so that the rules can be read and tested on their own.
namespace HaritaKurallari {

// Approved ("onaylandi" exactly) counsellors with both coordinates set and
// neither 0, in list order.
QList<DanismanModel> haritadakiler(const QList<DanismanModel> &list);
// With `sadeceOnayli` only approved counsellors; with `ilMerkezi` those
// without coordinates stand at their province's centre (the others are left
// out), in list order.
QList<DanismanModel>
haritadakiler(const QList<DanismanModel> &list, bool sadeceOnayli, bool ilMerkezi);
// The centre (latitude, longitude) of a province of Türkiye, or of northern
// Cyprus ("Lefkoşa", "KKTC"), by its exact name after trimming; none otherwise.
std::optional<std::pair<double, double>> ilMerkezi(const QString &sehir);
// Approved counsellors, with or without a position.
int onayliSayisi(const QList<DanismanModel> &list);
// "<on the map>/<approved> danışman haritada", or "Danışman yükleniyor..."
// while no counsellor is approved.
QString altBaslik(int haritada, int onayli);
// "<n> Danışman" of the count badge.
QString rozetMetni(int haritada);

using Yildiz = DanismanUi::Yildiz;
// The five stars of a rating, left to right (DanismanUi::yildiz).
std::array<Yildiz, 5> yildizlar(double rating);
// "4.5": one decimal, a point as separator.
QString puanMetni(double rating);
// "750/seans": the fee rounded to a whole number, no separators; empty
// when there is no fee.
QString ucretMetni(double seansUcreti);

// Zoom after selecting a counsellor: kept from 10 on, else 12.
double secimYakinligi(double zoom);
// Height of the zoom buttons and the count badge above the map's bottom edge.
int dugmeYuksekligi(bool secili, bool genisletilmis, bool dar);

// The colour set of expertise tag `i` (0..4): strong, lighter, pale.
struct RenkTakimi
{
    QColor koyu;
    QColor acik;
    QColor soluk;
};
RenkTakimi etiketRengi(int i);
inline constexpr int kEnFazlaEtiket = 5;

} // namespace HaritaKurallari
