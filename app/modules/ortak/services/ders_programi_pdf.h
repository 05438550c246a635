#pragma once

#include "services/ders_programi.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The weekly study programme as an official A4 document: header with the
// document number and date, four information strips, one section per
// weekday, the subject distribution, three signature fields and a footer on
// every page.
namespace DersProgramiPdf {

// The document's bytes; `foto` is the student's photo when one is at hand.
// Throws PdfError (fonts missing, the document cannot be written) after
// logging it.
QByteArray olustur(const DersProgrami &program, const QImage &foto = {});

// "NV-YYYYMMDD-<id, 4 characters>-<last 4 digits of the milliseconds>"
QString belgeNo(const DersProgrami &program);
// "05.03.2025"
QString tarihStr(const QDateTime &zaman);

// Per subject, in the order of first appearance, then by block count.
struct DersOzet
{
    QString ders;
    qint64 renk = 0;
    int adet = 0;
    int hedef = 0;
};
QList<DersOzet> ozetler(const QList<DersBlok> &bloklar);

// A name made safe for a file: everything but letters (Turkish ones
// included), digits, "_" and "-" becomes "_", runs of "_" one "_".
QString guvenliAd(const QString &ad);
// "ders_programi_<guvenliAd>_<milliseconds of guncelleme>.pdf"
QString dosyaAdi(const DersProgrami &program);

// One diagnostic line of the timetable documents ("PDF_DERS_PRG").
void log(const QString &mesaj, const QString &hata = {});

} // namespace DersProgramiPdf
