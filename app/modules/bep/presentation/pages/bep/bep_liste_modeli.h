/*
 * Declares a flat, read-only list model of plans that is replaced as a whole and also hands out
 * the full record of a row.
 */
#pragma once

#include "modules/bep/data/models/bep.h"

#include <QAbstractListModel>

namespace bep {

// Plans as a list model (plan list, reports).
class BepListeModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setBepler(QList<Bep> bepler);
    // Needs a row within range, and the reference holds only until the next setBepler.
    const Bep &bep(int satir) const { return m_bepler.at(satir); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Bep> m_bepler;
};

} // namespace bep
