#pragma once

#include "modules/bep/core/logger/app_logger.h"

#include <QAbstractListModel>

namespace bep {

// Log records as a list model; the whole record is under `kayitRolu`.
class LogKayitModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kayitRolu = Qt::UserRole + 1;
    using QAbstractListModel::QAbstractListModel;

    void setKayitlar(QList<LogKayit> kayitlar);
    const LogKayit &kayit(int satir) const { return m_kayitlar.at(satir); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<LogKayit> m_kayitlar;
};

} // namespace bep
