#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where the bulk reports of one exam go: one folder per run, one file per
// student. Names come from outside text and never leave the folder.
namespace TopluAnaliz {

// "<exam>_toplu_analiz": the exam's `sinav_adi` ("deneme" when missing or
// nothing of it is left) with Turkish letters transliterated, then every
// character but ASCII letters, digits, "_", "-" and white space dropped,
// blanks to "_"; case kept.
QString klasorAdi(const Json &sinav);
// The user's Downloads folder, else the documents folder.
QString tabanKlasor();
// Makes a new folder `ad` in `taban`, or "<ad>_(n)" with the first free n
// when taken, so a second run never mixes with the first. Throws PdfError.
QString yeniKlasor(const QString &taban, const QString &ad);
// Each row's file name ("<ad_soyad>_analiz.pdf", "ogrenci" when missing), in
// row order; a name already given gets "_(n)", so no student replaces another.
QStringList dosyaAdlari(const QList<Json> &satirlar);

} // namespace TopluAnaliz
