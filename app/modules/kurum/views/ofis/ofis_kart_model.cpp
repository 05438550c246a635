#include "ofis_kart_model.h"

OfisKartModel::OfisKartModel(KartFn kart, QObject *parent)
    : QAbstractListModel(parent)
    , m_kartFn(std::move(kart))
{}

void OfisKartModel::setRows(QList<Json> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_kartlar = QList<std::optional<Ofis::Kart>>(m_rows.size());
    m_yukseklikler = QList<int>(m_rows.size(), -1);
    endResetModel();
}

void OfisKartModel::yenile()
{
    if (m_rows.isEmpty())
        return;
    // Same rows in the same places: only their cards and heights are new.
    Q_EMIT layoutAboutToBeChanged();
    m_kartlar = QList<std::optional<Ofis::Kart>>(m_rows.size());
    m_yukseklikler = QList<int>(m_rows.size(), -1);
    Q_EMIT layoutChanged();
}

const Ofis::Kart &OfisKartModel::kart(int i) const
{
    std::optional<Ofis::Kart> &k = m_kartlar[i];
    if (!k)
        k = m_kartFn ? m_kartFn(m_rows.at(i)) : Ofis::Kart{};
    return *k;
}

int OfisKartModel::yukseklik(int i, int width, const std::function<int()> &olc) const
{
    if (width != m_genislik) {
        m_genislik = width;
        m_yukseklikler.fill(-1);
    }
    int &h = m_yukseklikler[i];
    if (h < 0)
        h = olc();
    return h;
}

int OfisKartModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OfisKartModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return kart(index.row()).baslik;
    return {};
}
