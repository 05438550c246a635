#pragma once

#include "randevu_aksiyonlari.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QStyledItemDelegate>

// Paints an appointment card: status badge, counterpart, date and status
// chip; open, the detail rows and the action buttons of its status.
class RandevuKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Aksiyon = RandevuAksiyonlari::Aksiyon;

    RandevuKartDelegate(QString rol, qint64 id, bool gelen, QObject *parent = nullptr);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The detail rows of an open card: label and value.
    static QList<QPair<QString, QString>> satirlar(const Randevu &r);
    // Where the card's parts stand inside the item rectangle.
    QRect basAlani(const QRect &item) const;
    QList<QPair<Aksiyon, QRect>> butonlar(const QRect &item, const Randevu &r, bool acik) const;

    static constexpr int kAralik = 10;

Q_SIGNALS:
    void basaTiklandi(const QModelIndex &index);
    void aksiyonSecildi(const QModelIndex &index, RandevuAksiyonlari::Aksiyon aksiyon);

protected:
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int satirYuksekligi(const QString &deger, int genislik) const;
    QRect kart(const QRect &item) const;
    int acikYukseklik(const Randevu &r, int genislik) const;

    QString m_rol;
    qint64 m_id;
    bool m_gelen;
};
