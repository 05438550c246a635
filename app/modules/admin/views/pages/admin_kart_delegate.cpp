#include "admin_kart_delegate.h"

#include "admin_satir_model.h"

#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "theme/app_theme.h"

#include <QAbstractItemView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
// How far a card's shadow reaches past its row, above and below.
constexpr int kGolgeTasmasi = 16;
} // namespace

AdminKartDelegate::AdminKartDelegate(const AdminSatirModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
    connect(model, &QAbstractItemModel::modelReset, this, &AdminKartDelegate::fontlariIsit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &AdminKartDelegate::fontlariIsit);
}

void AdminKartDelegate::fontlariIsit()
{
    if (m_isindi || m_model->isEmpty())
        return;
    m_isindi = true;
    // The first card drawn loads the text and icon fonts of the cards: drawn
    // once unseen on the next turn, a scroll later does not wait for them.
    QTimer::singleShot(0, this, [this] {
        if (m_model->isEmpty()) {
            m_isindi = false;
            return;
        }
        const auto *view = qobject_cast<const QAbstractItemView *>(parent());
        const int w = view ? qMax(view->viewport()->width(), 320) : 600;
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        ciz(p, QRect(0, 0, w, height(m_model->at(0), w)), m_model->at(0), false);
    });
}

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
