/*
 * Supplies the list model for psychological tests and the delegate that shows its rows as cards.
 * The delegate reads each record from the model by row, and answers a click with a signal naming
 * the row and the part hit; the receiver decides what happens.
 */
#pragma once

#include "modules/danisman/services/psikolojik_test.h"

#include "widgets/record_list_model.h"

#include <QStyledItemDelegate>

class PsikolojikTestListModel : public RecordListModel<PsikolojikTest>
{
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;
    const PsikolojikTest &test(int row) const { return at(row); }

protected:
    QString title(const PsikolojikTest &t) const override { return t.ad; }
};

// One test card: type tile, name, category and type badges, and the
// favourite, download, print and delete buttons.
class PsikolojikTestKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Height of the visible card alone; sizeHint adds the gap below it, so the row is taller than
    // this.
    static constexpr int kHeight = 76;
    // kart stands for the rest of the card and is what alan() returns when no button contains the
    // point.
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
    // Painting and hit testing both use this rectangle. Pass the card without its gap, since the
    // buttons are centred on the given height.
    static QRect butonRect(const QRect &card, Alan alan);
    static Alan alan(const QRect &card, const QPoint &point);
    static QColor tipRengi(const PsikolojikTest &test);

Q_SIGNALS:
    // The row is the one at the moment of release; look up its record before the list changes.
    void tiklandi(int row, PsikolojikTestKartDelegate::Alan alan);
};
