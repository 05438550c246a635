#include "ogrenci_list_model.h"

void OgrenciListModel::setRows(const QList<Json> &rows, const QDateTime &now)
{
    QList<OgrenciKarti> kartlar;
    kartlar.reserve(rows.size());
    for (const Json &r : rows)
        kartlar.append(OgrenciKarti::from(r, now));
    bool sameIds = kartlar.size() == rowCount() && !kartlar.isEmpty();
    for (qsizetype i = 0; sameIds && i < kartlar.size(); ++i)
        sameIds = kartlar[i].id == at(int(i)).id;
    m_rows = rows;
    if (sameIds)
        replaceRecords(kartlar);
    else
        setRecords(kartlar);
}

void OgrenciListModel::setSecili(const QList<qint64> &ids)
{
    m_secili = QSet<qint64>(ids.begin(), ids.end());
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}
