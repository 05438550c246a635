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

} // namespace bep::sema
