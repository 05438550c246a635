#pragma once

#include <QString>

// Texts of the blog pages made from a post's fields.
namespace BlogText {
// The post's date (ISO 8601, local time) in Turkish with `pattern`; a text
// that does not parse comes back unchanged.
QString tarihFormat(const QString &date, const QString &pattern);
// "d MMMM yyyy HH:mm".
QString uzunTarih(const QString &date);
// "d MMM yyyy".
QString kisaTarih(const QString &date);
// The plain text of an excerpt: tags removed, a few entities decoded,
// white space folded, ends trimmed.
QString excerptTemizle(const QString &html);
// A post body for the text browser: scripts, styles and frames removed;
// content longer than kIcerikSiniri is cut at a tag boundary with a note.
constexpr qsizetype kIcerikSiniri = 400'000;
QString icerikHazirla(const QString &html, bool *cut = nullptr);
// Capitals by the language-neutral rule ("i" becomes "I").
QString neutralUpper(const QString &text);
} // namespace BlogText
