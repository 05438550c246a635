#pragma once

#include "services/yokatlas_program.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStyledItemDelegate>

// One page of search results with the favourite and comparison marks of each.
class ProgramListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setPrograms(const QList<YokatlasProgram> &programs);
    const YokatlasProgram &program(int row) const { return m_programs.at(row); }
    // Reads every shown programme's favourite state again.
    void refreshFavorites();
    void setSelected(const QSet<QString> &codes);
    bool isFavorite(int row) const { return m_favorites.contains(m_programs.at(row).yopKodu); }
    bool isSelected(int row) const { return m_selected.contains(m_programs.at(row).yopKodu); }

private:
    QList<YokatlasProgram> m_programs;
    QSet<QString> m_favorites;
    QSet<QString> m_selected;
};

// Paints a result card: icon, names, the two toggles, detail, chips and the
// latest figures; reports taps on the card and on each toggle.
class AramaKartiDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AramaKartiDelegate(ProgramListModel *model, QObject *parent = nullptr);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the toggles of a card in `rect` sit.
    static QRect compareRect(const QRect &rect);
    static QRect favoriteRect(const QRect &rect);
    static int heightFor(const YokatlasProgram &program);

Q_SIGNALS:
    void cardClicked(int row);
    void compareClicked(int row);
    void favoriteClicked(int row);

private:
    ProgramListModel *m_model;
};
