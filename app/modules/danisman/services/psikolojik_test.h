#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

// One document of the counsellor's psychological test library.
struct PsikolojikTest
{
    QString id; // "t-<microseconds>", also the stored file's base name
    QString ad;
    QString kategori = QStringLiteral("Diğer");
    QString tipi = QStringLiteral("pdf"); // "pdf" or "docx"
    QString dosyaPath;
    QString aciklama;
    QDateTime eklenme;
    bool favori = false;

    // Lenient: missing texts take their defaults, an unreadable date is now,
    // only the JSON boolean true is a favourite.
    static PsikolojikTest fromJson(const Json &json);
    Json toJson() const;
    PsikolojikTest copyWith(bool yeniFavori) const;
    bool isPdf() const { return tipi == QLatin1String("pdf"); }
};
