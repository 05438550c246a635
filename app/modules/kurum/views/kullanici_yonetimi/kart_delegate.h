#pragma once

#include "ogrenci_karti.h"

#include <QCache>
#include <QStyledItemDelegate>

// The card delegate of the user-management lists. A shown card is kept as a
// pixmap, so scrolling and repaints copy it; it is drawn again only when what
// it shows, its size, the theme, the pixel ratio, its tick or the pointer
// over it changed. Kept cards are bounded by their bytes.
class KartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const final;

    // How many cards were drawn rather than copied since the start.
    int cizimSayisi() const { return m_cizim; }

    // Mixes what one chip shows into `seed`.
    static size_t karistir(size_t seed, const QList<OgrenciKarti::Cip> &cipler);
    static size_t karistir(size_t seed, const QColor &color);
    static size_t karistir(size_t seed, const IconGlyph &icon);
    // Mixes in the photo at `url` once it is decoded at `width`; nothing while it loads.
    static size_t karistirFoto(size_t seed, const QString &url, int width);

protected:
    // The row's id and a hash of everything its card shows; any change draws it again.
    virtual std::pair<qint64, size_t> icerik(const QModelIndex &index) const = 0;
    virtual bool secili(const QModelIndex &index) const = 0;
    // Draws the card of `index` in `row` (the row's rect at the origin).
    virtual void
    ciz(QPainter &p, const QRect &row, const QModelIndex &index, bool secili, bool hover) const = 0;

private:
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

    // In KiB: a few screens of wide cards, a screen of them at a pixel ratio of 2.
    mutable QCache<Anahtar, QPixmap> m_kartlar{24 * 1024};
    mutable int m_cizim = 0;
};
