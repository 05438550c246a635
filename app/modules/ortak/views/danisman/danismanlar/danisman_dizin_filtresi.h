#pragma once

#include "modules/ortak/models/danisman_model.h"

#include <QList>
#include <QString>

// The directory's detailed filter as applied to the list shown: category
// (matched against the expertise areas), meeting kind, approval and order.
// What is counted is also applied, so the badge always matches the list.
struct DanismanDizinFiltresi
{
    QString kategori = QStringLiteral("Tümü");
    QString gorusme;                                 // "", "online", "yuzyuze"
    QString onay;                                    // "", "onaylandi", "beklemede"
    QString siralama = QStringLiteral("varsayilan"); // "varsayilan", "puan", "deneyim", "ucret"

    bool operator==(const DanismanDizinFiltresi &) const = default;

    // Number of choices that differ from "all" (0 to 4).
    int aktifSayisi() const;
    bool gecer(const DanismanModel &d) const;
    // The counsellors that pass, in the chosen order (ties keep the service's order).
    QList<DanismanModel> uygula(const QList<DanismanModel> &list) const;
};
