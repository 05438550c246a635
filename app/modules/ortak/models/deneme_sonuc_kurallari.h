#pragma once

#include "core/json.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// How one trial exam result (a row of the service, as it came) is shown on
// its card: title, date and type, score, total net, the subject chips and
// the rank line. The student's and the parent's result pages share it.
namespace DenemeSonucKurallari {
struct Ders
{
    const char *etiket;
    const char *onek; // the key prefix: <onek>_net, _dogru, _yanlis
};
// The eight subjects in chip order.
const QList<Ders> &dersler();

QString sinavAdi(const Json &row); // "Deneme Sınavı" when missing
QString tarih(const Json &row);    // verbatim, empty when missing
QString tur(const Json &row);      // verbatim, empty when missing
// Score with 2 decimals, total with 1 and " net"; only JSON numbers count.
QString puanMetni(const Json &row);
QString netMetni(const Json &row);
// "<label>: <net>" or "<label>: <d>/<y> (<net>)"; none for a subject with
// net 0 and no correct answers.
std::optional<QString>
dersChip(const QString &etiket, const Json &net, const Json &dogru, const Json &yanlis);
QStringList chipler(const Json &row);
// The chips with the net each was made from (for its colour band).
struct DersCipi
{
    QString metin;
    double net = 0;
};
QList<DersCipi> dersCipleri(const Json &row);
// The same over another subject table (the LGS subjects).
QList<DersCipi> dersCipleri(const Json &row, const QList<Ders> &tablo);
// The net's band on the institution's result cards: 20 or more green,
// 10 or more amber, below 10 grey-blue.
QColor netRengi(double net);
// "Sıra — Sınıf: … | Şube: … | Kurum: … | Genel: …" when the class or the
// institution rank is above 0.
std::optional<QString> siraSatiri(const Json &row);
} // namespace DenemeSonucKurallari
