#pragma once

#include "models/mesaj/mesaj_models.h"

#include <QStyledItemDelegate>

class SwipeToDelete;

// Paints one row of the conversation list: avatar, name, time, role chip,
// preview and the unread badge.
class SohbetListesiItem : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kYukseklik = 72;

    explicit SohbetListesiItem(QObject *parent = nullptr);
    void setSwipe(const SwipeToDelete *swipe) { m_swipe = swipe; }

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString onizleme(const MesajSohbet &sohbet);
    static QString zamanMetni(const QDateTime &zaman, const QDateTime &now);
    // The count below 100, else "99+"; empty for 0.
    static QString rozet(qint64 okunmamis);

private:
    const SwipeToDelete *m_swipe = nullptr;
};
