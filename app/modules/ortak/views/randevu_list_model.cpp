/*
 * Serves one of the controller's two lists to a view from its own copy, with an open and a busy
 * flag for each row. A change of the list replaces the copy inside a model reset. A change of the
 * busy set only announces MesgulRole for all rows, since data() asks the controller for that flag
 * at every call.
 */
#include "randevu_list_model.h"

#include "modules/ortak/controllers/randevu_controller.h"

RandevuListModel::RandevuListModel(std::shared_ptr<RandevuController> controller,
                                   bool gelen,
                                   QObject *parent)
    : QAbstractListModel(parent)
    , m_controller(std::move(controller))
    , m_gelen(gelen)
{
    const Rx<QList<Randevu>> &liste = m_gelen ? m_controller->gelenler : m_controller->gidenler;
    liste.subscribe(this, [this] { yenidenOku(); });
    m_controller->islemdekiler.subscribe(this, [this] {
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {MesgulRole});
    });
    m_rows = liste();
}

void RandevuListModel::yenidenOku()
{
    // The rows are swapped only between these two calls, so the view is told before and after.
    // m_acik is left alone: it holds ids, so a card stays open even when its row moves.
    beginResetModel();
    m_rows = m_gelen ? m_controller->gelenler() : m_controller->gidenler();
    endResetModel();
}

int RandevuListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RandevuListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Randevu &r = m_rows[index.row()];
    switch (role) {
    case RandevuRole:
        return QVariant::fromValue(r);
    case AcikRole:
        return m_acik.contains(r.id);
    case MesgulRole:
        return m_controller->islemde(r.id);
    // The delegate paints the card itself, so the counterpart's name is what a screen reader gets
    // for the row.
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole:
        return r.karsiTaraf(m_controller->rol(), m_controller->id()).ad;
    default:
        return {};
    }
}

void RandevuListModel::acKapat(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const qint64 id = m_rows[row].id;
    // remove() returns true if the id was in the set, so an open card closes here and a closed one
    // is inserted.
    if (!m_acik.remove(id))
        m_acik.insert(id);
    // The height changes with it.
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

bool RandevuListModel::acik(int row) const
{
    return row >= 0 && row < m_rows.size() && m_acik.contains(m_rows[row].id);
}
