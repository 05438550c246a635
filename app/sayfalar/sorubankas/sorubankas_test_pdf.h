#pragma once

#include "models/soru/soru_models.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The printable test of the test builder: A4, a header with the title and
// name and number lines on the first page, numbered questions with their
// options or answer space, "Sayfa i/N" footers and, with the answer key, a
// key page with the solutions. Fonts come from the assets only.
namespace SoruTestPdf {

// Throws PdfError (a font that cannot be loaded, a text taller than a page).
QByteArray olustur(const QString &baslik, const QList<Soru> &sorular, bool cevapli);

// The title as a file-name part (TurkishText::safeFileName: no separators,
// colons, control characters or leading dots; "Test" when nothing is left),
// at most 80 characters.
QString guvenliAd(const QString &baslik);
// "<title>_cevapli.pdf" or "<title>_soru.pdf".
QString paylasimAdi(const QString &baslik, bool cevapli);
// "<title>_<variant>_<ms since 1970>.pdf".
QString kayitAdi(const QString &baslik, bool cevapli, qint64 msSinceEpoch);

} // namespace SoruTestPdf
