#include "admin_kart_delegate.h"

#include "admin_satir_model.h"

#include "modules/admin/controllers/admin_dashboard_controller.h"

#include <QAbstractItemView>
#include <QMouseEvent>

AdminKartDelegate::AdminKartDelegate(const AdminSatirModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

const Json &AdminKartDelegate::row(const QModelIndex &index) const
{
    return m_model->at(index.row());
}

bool AdminKartDelegate::busy(const Json &row) const
{
    return isBusy && isBusy(AdminDashboardController::sayac(json::member(row, "id")));
}

QSize AdminKartDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The list's width: the item rectangle of a size query is not laid out yet.
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    const int w = view ? view->viewport()->width() : qMax(option.rect.width(), 600);
    return {w, m_model->height(index.row(), w, [this](const Json &r, int width) {
                return height(r, width);
            })};
}

bool AdminKartDelegate::editorEvent(QEvent *event,
                                    QAbstractItemModel *,
                                    const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    return mouse->button() == Qt::LeftButton
           && pressed(index, option.rect, mouse->position().toPoint());
}
