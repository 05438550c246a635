#pragma once

#include "models/dudi/dudi_models.h"

#include <QList>
#include <QString>

// Guidance cards and the documents of each card (box "nuvela_dudi_v1"), with
// a 10-minute window. Reads before init() give empty results; writes throw StateError.
class DudiCacheService
{
public:
    static void init();

    static QList<DudiKart> getKartlar();
    static void setKartlar(const QList<DudiKart> &kartlar);
    static bool kartlarFresh();
    static void invalidateKartlar(const QString &sayfaKod);

    static QList<DudiPdf> getPdfler(qint64 kartId);
    static void setPdfler(qint64 kartId, const QList<DudiPdf> &pdfler);
    static bool pdflerFresh(qint64 kartId);
    static void invalidatePdfler(qint64 kartId);

    static constexpr qint64 freshnessMsecs = 10 * 60 * 1000;
    static inline const QString sayfaKod = QStringLiteral("yks_ozel");
};
