#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The timetable builder's fixed curriculum: seven levels, their subjects and
// each subject's topics, in the order shown; subject colours; the levels
// that suit a class text.
namespace DuzeyKatalog {

using Dersler = QList<QPair<QString, QStringList>>; // subject -> topics, in order

const QStringList &tumDuzeyler();
// The subjects of a level in order; empty for a text that is no level.
const Dersler &dersler(const QString &duzey);
QStringList dersAdlari(const QString &duzey);
// The topics of a subject of a level; empty when the catalogue lacks either.
QStringList konular(const QString &duzey, const QString &ders);

// ARGB colour of a subject, by the first rule whose text its lower-cased name holds.
qint64 dersRenk(const QString &ders);
// The levels that suit a class text ("12", "Mezun", "8. Sınıf"), possibly none.
QStringList ogrenciDuzeylerinden(const QString &sinif);

} // namespace DuzeyKatalog
