#pragma once

#include "models/akademi/akademi_models.h"

#include <QAbstractListModel>
#include <QListView>
#include <QMetaType>

Q_DECLARE_METATYPE(AkademiIcerik)

// The user's uploads of one type as a list model.
class AkademiIcerikModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int IcerikRole = Qt::UserRole + 1;
    using QAbstractListModel::QAbstractListModel;

    void setIcerikler(QList<AkademiIcerik> list);
    const QList<AkademiIcerik> &icerikler() const { return m_list; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<AkademiIcerik> m_list;
};

// The list of content cards: accent strip, type tile, title, level, course
// and topic chips, views and duration, and a bin button that asks to delete.
class AkademiIcerikListesi : public QListView
{
    Q_OBJECT
public:
    explicit AkademiIcerikListesi(QWidget *parent = nullptr);
    void setIcerikler(QList<AkademiIcerik> list) { m_model.setIcerikler(std::move(list)); }
    const AkademiIcerikModel &icerikModel() const { return m_model; }
    // The bin button's area of a row, in viewport coordinates.
    QRect silAlani(int row) const;

Q_SIGNALS:
    void silIstendi(const AkademiIcerik &icerik);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    AkademiIcerikModel m_model;
};
