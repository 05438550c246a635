#pragma once

#include "modules/ortak/views/kart/kart_cizimi.h"

#include <QCache>
#include <QStyledItemDelegate>

#include <optional>
#include <utility>

// The card delegate of the institution's lists. A shown card is kept as a
// pixmap, so scrolling and repaints copy it; it is drawn again only when what
// it shows, its size, the theme, the pixel ratio, its tick or the pointer
// over it changed. Kept cards are bounded by their bytes. It draws the frame
// every card has and turns clicks into the card's areas; a card delegate
// lays out and paints only what its card shows.
class KartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What a click on a card asks for.
    enum class Alan { kart, secim, avatar, menu, dugme, alt };
    Q_ENUM(Alan)
    // Where a card's areas are; an empty `avatar` is part of the card.
    // `dugme` is a trailing button of its own (a delete button), `altlar`
    // the labelled buttons at the card's foot.
    struct Hedefler
    {
        QRect kart, secim, avatar, menu, dugme;
        QList<QRect> altlar;
    };
    // A card's frame: the card colour over a shadow (the same shape moved
    // down), an optional diagonal tint from `tintBas` to `tintSon`, the edge
    // and an optional accent bar on the left edge.
    struct Cerceve
    {
        QColor golge;
        int golgeKayma = 1;
        QColor tintBas, tintSon;
        QColor kenar;
        qreal kenarKalinligi = 1;
        QColor serit;
        bool operator==(const Cerceve &) const = default;
    };

    // The measures a card is laid out by: its margins in the row, the padding
    // inside it, the tick box, the leading picture (an avatar or a badge) and
    // the trailing button, both square (the button reaches `dugmeTasma` into
    // the padding), a chip's height and the gap between chips. The defaults
    // are the staff card's.
    struct Olculer
    {
        int kenarX = 12;
        int kenarY = 5;
        int ic = 12;
        int secim = 22;
        int onde = 52;
        int dugme = 32;
        int dugmeTasma = 3;
        int cipH = 22;
        int cipAralik = 6;

        // The card's area in `row`, before its height is known.
        QRect kart(const QRect &row) const
        {
            return row.adjusted(kenarX, kenarY, -kenarX, -kenarY);
        }
        // Where the card's contents start.
        int ust(const QRect &kart) const { return kart.top() + ic; }
        // The tick box at the left, beside the leading picture.
        QRect secimAlani(const QRect &kart) const
        {
            return QRect(kart.left() + ic, ust(kart) + (onde - secim) / 2, secim, secim);
        }
        // The leading picture from `left`.
        QRect ondeAlani(const QRect &kart, int left) const
        {
            return QRect(left, ust(kart), onde, onde);
        }
        // The trailing button at the right, beside the leading picture.
        QRect dugmeAlani(const QRect &kart) const
        {
            return QRect(kart.right() - ic - dugme + 1 + dugmeTasma,
                         ust(kart) + (onde - dugme) / 2,
                         dugme,
                         dugme);
        }
        // `kart` with its contents ending above `bottom`, the padding under them.
        QRect kapat(const QRect &kart, int bottom) const
        {
            return QRect(kart.left(), kart.top(), kart.width(), bottom + ic - kart.top());
        }
        // The height of the row of a card `kartYuksekligi` high.
        int satir(int kartYuksekligi) const { return kartYuksekligi + 2 * kenarY; }
    };

    explicit KartDelegate(const Olculer &olculer, QObject *parent = nullptr)
        : QStyledItemDelegate(parent)
        , m_olculer(olculer)
    {}

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const final;
    // As wide as the list, as tall as the card with the margins around it.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) final;

    // The area under `point`: the tick box (with a margin), the menu button,
    // the trailing button, a foot button, the avatar, else the card.
    static Alan alan(const Hedefler &h, const QPoint &point);

    // Tiles in columns at least `enAz` px wide across the list (0: a card a row).
    void setIzgara(int enAz)
    {
        m_izgara = enAz;
        m_kartlar.clear();
    }

    // At most `sutun` columns of tiles (0: as many as fit).
    void setIzgaraEnFazla(int sutun)
    {
        m_izgaraEnFazla = sutun;
        m_kartlar.clear();
    }
    // The columns of tiles across `view` (1 when the cards are not tiles).
    int sutunSayisi(const QAbstractItemView *view) const;

    // Tiles exactly `genislik` px wide (a sideways strip; 0: by the list's width).
    void setSabitGenislik(int genislik)
    {
        m_sabitGenislik = genislik;
        m_kartlar.clear();
    }

    // How many cards were drawn rather than copied since the start.
    int cizimSayisi() const { return m_cizim; }

    // Mixes what one chip shows into `seed`.
    static size_t karistir(size_t seed, const QList<KartCipi> &cipler);
    static size_t karistir(size_t seed, const QColor &color);
    static size_t karistir(size_t seed, const IconGlyph &icon);
    // Mixes in the photo at `url` once it is decoded at `width`; nothing while it loads.
    static size_t karistirFoto(size_t seed, const QString &url, int width);

Q_SIGNALS:
    // The right button reports the menu; a long press or Ctrl+click the tick box.
    void tiklandi(int row, KartDelegate::Alan alan, const QPoint &globalPos);

protected:
    // The row's id and a hash of everything its card shows; any change draws it again.
    virtual std::pair<qint64, size_t> icerik(const QModelIndex &index) const = 0;
    virtual bool secili(const QModelIndex &index) const = 0;
    // The height of the card of `index` laid out in `row`, a row of the
    // list's width with no bound below; nothing for a row it does not know.
    virtual std::optional<int> kartYuksekligi(const QRect &row, const QModelIndex &index) const = 0;
    // The areas of the card of `index` in `row`; nothing for a row it does not know.
    virtual std::optional<Hedefler> hedefler(const QRect &row, const QModelIndex &index) const = 0;
    // Draws the card of `index` in `row` (the row's rect at the origin, the
    // page colour already under it).
    virtual void
    ciz(QPainter &p, const QRect &row, const QModelIndex &index, bool secili, bool hover) const = 0;
    // How far the card of `index` is swiped to the left over the delete band.
    virtual int kayma(const QModelIndex &) const { return 0; }

    // Draws the frame of `kart` over the page colour of `row`, the whole row
    // copied from one drawn per look and size: large antialiased fills are
    // what makes a new card slow.
    static void cerceveCiz(QPainter &p, const QRect &row, const QRect &kart, const Cerceve &look);

private:
    // The columns of tiles across `width` px of `view` and the width they share.
    std::pair<int, int> izgara(const QAbstractItemView *view, int width) const;
    struct Anahtar
    {
        qint64 id = 0;
        size_t icerik = 0;
        QSize boyut;
        qreal dpr = 1;
        bool koyu = false;
        bool secili = false;
        bool hover = false;
        bool operator==(const Anahtar &) const = default;
    };
    friend size_t qHash(const Anahtar &a, size_t seed)
    {
        return qHashMulti(seed,
                          a.id,
                          a.icerik,
                          a.boyut.width(),
                          a.boyut.height(),
                          a.dpr,
                          a.koyu,
                          a.secili,
                          a.hover);
    }

    // In KiB: a few screens of wide cards, a screen of them at a pixel ratio
    // of 2. Images, so that a new card starts from a spare one.
    const Olculer m_olculer;
    mutable QCache<Anahtar, KartCizimi::KartGoruntusu> m_kartlar{24 * 1024};
    mutable int m_cizim = 0;
    // The width the kept cards have: at another width they are let go at
    // once, so their memory serves the new ones.
    mutable int m_genislik = -1;
    int m_izgara = 0;
    int m_izgaraEnFazla = 0;
    int m_sabitGenislik = 0;
    // When the left button went down on a card, for the long press.
    qint64 m_basildi = 0;
};
