#pragma once

#include "core/json.h"

#include <QAbstractTableModel>
#include <QStringList>

// The records of a CSV import before they are sent, one line each in the
// given column order. A password is never shown.
class CsvOnizlemeModel : public QAbstractTableModel
{
public:
    CsvOnizlemeModel(QList<Json> rows, QStringList kolonlar, QObject *parent);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QList<Json> m_rows;
    QStringList m_kolonlar;
};
