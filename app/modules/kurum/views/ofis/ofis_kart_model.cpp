#include "ofis_kart_model.h"

namespace {
// The same row of the service: by its id, else (rows without one) by its place.
bool ayniSatir(const OfisKartSatiri &a, const OfisKartSatiri &b)
{
    const Json &x = *a.veri;
    const Json &y = *b.veri;
    const bool xId = x.is_object() && x.contains("id");
    const bool yId = y.is_object() && y.contains("id");
    if (xId != yId)
        return false;
    return !xId || x.at("id") == y.at("id");
}

bool ayniIcerik(const OfisKartSatiri &a, const OfisKartSatiri &b)
{
    return a.veri == b.veri || *a.veri == *b.veri;
}
} // namespace

OfisKartModel::OfisKartModel(KartFn kart, QObject *parent)
    : RecordListModel<OfisKartSatiri>(parent)
    , m_kartFn(std::move(kart))
{}

void OfisKartModel::setRows(QList<Json> rows)
{
    // The list already shown (the page's own, shared): nothing to compare.
    if (rows.size() == m_rows.size() && (rows.isEmpty() || rows.constData() == m_rows.constData()))
        return;
    // Kept alive while the rows kept still point into it.
    const QList<Json> onceki = std::exchange(m_rows, std::move(rows));
    QList<OfisKartSatiri> yeni(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        yeni[i].veri = &m_rows.at(i);
    const qsizetype onceSayi = size();
    const bool degisti = mergeRecords(std::move(yeni), ayniSatir, ayniIcerik);
    for (qsizetype i = 0; i < size(); ++i)
        at(int(i)).veri = &m_rows.at(i);
    // Rows replaced in place may have another height: the list lays out
    // again, from the heights it knows, keeping its place.
    if (degisti && onceSayi == size()) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
        Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    }
}

void OfisKartModel::yenile()
{
    if (isEmpty())
        return;
    // Same rows in the same places: only their cards and heights are new.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    for (const OfisKartSatiri &s : records()) {
        s.kart.reset();
        s.yukseklik = -1;
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

const Ofis::Kart &OfisKartModel::kartOf(const OfisKartSatiri &satir) const
{
    if (!satir.kart)
        satir.kart = m_kartFn ? m_kartFn(*satir.veri) : Ofis::Kart{};
    return *satir.kart;
}

int OfisKartModel::yukseklik(int i, int width, const std::function<int()> &olc) const
{
    const OfisKartSatiri &s = at(i);
    if (s.genislik != width || s.yukseklik < 0) {
        s.genislik = width;
        s.yukseklik = olc();
    }
    return s.yukseklik;
}

bool OfisKartModel::acik(int index) const
{
    const Ofis::Kart &k = kart(index);
    return !k.acilan.isEmpty() && m_acik.contains(k.id);
}

void OfisKartModel::acKapa(int index)
{
    const Ofis::Kart &k = kart(index);
    if (k.acilan.isEmpty())
        return;
    if (!m_acik.remove(k.id))
        m_acik.insert(k.id);
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    at(index).yukseklik = -1;
    Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}
