/*
 * Serves parsed CSV records as a flat, read-only table whose column names double as the JSON keys
 * looked up in each record. Both lists are set once in the constructor, so no change signals are
 * needed.
 */
#include "csv_onizleme_model.h"

namespace {
// A cell of the preview shows its start; the whole value is still sent.
constexpr qsizetype kOnizlemeUzunlugu = 80;
} // namespace

CsvOnizlemeModel::CsvOnizlemeModel(QList<Json> rows, QStringList kolonlar, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_kolonlar(std::move(kolonlar))
{}

int CsvOnizlemeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CsvOnizlemeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kolonlar.size());
}

QVariant CsvOnizlemeModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const std::string key = m_kolonlar[index.column()].toStdString();
    const Json &row = m_rows[index.row()];
    // Tested before the value is read, so the password never reaches the view; the fixed four dots
    // do not reveal its length either.
    if (key == "sifre")
        return json::has(row, key) ? QStringLiteral("••••") : QString();
    const QString value = json::stringAt(row, key);
    // A value of 81 characters shows its first 80 and an ellipsis.
    return value.size() <= kOnizlemeUzunlugu ? value
                                             : value.left(kOnizlemeUzunlugu) + QChar(0x2026);
}

QVariant CsvOnizlemeModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1.
    return o == Qt::Horizontal ? QVariant(m_kolonlar.value(section)) : QVariant(section + 1);
}
