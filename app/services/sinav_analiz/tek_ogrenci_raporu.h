#pragma once

#include "core/json.h"

class PdfDocument;

// The five pages of the single-student report ("Kişiye Özel Analiz"):
// cover, branch nets and scores, success percentages, subject analysis, and
// ranks with the comparison against all given results.
namespace TekOgrenciRaporu {
// "<name> - Kişiye Özel Analiz"
QString title(const Json &sonuc);
void build(PdfDocument &doc, const Json &sinav, const Json &sonuc, const Json &tumSonuclar);
} // namespace TekOgrenciRaporu
