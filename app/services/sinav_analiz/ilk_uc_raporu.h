#pragma once

#include "core/json.h"

#include <QList>

class PdfDocument;

// The top-three report of one exam ("İlk 3 Öğrenci Raporu"): podium cover,
// comparison page and one detail page per student of the top list.
namespace IlkUcRaporu {
// "<exam> - İlk 3 Öğrenci Raporu"
QString title(const Json &sinav);
// The first three rows by `puan`, highest first (fewer when fewer rows).
QList<Json> topList(const QList<Json> &sonuclar);
void build(PdfDocument &doc, const Json &sinav, const QList<Json> &sonuclar);
} // namespace IlkUcRaporu
