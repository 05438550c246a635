/*
 * Translates changes of the controller's list into model signals. The subscription runs after the
 * list has changed, so m_satirlar remembers the count last announced to the views until the
 * matching signal is sent.
 */
#include "bildirim_list_model.h"

#include "modules/ortak/controllers/bildirim_controller.h"

BildirimListModel::BildirimListModel(std::shared_ptr<BildirimController> controller,
                                     QObject *parent)
    : QAbstractListModel(parent)
    , m_controller(std::move(controller))
    , m_satirlar(int(m_controller->bildirimler->size()))
{
    m_controller->bildirimler.subscribe(this, [this] {
        const auto &degisim = m_controller->satirDegisimi();
        // A row beyond the announced count cannot be signalled singly and falls through to the
        // reset.
        if (degisim && degisim->satir < m_satirlar) {
            const int satir = int(degisim->satir);
            if (degisim->silindi) {
                // Deleting row 2 of 5 announces 2..2, lowers the count to 4, then ends the
                // removal.
                beginRemoveRows({}, satir, satir);
                --m_satirlar;
                endRemoveRows();
            } else {
                Q_EMIT dataChanged(index(satir), index(satir));
            }
            return;
        }
        beginResetModel();
        m_satirlar = int(m_controller->bildirimler->size());
        endResetModel();
    });
}

int BildirimListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_satirlar;
}

QVariant BildirimListModel::data(const QModelIndex &index, int role) const
{
    const QList<Bildirim> &satirlar = m_controller->bildirimler();
    // Tested against the list itself, which may already be shorter than m_satirlar.
    if (!index.isValid() || index.row() >= satirlar.size())
        return {};
    const Bildirim &b = satirlar[index.row()];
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
    // Unchecked; callers test the row first.
    return m_controller->bildirimler->at(row);
}
