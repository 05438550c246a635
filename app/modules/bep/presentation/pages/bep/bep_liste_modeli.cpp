/*
 * Holds a copy of the plans as a flat list and gives views their text; setBepler swaps the whole
 * list inside a model reset, which tells attached views to drop their old indexes.
 */
#include "bep_liste_modeli.h"

#include "modules/bep/presentation/widgets/bep_ui.h"

namespace bep {

void BepListeModeli::setBepler(QList<Bep> bepler)
{
    beginResetModel();
    m_bepler = std::move(bepler);
    endResetModel();
}

int BepListeModeli::rowCount(const QModelIndex &parent) const
{
    // Plans have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : int(m_bepler.size());
}

QVariant BepListeModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_bepler.size())
        return {};
    const Bep &b = m_bepler.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString(ui::ogrenciAdi(b.ogrenciId) + u" • " + kademe::etiket(b.kademe) + u" • "
                       + b.egitimYili);
    return {};
}

} // namespace bep
