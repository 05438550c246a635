#pragma once

#include "models/bildirim/bildirim.h"

#include <QAbstractListModel>

#include <memory>

class BildirimController;

// The notification centre's shown list as a model over the controller's
// list: one row moves when one row changed, else it resets.
class BildirimListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { BildirimRole = Qt::UserRole + 1 };

    explicit BildirimListModel(std::shared_ptr<BildirimController> controller,
                               QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const Bildirim &at(int row) const;

private:
    std::shared_ptr<BildirimController> m_controller;
    int m_satirlar = 0; // rows the views were told of
};
