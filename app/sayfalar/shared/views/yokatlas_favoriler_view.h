#pragma once

#include "services/favori_service.h"

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>

class QStackedLayout;

class FavoriListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setFavoriler(const QList<FavoriProgram> &favoriler);
    const FavoriProgram &favori(int row) const { return m_favoriler.at(row); }
    void removeAt(int row);

private:
    QList<FavoriProgram> m_favoriler;
};

// The favourites as cards that can be swiped from the end side towards the
// start side to remove them (Delete removes the current card as well).
class FavoriListView : public QListView
{
    Q_OBJECT
public:
    explicit FavoriListView(QWidget *parent = nullptr);
    // The drag offset of a row (0 or negative).
    int dragOffset(int row) const { return row == m_dragRow ? m_dragOffset : 0; }
    // Swipes `row` fully away (what a completed drag does).
    void swipeAway(int row);

Q_SIGNALS:
    void swiped(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_dragRow = -1;
    int m_pressX = 0;
    int m_dragOffset = 0;
};

// The programmes saved as favourites on this machine.
class YokatlasFavorilerView : public QWidget
{
    Q_OBJECT
public:
    explicit YokatlasFavorilerView(QWidget *parent = nullptr);

    FavoriListView *list() const { return m_list; }
    void loadFavoriler();
    void tumunuTemizle();

private:
    void updateView();

    bool m_loading = true;
    FavoriListModel *m_model;
    FavoriListView *m_list;
    QWidget *m_clearAll = nullptr;
    QWidget *m_subtitle = nullptr;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_empty = nullptr;
};
