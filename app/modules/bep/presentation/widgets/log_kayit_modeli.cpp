/*
 * Serves a list of log records to item views, replacing the whole list in one model reset.
 */
#include "log_kayit_modeli.h"

namespace bep {

void LogKayitModeli::setKayitlar(QList<LogKayit> kayitlar)
{
    beginResetModel();
    m_kayitlar = std::move(kayitlar);
    endResetModel();
}

int LogKayitModeli::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_kayitlar.size());
}

QVariant LogKayitModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_kayitlar.size())
        return {};
    const LogKayit &k = m_kayitlar.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return k.mesaj;
    // This role gives the row number, with which kayit() returns the record itself.
    if (role == kayitRolu)
        return QVariant::fromValue(index.row());
    return {};
}

} // namespace bep
