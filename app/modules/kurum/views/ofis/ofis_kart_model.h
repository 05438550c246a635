#pragma once

#include "core/json.h"
#include "modules/kurum/models/ofis/ofis_kart.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>
#include <optional>

// The rows of a back-office list and their cards. A card is worked out from
// its row when it is first shown, and its height once per width, so a reply
// of thousands paints its first screen at once.
class OfisKartModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using KartFn = std::function<Ofis::Kart(const Json &)>;

    explicit OfisKartModel(KartFn kart, QObject *parent = nullptr);

    void setRows(QList<Json> rows);
    // Works the cards out again from the same rows (marks that depend on now).
    void yenile();
    const QList<Json> &rows() const { return m_rows; }
    const Json &row(int index) const { return m_rows.at(index); }
    const Ofis::Kart &kart(int index) const;
    int yukseklik(int index, int width, const std::function<int()> &olc) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    KartFn m_kartFn;
    QList<Json> m_rows;
    mutable QList<std::optional<Ofis::Kart>> m_kartlar;
    mutable QList<int> m_yukseklikler;
    mutable int m_genislik = -1;
};
