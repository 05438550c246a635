#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

// Display forms of the values of account rows.
namespace KullaniciMetin {

// Turkish title case of names, schools and places ("  fen   LİSESİ " ->
// "Fen Lisesi"); e-mail and web addresses and numbers stay as they are.
QString tCase(const QString &text);
// The value's text (a number in decimal form); null gives "".
QString tCase(const Json &value);
// One word: the first letter upper case, the rest lower case, the Turkish way.
QString capWordTr(const QString &word);

// Ten digits as "532 123 45 67"; anything else unchanged.
QString formatTelefon(const QString &text);
// An ISO-8601 date (or date and time) as "dd.MM.yyyy"; unreadable text unchanged.
QString formatDate(const QString &text);
// "Az önce", "5 dk önce", "3 sa önce", "Dün", "4 gün önce" or "dd.MM.yy";
// "Çevrimdışı" when the time is missing or unreadable.
QString sonGorulmeKisa(const Json &sonGiris, const QDateTime &now);

} // namespace KullaniciMetin
