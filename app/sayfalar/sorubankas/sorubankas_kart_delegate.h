#pragma once

#include "widgets/icons/glyphs.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStaticText>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>

#include <functional>

class QListView;

// The painted cards of the question-bank lists. A card delegate lays its
// card out as pieces (boxes, lines of text, glyphs, circles); this base
// paints them, keeps each card's height per width, shows a piece's tooltip
// and turns a click, or Space on the current card, into the target of the
// piece hit. The cards painted are kept laid out, their texts shaped, until
// their row changes, so a scroll only draws them.
class SBKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Parca
    {
        enum class Tur { kutu, metin, ikon, daire };
        Tur tur = Tur::kutu;
        QRect rect;
        QStringList satirlar;
        QFont font;
        QColor renk; // text and glyph
        QColor dolgu;
        QColor kenar;
        qreal kalinlik = 1;
        int yaricap = 8;
        int hiza = Qt::AlignLeft | Qt::AlignVCenter;
        IconGlyph ikon;
        int ikonBoyu = 14;
        int hedef = 0; // above 0: a click target
        QString ipucu;
        QList<QStaticText> sekiller; // `satirlar` shaped, once the card is kept
    };
    // A pill: its text, colours and an optional glyph before the text.
    struct Cip
    {
        QString metin;
        QFont font;
        QColor renk;
        QColor dolgu;
        QColor kenar;
        IconGlyph ikon;
    };
    struct Kart
    {
        QList<Parca> parcalar;
        int yukseklik = 0;
        int hedef = 0; // what a click elsewhere on the card asks for

        void kutu(const QRect &r,
                  const QColor &dolgu,
                  const QColor &kenar = {},
                  int yaricap = 8,
                  qreal kalinlik = 1);
        // Lines from `r`'s top, one line spacing each; the height used.
        int metin(const QRect &r,
                  const QStringList &satirlar,
                  const QFont &font,
                  const QColor &renk,
                  int hiza = Qt::AlignLeft | Qt::AlignVCenter);
        void ikon(const QRect &r,
                  const IconGlyph &g,
                  const QColor &renk,
                  int boy,
                  int hedef = 0,
                  const QString &ipucu = {});
        void daire(const QRect &r,
                   const QColor &dolgu,
                   const QString &metin = {},
                   const QFont &font = {},
                   const QColor &renk = {});
        // A pill of `yukseklik` at `at`, at most `enFazla` wide; its width.
        int cip(const QPoint &at, const Cip &c, int yukseklik, int enFazla);
        // The same at a width already measured.
        int cipGenislikte(const QPoint &at, const Cip &c, int yukseklik, int genislik);
        // Pills in lines between `sol` and `sol + genislik` from `ust`; the
        // bottom of the last line (`ust` when there are none).
        int
        akis(const QList<Cip> &cipler, int sol, int genislik, int ust, int yukseklik, int bosluk);
        // The tick box of a card: filled with the accent and a tick when ticked.
        void secim(const QRect &r, bool secili, bool etkin);
    };

    explicit SBKartDelegate(QObject *parent = nullptr);

    // Cards of one height (0: each card's own, kept per key and width).
    void setSabitYukseklik(int yukseklik) { m_sabit = yukseklik; }
    // Forgets the heights kept when `model` is reset.
    void izle(const QAbstractItemModel *model);
    // The list of these cards over `model`: painted rows, no frame, no
    // sideways scrolling. When the heights differ, the cards in view are
    // measured at each layout and the others a few at a time between turns
    // (until then they keep the height of another width, or a guess).
    QListView *liste(QAbstractItemModel *model, const QString &name, QWidget *parent = nullptr);
    // The same settings on a list of one's own.
    void ayarla(QListView *view, QAbstractItemModel *model);

    // The card of `index` laid out in `row` (tests and hit-testing).
    Kart kart(const QModelIndex &index,
              const QRect &row,
              QStyle::State state = QStyle::State_Enabled) const;
    // The target at `point` of the card of `index` in `row`; 0 for none.
    int hedef(const QModelIndex &index, const QRect &row, const QPoint &point) const;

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

    // A transparent picture of `size` at `dpr` with what `ciz` draws on it,
    // and what it weighs in a cache counted in KB.
    static QPixmap resim(const QSize &size, qreal dpr, const std::function<void(QPainter *)> &ciz);
    static int kb(const QPixmap &pm);

    // A rounded box whose border's middle runs along `r`. Opaque, it is two
    // fills, the border under the face: the raster engine fills far faster
    // than it strokes.
    static void kutuCiz(QPainter *p,
                        const QRectF &r,
                        qreal yaricap,
                        const QColor &dolgu,
                        const QColor &kenar,
                        qreal kalinlik = 1);

    // The width a pill of `yukseklik` needs for its whole text.
    static int cipGenisligi(const Cip &c, int yukseklik);
    // Lines of `text` wrapped at `width`, at most `maxLines` (0: all).
    static QStringList satirlar(const QString &text, const QFont &font, int width, int maxLines);

Q_SIGNALS:
    void tiklandi(int row, int hedef);

protected:
    // Lays out the card of `index` in `row`; `state` says whether it is
    // enabled, has the focus or the pointer.
    virtual void yerlestir(Kart &kart,
                           const QModelIndex &index,
                           const QRect &row,
                           QStyle::State state) const = 0;
    // The key a card's height is kept under (cards of one key are alike);
    // below 0 nothing is kept.
    virtual qint64 anahtar(const QModelIndex &) const { return -1; }

private:
    int olc(const QModelIndex &index, int width) const;
    // Draws the pieces of `kart`.
    static void ciz(QPainter *p, const Kart &kart);
    // The card of `index` in a row of `size` with `state`, laid out from the
    // row's top left corner and kept until the row changes.
    const Kart &cizilen(const QModelIndex &index, const QSize &size, QStyle::State state) const;
    // Forgets the cards kept for these rows.
    void unut(int first, int last);
    // Measures the cards not yet measured at the list's width for a few
    // milliseconds, and lays the list out again when a height changed.
    void olcmeyeDevam();

    int m_sabit = 0;
    struct Yukseklik
    {
        int genislik = 0;
        int yukseklik = 0;
        bool olculdu = false; // false: a guess, the same until measured
    };
    mutable QHash<qint64, Yukseklik> m_yukseklik;
    QPointer<QListView> m_liste;
    mutable QTimer m_olcum;
    mutable int m_siradaki = 0; // the next row the timer measures
    mutable int m_ust = 0;      // the top of the row a layout asks for
    mutable int m_tahmin = 0;   // the last height measured
    struct Cizilen
    {
        QSize boyut;
        int durum = 0;
        bool koyu = false;
        Kart kart;
    };
    const QAbstractItemModel *m_izlenen = nullptr;
    mutable QCache<int, Cizilen> m_cizilen{240}; // by row
};
