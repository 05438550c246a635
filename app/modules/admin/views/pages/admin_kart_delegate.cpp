#include "admin_kart_delegate.h"

#include "admin_satir_model.h"

#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "theme/app_theme.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace {
// How far a card's shadow reaches past its row, above and below.
constexpr int kGolgeTasmasi = 16;
} // namespace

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

void AdminKartDelegate::paint(QPainter *painter,
                              const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!index.isValid() || option.rect.isEmpty())
        return;
    const Json &r = row(index);
    const bool odak = option.state.testFlag(QStyle::State_HasFocus);
    const Anahtar key{index.row(),
                      qHashMulti(std::hash<Json>{}(r), busy(r), resimler(r)),
                      option.rect.size(),
                      painter->device() ? painter->device()->devicePixelRatioF() : 1.0,
                      AppTheme::isDark(),
                      odak};
    // With the shadow that falls past the row; clear around the card, as the
    // list shows the page through.
    const QPoint at = option.rect.topLeft() - QPoint(0, kGolgeTasmasi);
    const QSize size = option.rect.size() + QSize(0, 2 * kGolgeTasmasi);
    if (KartCizimi::kayittan(m_kartlar, key, *painter, at, size, Qt::transparent, [&](QPainter &p, QRect) {
            p.translate(0, kGolgeTasmasi);
            ciz(p, QRect(QPoint(0, 0), option.rect.size()), r, odak);
        }))
        ++m_cizim;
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
