#pragma once

#include "models/akademi/akademi_models.h"

#include <QAbstractListModel>
#include <QListView>

// The contents of one topic as a list model for the card grid.
class AkademiIcerikGridModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setIcerikler(QList<AkademiIcerik> list);
    const QList<AkademiIcerik> &icerikler() const { return m_list; }
    // Titles read from the cache again (a video-site title arrived).
    void basliklariYenile();
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<AkademiIcerik> m_list;
};

// The content cards in columns that follow the window's width: picture with
// type badge, duration and progress, title, uploader and details.
class AkademiIcerikGrid : public QListView
{
    Q_OBJECT
public:
    AkademiIcerikGrid(AkademiTip tip, QWidget *parent = nullptr);
    AkademiIcerikGridModel &icerikModel() { return m_model; }
    int sutunSayisi() const { return m_sutun; }
    QSize kartBoyutu() const { return m_kart; }

Q_SIGNALS:
    void icerikSecildi(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void boyutla();

    AkademiIcerikGridModel m_model;
    int m_sutun = 1;
    QSize m_kart;
};
