/*
 * Keeps the ticked ids in a set for lookup and in a list for the order of ticking; both must
 * change together. Only ids above 0 are taken in, and `degisti` is emitted only when the selection
 * really changed.
 */
#include "ofis_secim.h"

void OfisSecim::sec(qint64 id, bool secili)
{
    if (id <= 0 || secili == this->secili(id))
        return;
    if (secili) {
        m_kume.insert(id);
        m_sirali.append(id);
    } else {
        m_kume.remove(id);
        m_sirali.removeOne(id);
    }
    Q_EMIT isaretlendi(id, secili);
    Q_EMIT degisti();
}

void OfisSecim::hepsiniSec(const QList<qint64> &ids)
{
    bool yeni = false;
    for (qint64 id : ids) {
        if (id <= 0 || m_kume.contains(id))
            continue;
        m_kume.insert(id);
        m_sirali.append(id);
        yeni = true;
    }
    // One signal for the whole batch; `isaretlendi` is not emitted for the single ids.
    if (yeni)
        Q_EMIT degisti();
}

bool OfisSecim::hepsiSecili(const QList<qint64> &ids) const
{
    // Stays false for a list without a valid id, so an empty list does not count as all ticked.
    bool herhangi = false;
    for (qint64 id : ids) {
        if (id <= 0)
            continue;
        if (!m_kume.contains(id))
            return false;
        herhangi = true;
    }
    return herhangi;
}

void OfisSecim::temizle()
{
    if (m_sirali.isEmpty())
        return;
    m_sirali.clear();
    m_kume.clear();
    Q_EMIT degisti();
}

void OfisSecim::yalnizca(const QList<qint64> &ids)
{
    const QSet<qint64> kalan(ids.cbegin(), ids.cend());
    const qsizetype once = m_sirali.size();
    m_sirali.removeIf([&](qint64 id) { return !kalan.contains(id); });
    if (m_sirali.size() == once)
        return;
    m_kume = QSet<qint64>(m_sirali.cbegin(), m_sirali.cend());
    Q_EMIT degisti();
}
