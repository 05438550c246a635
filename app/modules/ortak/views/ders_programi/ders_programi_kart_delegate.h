#pragma once

#include "services/ders_programi.h"

#include "widgets/record_list_model.h"

#include <QListView>
#include <QStyledItemDelegate>

// The counsellor's stored programmes as rows.
class DersProgramiListModel : public RecordListModel<DersProgrami>
{
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;
    const DersProgrami &program(int row) const { return at(row); }

protected:
    QString title(const DersProgrami &p) const override { return p.ogrenciAd; }
};

// One programme card: avatar, name, school, badges (level, blocks, target,
// date) and the "PDF Önizle" and "Programı Sil" buttons.
class DersProgramiKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeight = 92;
    enum class Alan { kart, pdf, sil };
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
    // Where a point of a card's rect falls.
    static Alan alan(const QRect &card, const QPoint &point);
    static QRect pdfRect(const QRect &card);
    static QRect silRect(const QRect &card);
    // The badge texts of a programme, in order.
    static QStringList rozetler(const DersProgrami &program);

Q_SIGNALS:
    void tiklandi(int row, DersProgramiKartDelegate::Alan alan);
};

// The list of cards at its full height: the page around it scrolls.
class DersProgramiListView : public QListView
{
    Q_OBJECT
public:
    explicit DersProgramiListView(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void refreshHeight();
};
