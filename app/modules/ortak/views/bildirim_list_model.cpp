#include "bildirim_list_model.h"

#include "modules/ortak/controllers/bildirim_controller.h"

BildirimListModel::BildirimListModel(std::shared_ptr<BildirimController> controller,
                                     QObject *parent)
    : QAbstractListModel(parent)
    , m_controller(std::move(controller))
    , m_rows(m_controller->bildirimler())
{
    m_controller->bildirimler.subscribe(this, [this] {
        beginResetModel();
        m_rows = m_controller->bildirimler();
        endResetModel();
    });
}

int BildirimListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BildirimListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Bildirim &b = m_rows[index.row()];
    switch (role) {
    case BildirimRole:
        return QVariant::fromValue(b);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return b.baslik;
    default:
        return {};
    }
}

const Bildirim &BildirimListModel::at(int row) const
{
    return m_rows[row];
}
