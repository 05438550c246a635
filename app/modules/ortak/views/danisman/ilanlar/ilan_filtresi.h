#pragma once

#include "modules/ortak/models/danisman_ilan_model.h"

#include <QList>
#include <QString>

// The all-listings page's filter choices. Every choice that counts as an
// active filter also narrows or orders what the list shows.
struct IlanFiltresi
{
    QString kategori = QStringLiteral("Tümü");       // a category chip's label
    QString tip;                                     // empty or a kind code
    QString siralama = QStringLiteral("varsayilan"); // "varsayilan", "fiyat" or "sure"

    int aktifSayisi() const;
    // The listings that pass, in the service's order unless an order is
    // chosen (then by price or duration, lowest first; ties keep theirs).
    // A category matches a listing whose category contains it, case aside.
    QList<DanismanIlanModel> uygula(const QList<DanismanIlanModel> &ilanlar) const;
    bool operator==(const IlanFiltresi &) const = default;
};

// The own listings' status filter: empty keeps every listing, "aktif" the
// active ones, "pasif" every one that is not active.
QList<DanismanIlanModel> durumaGore(const QList<DanismanIlanModel> &ilanlar, const QString &durum);
