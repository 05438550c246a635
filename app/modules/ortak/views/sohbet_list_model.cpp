/*
 * Feeds a view from a private copy of the controller's conversation list, which is replaced under
 * a full model reset whenever that list notifies.
 */
#include "sohbet_list_model.h"

#include "modules/ortak/controllers/mesajlasma_controller.h"

SohbetListModel::SohbetListModel(std::shared_ptr<MesajlasmaController> controller, QObject *parent)
    : QAbstractListModel(parent)
    , m_controller(std::move(controller))
    , m_rows(m_controller->sohbetler())
{
    m_controller->sohbetler.subscribe(this, [this] {
        // The copy changes only between begin and end, so a view cannot mix old rows with the new
        // count; the reset also invalidates persistent indexes.
        beginResetModel();
        m_rows = m_controller->sohbetler();
        endResetModel();
    });
}

int SohbetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SohbetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const MesajSohbet &s = m_rows[index.row()];
    if (role == SohbetRole)
        return QVariant::fromValue(s);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return s.gorunenAd();
    return {};
}
