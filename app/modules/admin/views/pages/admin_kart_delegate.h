#pragma once

#include "core/json.h"

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

class AdminSatirModel;

// The base of the admin lists' card delegates: the card's height per width,
// kept by the model until its rows change, and left-button presses handed to
// `pressed` with the item rectangle. A card is drawn once per row data,
// width and look and kept as a picture, so a scroll only copies it.
class AdminKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AdminKartDelegate(const AdminSatirModel *model, QObject *parent = nullptr);

    // Whether a decision on the row's id runs (buttons dimmed, no press).
    std::function<bool(qint64)> isBusy;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const final;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // How many cards were drawn rather than copied since the start.
    int cizimSayisi() const { return m_cizim; }

protected:
    const Json &row(const QModelIndex &index) const;
    bool busy(const Json &row) const;
    virtual int height(const Json &row, int width) const = 0;
    // A press at `at` inside `item`; true when it was taken.
    virtual bool pressed(const QModelIndex &index, const QRect &item, const QPoint &at) = 0;
    // Draws the card of `row` laid out in `item`.
    virtual void ciz(QPainter &p, const QRect &item, const Json &row, bool focus) const = 0;
    // What the pictures the card of `row` shows are as far as they are
    // loaded; a card is drawn again when this changes.
    virtual size_t resimler(const Json &row) const = 0;

private:
    void fontlariIsit();

    struct Anahtar
    {
        int satir = 0;
        size_t icerik = 0;
        QSize boyut;
        qreal dpr = 1;
        bool koyu = false;
        bool odak = false;
        bool operator==(const Anahtar &) const = default;
    };
    friend size_t qHash(const Anahtar &a, size_t seed)
    {
        return qHashMulti(
            seed, a.satir, a.icerik, a.boyut.width(), a.boyut.height(), a.dpr, a.koyu, a.odak);
    }

    const AdminSatirModel *m_model;
    // In KiB: a few screens of wide cards.
    mutable QCache<Anahtar, QPixmap> m_kartlar{24 * 1024};
    mutable int m_cizim = 0;
    bool m_isindi = false;
};
