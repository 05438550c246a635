#pragma once

#include "core/json.h"

#include <QList>

class PdfDocument;

// The multi-exam report of one student ("Çoklu Sınav Analizi"): cover with
// the exams, comparison pages of eight exams each, trend, statistics and
// strengths pages. Exams are ordered by the text of `sinav_tarihi`.
namespace CokluSinavRaporu {
QList<Json> orderedByDate(const QList<Json> &sonuclar);
void build(PdfDocument &doc, const QString &ogrenciAdi, const QList<Json> &sonuclar,
           const QString &sinif, const QString &sube);
} // namespace CokluSinavRaporu
