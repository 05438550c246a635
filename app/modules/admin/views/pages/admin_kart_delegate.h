#pragma once

#include "core/json.h"

#include <QStyledItemDelegate>

#include <functional>

class AdminSatirModel;

// The base of the admin lists' card delegates: the card's height per width,
// kept by the model until its rows change, and left-button presses handed to
// `pressed` with the item rectangle.
class AdminKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AdminKartDelegate(const AdminSatirModel *model, QObject *parent = nullptr);

    // Whether a decision on the row's id runs (buttons dimmed, no press).
    std::function<bool(qint64)> isBusy;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    const Json &row(const QModelIndex &index) const;
    bool busy(const Json &row) const;
    virtual int height(const Json &row, int width) const = 0;
    // A press at `at` inside `item`; true when it was taken.
    virtual bool pressed(const QModelIndex &index, const QRect &item, const QPoint &at) = 0;

private:
    const AdminSatirModel *m_model;
};
