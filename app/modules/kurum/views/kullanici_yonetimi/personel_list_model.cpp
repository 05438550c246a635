#include "personel_list_model.h"

#include "models/model_json.h"

PersonelListModel::PersonelListModel(PersonelRolKonfig konfig, QObject *parent)
    : RecordListModel(parent)
    , m_konfig(std::move(konfig))
{}

void PersonelListModel::setRows(const QList<Json> &rows)
{
    bool sameIds = rows.size() == rowCount() && !rows.isEmpty();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i)
        sameIds = json::member(rows[i], "id") == json::member(at(int(i)), "id");
    m_kartlar = QList<std::optional<PersonelKarti>>(rows.size());
    m_yukseklikler = QList<int>(rows.size(), -1);
    if (sameIds)
        replaceRecords(rows);
    else
        setRecords(rows);
}

const PersonelKarti &PersonelListModel::kart(int index) const
{
    std::optional<PersonelKarti> &k = m_kartlar[index];
    if (!k)
        k = PersonelKarti::from(at(index), m_konfig);
    return *k;
}

int PersonelListModel::yukseklik(int index, int width, const std::function<int()> &olc) const
{
    if (width != m_genislik) {
        m_genislik = width;
        m_yukseklikler.fill(-1);
    }
    int &h = m_yukseklikler[index];
    if (h < 0)
        h = olc();
    return h;
}

QString PersonelListModel::title(const Json &row) const
{
    return ModelJson::text(row, "ad_soyad");
}

void PersonelListModel::setSecili(const QList<qint64> &ids)
{
    m_secili = QSet<qint64>(ids.begin(), ids.end());
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}
