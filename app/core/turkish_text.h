#pragma once

#include <QString>

// Turkish case rules and transliteration, in one place.
namespace TurkishText {

// Turkish lower case: "I" -> "ı", "İ" -> "i".
QString lower(const QString &text);
// Turkish upper case for display: "i" -> "İ", "ı" -> "I" ("BİLİŞİM").
QString upper(const QString &text);
// The simple one-to-one lower-casing used for matching: "İ" -> "i", every
// other letter by its default one-to-one mapping (so "I" -> "i").
QString simpleLower(const QString &text);
// First letter of every blank-separated word in Turkish upper case.
QString capitalizeWords(const QString &text);
// ç→c ğ→g ı→i İ→I ö→o ş→s ü→u (and their capitals).
QString transliterate(const QString &text);
// A file name made from outside text: transliterated, without path separators
// or characters that file systems refuse, every run of white space (tabs,
// line breaks, no-break spaces) one plain blank, trimmed; never empty
// (`fallback`).
QString safeFileName(const QString &text, const QString &fallback = QStringLiteral("dosya"));

} // namespace TurkishText
