#pragma once

#include <QString>
#include <QStringList>

// The module's tables and indexes as SQL text.
namespace bep::sema {

inline constexpr int surum = 6;

// The nine CREATE TABLE statements in creation order.
QStringList tablolar();
// The four CREATE INDEX statements.
QStringList indeksler();
QString destekHizmetleriTablosu();
// The ids of the sample students the seed added: only these may ever be
// removed by a later seed. Older versions of the module ignore the table.
QString ornekOgrencilerTablosu();
// Facts about the file itself ("anahtar" -> "deger"), e.g. when the catalogue
// was loaded whole. Older versions of the module ignore the table.
QString bilgiTablosu();

} // namespace bep::sema
