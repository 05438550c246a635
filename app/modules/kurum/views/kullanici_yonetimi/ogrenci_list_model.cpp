/*
 * Keeps the student rows, makes their cards on demand and holds the ticked ids, which stay as they
 * are when the rows change.
 */
#include "ogrenci_list_model.h"

#include "models/model_json.h"

void OgrenciListModel::setRows(const QList<Json> &rows, const QDateTime &now)
{
    // The old rows are compared before anything is replaced; an empty list counts as different.
    bool sameIds = rows.size() == rowCount() && !rows.isEmpty();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i)
        sameIds = json::member(rows[i], "id") == json::member(at(int(i)), "id");
    m_now = now;
    // Emptied before the rows are handed over, as views may ask for cards during that call.
    m_kartlar = QList<std::optional<OgrenciKarti>>(rows.size());
    if (sameIds)
        replaceRecords(rows);
    else
        setRecords(rows);
}

// The reference holds until the next setRows.
const OgrenciKarti &OgrenciListModel::kart(int index) const
{
    std::optional<OgrenciKarti> &k = m_kartlar[index];
    if (!k)
        k = OgrenciKarti::from(at(index), m_now);
    return *k;
}

QVariant OgrenciListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return kart(index.row()).ad;
    return {};
}

QString OgrenciListModel::title(const Json &row) const
{
    return ModelJson::text(row, "ad_soyad");
}

void OgrenciListModel::setSecili(const QList<qint64> &ids)
{
    m_secili = QSet<qint64>(ids.begin(), ids.end());
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}
