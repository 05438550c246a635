#pragma once

#include "modules/danisman/services/psikolojik_test.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

class PsikolojikTestListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setTestler(const QList<PsikolojikTest> &list);
    const PsikolojikTest &test(int row) const { return m_list.at(row); }

private:
    QList<PsikolojikTest> m_list;
};

// One test card: type tile, name, category and type badges, and the
// favourite, download, print and delete buttons.
class PsikolojikTestKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeight = 76;
    enum class Alan { kart, favori, indir, yazdir, sil };
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event,
                   QAbstractItemView *view,
                   const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    static QRect butonRect(const QRect &card, Alan alan);
    static Alan alan(const QRect &card, const QPoint &point);
    static QColor tipRengi(const PsikolojikTest &test);

Q_SIGNALS:
    void tiklandi(int row, PsikolojikTestKartDelegate::Alan alan);
};
