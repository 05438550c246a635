/*
 * Keeps the rows of one role together with their lazily made cards and measured heights. setRows
 * puts the matching cache entry first, and kart and yukseklik read only that entry, so it has to
 * run before either of them.
 */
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
    // Comparing the data pointers finds a list seen before without comparing its rows.
    qsizetype kept = -1;
    for (qsizetype i = 0; kept < 0 && i < m_listeler.size(); ++i) {
        const QList<Json> &k = m_listeler[i].rows;
        if (k.size() == rows.size() && k.constData() == rows.constData())
            kept = i;
    }
    if (kept >= 0) {
        m_listeler.move(kept, 0);
    } else {
        // The front is the latest used, so the list dropped at the limit is the one unused for
        // longest.
        if (m_listeler.size() >= kListeSayisi)
            m_listeler.removeLast();
        m_listeler.prepend({rows,
                            QList<std::optional<PersonelKarti>>(rows.size()),
                            QList<int>(rows.size(), -1),
                            -1});
    }
    if (sameIds)
        replaceRecords(rows);
    else
        setRecords(rows);
}

const PersonelKarti &PersonelListModel::kart(int index) const
{
    std::optional<PersonelKarti> &k = m_listeler.first().kartlar[index];
    if (!k)
        k = PersonelKarti::from(at(index), m_konfig);
    return *k;
}

int PersonelListModel::yukseklik(int index, int width, const std::function<int()> &olc) const
{
    Liste &l = m_listeler.first();
    // Each kept list remembers its own width; at another width all its heights go back to -1,
    // meaning not measured.
    if (width != l.genislik) {
        l.genislik = width;
        l.yukseklikler.fill(-1);
    }
    int &h = l.yukseklikler[index];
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
    // index(rowCount() - 1) would be no valid row in an empty list.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}
