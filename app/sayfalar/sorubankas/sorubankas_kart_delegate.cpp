/*
 * Lays a list row out as a card of simple parts (boxes, text, icons, circles) and uses that one
 * layout for height, painting, clicks and tooltips. yerlestir() fills a Kart; olc() takes its
 * height, cizilen() keeps it ready to paint and hedef() searches it for the part under the
 * pointer. Rows out of view start with guessed heights, which a timer measures in short slices,
 * and the list is laid out again when a guess was wrong. Painted cards are cached just for the
 * model that izle() watches, as its signals are what drops them.
 */
#include "sorubankas_kart_delegate.h"

#include "sorubankas_ui.h"
#include "theme/app_theme.h"
#include "widgets/clamped_label.h"
#include "widgets/icons/icons.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

void SBKartDelegate::Kart::kutu(
    const QRect &r, const QColor &dolgu, const QColor &kenar, int yaricap, qreal kalinlik)
{
    Parca p;
    p.tur = Parca::Tur::kutu;
    p.rect = r;
    p.dolgu = dolgu;
    p.kenar = kenar;
    p.yaricap = yaricap;
    p.kalinlik = kalinlik;
    parcalar << p;
}

// Returns the height used, so that the caller can move its next part down. Left, top and width of
// `r` count; its height is replaced by the number of lines times the line spacing. An empty list
// adds no part and takes no room.
int SBKartDelegate::Kart::metin(
    const QRect &r, const QStringList &satirlar, const QFont &font, const QColor &renk, int hiza)
{
    if (satirlar.isEmpty())
        return 0;
    Parca p;
    p.tur = Parca::Tur::metin;
    const int h = QFontMetrics(font).lineSpacing() * int(satirlar.size());
    p.rect = QRect(r.left(), r.top(), r.width(), h);
    p.satirlar = satirlar;
    p.font = font;
    p.renk = renk;
    p.hiza = hiza;
    parcalar << p;
    return h;
}

// A `hedef` above zero makes the icon a click target for hedef(), and a hint text makes it answer
// in helpEvent(). Both go by the rect, not by the drawn size `boy`.
void SBKartDelegate::Kart::ikon(const QRect &r,
                                const IconGlyph &g,
                                const QColor &renk,
                                int boy,
                                int hedef,
                                const QString &ipucu)
{
    Parca p;
    p.tur = Parca::Tur::ikon;
    p.rect = r;
    p.ikon = g;
    p.renk = renk;
    p.ikonBoyu = boy;
    p.hedef = hedef;
    p.ipucu = ipucu;
    parcalar << p;
}

void SBKartDelegate::Kart::daire(const QRect &r,
                                 const QColor &dolgu,
                                 const QString &metin,
                                 const QFont &font,
                                 const QColor &renk)
{
    Parca p;
    p.tur = Parca::Tur::daire;
    p.rect = r;
    p.dolgu = dolgu;
    p.satirlar = QStringList{metin};
    p.font = font;
    p.renk = renk;
    parcalar << p;
}

namespace {
// Room for a chip's icon: half the chip's height plus 6 px, or nothing without an icon. Measuring
// and drawing both use it, so they agree; a height of 24 gives 18.
int ikonPayi(const SBKartDelegate::Cip &c, int yukseklik)
{
    return c.ikon.isNull() ? 0 : yukseklik / 2 + 6;
}
} // namespace

int SBKartDelegate::cipGenisligi(const Cip &c, int yukseklik)
{
    // The text width is rounded up so that a fraction of a pixel does not cause an ellipsis. The
    // 20 px cover the 9 px kept free at either side and leave 2 to spare: a text of 51.3 px with
    // an icon at height 24 gives 52 + 20 + 18 = 90.
    return int(std::ceil(QFontMetricsF(c.font).horizontalAdvance(c.metin))) + 20
           + ikonPayi(c, yukseklik);
}

int SBKartDelegate::Kart::cip(const QPoint &at, const Cip &c, int yukseklik, int enFazla)
{
    return cipGenislikte(at, c, yukseklik, std::min(enFazla, cipGenisligi(c, yukseklik)));
}

// Draws at a width the caller has already settled, so that akis() need not measure the chip a
// second time.
int SBKartDelegate::Kart::cipGenislikte(const QPoint &at, const Cip &c, int yukseklik, int w)
{
    const QFontMetrics fm(c.font);
    const int ikonlu = ikonPayi(c, yukseklik);
    const QRect r(at, QSize(w, yukseklik));
    kutu(r, c.dolgu, c.kenar, std::min(8, yukseklik / 2));
    if (ikonlu)
        ikon(QRect(r.left() + 8, r.top(), yukseklik / 2, yukseklik), c.ikon, c.renk, yukseklik / 2);
    const QRect yazi = r.adjusted(9 + ikonlu, 0, -9, 0);
    // metin() places lines from the top, so the single line is centred by hand: at height 24 and a
    // line spacing of 16 it starts 4 px down. The zero height given here is replaced in metin().
    metin(QRect(yazi.left(), r.top() + (yukseklik - fm.lineSpacing()) / 2, yazi.width(), 0),
          {fm.elidedText(c.metin, Qt::ElideRight, yazi.width())},
          c.font,
          c.renk);
    return w;
}

// Places the chips from left to right in lines and returns the bottom edge of the last line.
// Without chips `ust` comes back unchanged.
int SBKartDelegate::Kart::akis(
    const QList<Cip> &cipler, int sol, int genislik, int ust, int yukseklik, int bosluk)
{
    if (cipler.isEmpty())
        return ust;
    int x = sol;
    int y = ust;
    for (const Cip &c : cipler) {
        const int w = std::min(genislik, cipGenisligi(c, yukseklik));
        // The first chip of a line is not wrapped, so no line stays empty. With 200 px, a gap of 6
        // and chips of 90, 90 and 60 px, the second ends at 186 and the third would run from 192
        // to 252, so it starts a new line.
        if (x > sol && x + w > sol + genislik) {
            x = sol;
            y += yukseklik + bosluk;
        }
        x += cipGenislikte(QPoint(x, y), c, yukseklik, w) + bosluk;
    }
    return y + yukseklik;
}

void SBKartDelegate::Kart::secim(const QRect &r, bool secili, bool etkin)
{
    QColor accent = SB::color(SB::kAccent);
    if (!etkin)
        accent.setAlphaF(0.45);
    kutu(r.adjusted(1, 1, -1, -1),
         secili ? accent : SB::color(SB::kCard),
         secili ? accent : SB::color(SB::kHint),
         4,
         1.5);
    if (secili)
        ikon(r, Fa::check, Qt::white, 12);
}

SBKartDelegate::SBKartDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    m_olcum.setSingleShot(true);
    // A zero interval fires once the waiting events are handled, so measuring gives way to input
    // and painting. olcmeyeDevam() starts the timer again itself while rows remain.
    m_olcum.setInterval(0);
    connect(&m_olcum, &QTimer::timeout, this, &SBKartDelegate::olcmeyeDevam);
}

void SBKartDelegate::izle(const QAbstractItemModel *model)
{
    m_izlenen = model;
    // After a reset the same keys and rows may stand for other cards, so heights, measuring
    // position and painted cards all go. Inserted, removed or moved rows leave the heights alone,
    // as those are kept by key and not by row.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_yukseklik.clear();
        m_siradaki = 0;
        m_cizilen.clear();
    });
    // Cards are kept by row: a row's change drops its own, a change of rows
    // every one.
    connect(model,
            &QAbstractItemModel::dataChanged,
            this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                unut(first.row(), last.row());
            });
    const auto hepsi = [this] {
        m_cizilen.clear();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, hepsi);
    connect(model, &QAbstractItemModel::rowsRemoved, this, hepsi);
    connect(model, &QAbstractItemModel::rowsMoved, this, hepsi);
    connect(model, &QAbstractItemModel::layoutChanged, this, hepsi);
}

void SBKartDelegate::unut(int first, int last)
{
    // For a range at least as large as the cache, clearing replaces the walk over the rows: with
    // 20 cards kept, a change of rows 0 to 9999 costs one call instead of 10000 removals. Cards
    // dropped needlessly are just laid out again.
    if (last - first + 1 >= m_cizilen.size()) {
        m_cizilen.clear();
        return;
    }
    for (int row = first; row <= last; ++row)
        m_cizilen.remove(row);
}

QListView *SBKartDelegate::liste(QAbstractItemModel *model, const QString &name, QWidget *parent)
{
    auto *view = new QListView(parent);
    view->setObjectName(name);
    ayarla(view, model);
    return view;
}

void SBKartDelegate::ayarla(QListView *view, QAbstractItemModel *model)
{
    // Laid out in one pass: a list laid out in batches paints no row until
    // its last batch. The heights out of view are guesses until measured.
    view->setUniformItemSizes(m_sabit > 0);
    // With a fixed height sizeHint() answers without measuring, so no list is remembered and no
    // scroll signal is needed. m_sabit therefore has to be set before this call.
    if (m_sabit <= 0) {
        // Heights follow the width: a list that wraps lays out again when
        // its width changes, not only its height.
        view->setWordWrap(true);
        m_liste = view;
        // Cards scrolled into view are measured first.
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (!m_olcum.isActive())
                m_olcum.start();
        });
    }
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setResizeMode(QListView::Adjust);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->setMouseTracking(true);
    view->viewport()->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // The view takes ownership of neither the delegate nor the model, so both have to be kept
    // alive for it elsewhere.
    view->setItemDelegate(this);
    view->setModel(model);
    izle(model);
}

QStringList
SBKartDelegate::satirlar(const QString &text, const QFont &font, int width, int maxLines)
{
    return ClampedLabel::wrap(text, font, width, maxLines);
}

SBKartDelegate::Kart
SBKartDelegate::kart(const QModelIndex &index, const QRect &row, QStyle::State state) const
{
    Kart k;
    yerlestir(k, index, row, state);
    return k;
}

int SBKartDelegate::hedef(const QModelIndex &index, const QRect &row, const QPoint &point) const
{
    // The card is laid out at `row`, so `point` has to be in the same coordinates.
    const Kart k = kart(index, row);
    // Searched from the back, because later parts are painted over earlier ones and the topmost
    // should win. The 4 px margin makes a 20 px wide icon react over 28 px.
    for (qsizetype i = k.parcalar.size() - 1; i >= 0; --i) {
        const Parca &p = k.parcalar[i];
        if (p.hedef > 0 && p.rect.adjusted(-4, -4, 4, 4).contains(point))
            return p.hedef;
    }
    // Beside the targets of its parts, the card's own target counts for the whole row.
    return row.contains(point) ? k.hedef : 0;
}

int SBKartDelegate::olc(const QModelIndex &index, int width) const
{
    // The height is a result of the layout, so the card is given its real width and a row far
    // higher than it needs, and reports what it used.
    const int h = kart(index, QRect(0, 0, width, 100000)).yukseklik;
    // The latest measured height serves as the guess for rows not measured yet.
    m_tahmin = h;
    // A card with a negative key cannot be remembered and is measured at each request.
    if (const qint64 key = anahtar(index); key >= 0)
        m_yukseklik.insert(key, {width, h, true});
    return h;
}

QSize SBKartDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A card is as wide as the list's viewport: the list stretches every row
    // to it, so the width asked for is none (a viewport's width would stay
    // the list's width when a scroll bar takes part of it later).
    if (m_sabit > 0)
        return {1, m_sabit};
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width
        = view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 400);
    const qint64 key = anahtar(index);
    const auto found = key >= 0 ? m_yukseklik.constFind(key) : m_yukseklik.cend();
    // A height given at this width stays until measured: the layout, the
    // painting and hit-testing ask again and must get the same.
    if (found != m_yukseklik.cend() && found->genislik == width)
        return {1, found->yukseklik};
    // A layout asks row after row at a new width: the rows it places in view
    // (and half a view around) are measured now, the others guessed.
    if (index.row() == 0)
        m_ust = 0;
    const int top = m_ust;
    int h = 0;
    // Measured at once when a guess is not possible: no key to store it under, a view other than
    // the one olcmeyeDevam() works through, or no measured height to guess from.
    if (key < 0 || !view || view != m_liste || m_tahmin <= 0) {
        h = olc(index, width);
    } else {
        // The band reaches half a viewport beyond the visible part at either end: scrolled to 1000
        // in a viewport 600 high, it runs from 700 to 1900.
        const int from = view->verticalScrollBar()->value() - view->viewport()->height() / 2;
        const int to = from + 2 * view->viewport()->height();
        // The card's own height at an earlier width is preferred to that of some other card.
        h = found != m_yukseklik.cend() ? found->yukseklik : m_tahmin;
        if (top + h >= from && top < to) {
            h = olc(index, width);
        } else {
            // Marked as not measured, so that olcmeyeDevam() comes back to it, yet stored, so that
            // the next request at this width gets the same height.
            m_yukseklik.insert(key, {width, h, false});
            if (!m_olcum.isActive()) {
                m_siradaki = 0;
                m_olcum.start();
            }
        }
    }
    m_ust = top + h;
    return {1, h};
}

void SBKartDelegate::olcmeyeDevam()
{
    QAbstractItemModel *model = m_liste ? m_liste->model() : nullptr;
    if (!model)
        return;
    const int width = m_liste->viewport()->width();
    const int rows = model->rowCount();
    bool degisti = false;
    QElapsedTimer clock;
    clock.start();
    const auto measure = [&](int row) {
        const QModelIndex index = model->index(row, 0);
        const auto found = m_yukseklik.constFind(anahtar(index));
        if (found != m_yukseklik.cend() && found->genislik == width && found->olculdu)
            return;
        // Read before olc() runs, since that writes to the same hash and can invalidate `found`.
        const int was = found != m_yukseklik.cend() ? found->yukseklik : 0;
        // olc() has to run for each row, and |= evaluates its right side even when `degisti` is
        // already true, which || would not.
        degisti |= olc(index, width) != was;
    };
    // The cards in view first, then the rest in order.
    const QRect viewport = m_liste->viewport()->rect();
    const QModelIndex first = m_liste->indexAt(QPoint(viewport.width() / 2, 0));
    // With no card at the top of the viewport the row starts at `rows` and the loop is skipped.
    for (int row = first.isValid() ? first.row() : rows;
         row < rows && m_liste->visualRect(model->index(row, 0)).top() < viewport.bottom();
         ++row)
        measure(row);
    // Stops after about 4 ms to keep the window responsive; m_siradaki remembers the place for the
    // next slice. Rows already measured at this width cost just a lookup.
    for (; m_siradaki < rows && clock.elapsed() < 4; ++m_siradaki)
        measure(m_siradaki);
    if (m_siradaki < rows)
        m_olcum.start();
    // One changed height moves all the rows below it. The new layout asks sizeHint() again and
    // finds the measured heights in the cache.
    if (degisti)
        m_liste->doItemsLayout();
}

namespace {
QStaticText sekil(const QString &text, const QFont &font)
{
    QStaticText st(text);
    // Keeps markup characters in a text as they are; the default would look for rich text.
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out ahead of the first paint. The font has to be the one set on the painter at drawing
    // time, or the text is laid out again there.
    st.prepare(QTransform(), font);
    return st;
}

// A line in `r` where drawText with `hiza` puts a single line, cut at the
// box only when it does not fit.
void satirCiz(QPainter *p, const QRect &r, int hiza, const QStaticText &st, const QFontMetrics &fm)
{
    const qreal w = st.size().width();
    qreal x = r.left();
    if (hiza & Qt::AlignRight)
        x = r.left() + r.width() - w;
    else if (hiza & Qt::AlignHCenter)
        x = r.left() + (r.width() - w) / 2;
    const qreal y = r.top() + (r.height() - fm.height()) / 2.0;
    // Saving the painter and clipping is kept for lines that do not fit.
    if (w <= r.width() && fm.height() <= r.height()) {
        p->drawStaticText(QPointF(x, y), st);
        return;
    }
    p->save();
    p->setClipRect(r, Qt::IntersectClip);
    p->drawStaticText(QPointF(x, y), st);
    p->restore();
}
} // namespace

const SBKartDelegate::Kart &
SBKartDelegate::cizilen(const QModelIndex &index, const QSize &size, QStyle::State state) const
{
    // These bits are part of the cache key. A yerlestir() that looks at another state bit needs it
    // added here, or a card drawn for the old state would be reused.
    constexpr QStyle::State kDurum = QStyle::State_Enabled | QStyle::State_HasFocus
                                     | QStyle::State_MouseOver | QStyle::State_Selected;
    const int durum = int(state & kDurum);
    // Colours are fixed in the parts when a card is laid out, so a change of theme has to miss the
    // cache.
    const bool koyu = AppTheme::isDark();
    if (const Cizilen *c = m_cizilen.object(index.row());
        c && c->boyut == size && c->durum == durum && c->koyu == koyu)
        return c->kart;
    // Laid out at the origin, so the card stays usable while the list scrolls; paint() moves the
    // painter to the row.
    auto *c = new Cizilen{size, durum, koyu, kart(index, QRect(QPoint(0, 0), size), state)};
    for (Parca &p : c->kart.parcalar) {
        if (p.tur == Parca::Tur::metin || p.tur == Parca::Tur::daire) {
            for (const QString &line : std::as_const(p.satirlar))
                p.sekiller << sekil(line, p.font);
        }
    }
    // The cache owns the card from here on and may drop it at a later insert or clear, so the
    // returned reference is for immediate use.
    m_cizilen.insert(index.row(), c);
    return c->kart;
}

void SBKartDelegate::paint(QPainter *p,
                           const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    p->save();
    p->translate(option.rect.topLeft());
    // Cards of a list this delegate does not watch are laid out afresh.
    if (index.model() == m_izlenen)
        ciz(p, cizilen(index, option.rect.size(), option.state));
    else
        ciz(p, kart(index, QRect(QPoint(0, 0), option.rect.size()), option.state));
    p->restore();
}

QPixmap
SBKartDelegate::resim(const QSize &size, qreal dpr, const std::function<void(QPainter *)> &ciz)
{
    // Rounded up so that the picture is not a fraction short: 33 px at a ratio of 1.5 is 49.5 and
    // becomes 50.
    QPixmap pm(QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed out.
        QPainter painter(&pm);
        ciz(&painter);
    }
    return pm;
}

int SBKartDelegate::kb(const QPixmap &pm)
{
    // Multiplied in 64 bits against overflow. 200 by 100 pixels at 32 bits give 78, and a picture
    // below 1 KB counts as 1.
    return std::max(1, int(qint64(pm.width()) * pm.height() * pm.depth() / 8 / 1024));
}

void SBKartDelegate::kutuCiz(QPainter *p,
                             const QRectF &r,
                             qreal yaricap,
                             const QColor &dolgu,
                             const QColor &kenar,
                             qreal kalinlik)
{
    // A border without an opaque fill, or a translucent border, is stroked with a pen. The way
    // below paints the border as a larger filled shape under the fill, and that shape would show
    // through.
    if (kenar.isValid() && (!dolgu.isValid() || dolgu.alpha() < 255 || kenar.alpha() < 255)) {
        p->setPen(QPen(kenar, kalinlik));
        p->setBrush(dolgu.isValid() ? QBrush(dolgu) : QBrush(Qt::NoBrush));
        p->drawRoundedRect(r, yaricap, yaricap);
        return;
    }
    p->setPen(Qt::NoPen);
    // `r` runs along the middle of the border: at 2 px the border shape reaches 1 px outside it
    // and the fill starts 1 px inside, with the radii following.
    const qreal h = kenar.isValid() ? kalinlik / 2 : 0;
    if (kenar.isValid()) {
        p->setBrush(kenar);
        p->drawRoundedRect(r.adjusted(-h, -h, h, h), yaricap + h, yaricap + h);
    }
    if (dolgu.isValid()) {
        p->setBrush(dolgu);
        p->drawRoundedRect(r.adjusted(h, h, -h, -h), yaricap - h, yaricap - h);
    }
}

void SBKartDelegate::ciz(QPainter *p, const Kart &k)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    for (const Parca &c : k.parcalar) {
        switch (c.tur) {
        case Parca::Tur::kutu: {
            // Moves the outline in by half the border's width; kutuCiz() goes out by the same
            // half, so the border ends at the part's rect.
            const qreal in = c.kenar.isValid() ? c.kalinlik / 2 : 0;
            kutuCiz(p,
                    QRectF(c.rect).adjusted(in, in, -in, -in),
                    c.yaricap,
                    c.dolgu,
                    c.kenar,
                    c.kalinlik);
            break;
        }
        case Parca::Tur::metin: {
            p->setFont(c.font);
            p->setPen(c.renk);
            const QFontMetrics fm(c.font);
            const int h = fm.lineSpacing();
            for (qsizetype i = 0; i < c.satirlar.size(); ++i) {
                const QRect r(c.rect.left(), c.rect.top() + int(i) * h, c.rect.width(), h);
                // Cards from cizilen() carry one prepared text for each line; cards laid out
                // afresh have none and are drawn from their strings.
                if (i < c.sekiller.size())
                    satirCiz(p, r, c.hiza, c.sekiller[i], fm);
                else
                    p->drawText(r, c.hiza | Qt::TextSingleLine, c.satirlar[i]);
            }
            break;
        }
        case Parca::Tur::ikon:
            Icons::paint(*p, c.rect, c.ikon, c.renk, c.ikonBoyu);
            break;
        case Parca::Tur::daire:
            p->setPen(Qt::NoPen);
            p->setBrush(c.dolgu);
            p->drawEllipse(c.rect);
            if (!c.satirlar.value(0).isEmpty()) {
                p->setFont(c.font);
                p->setPen(c.renk);
                if (!c.sekiller.isEmpty())
                    satirCiz(p, c.rect, Qt::AlignCenter, c.sekiller[0], QFontMetrics(c.font));
                else
                    p->drawText(c.rect, Qt::AlignCenter, c.satirlar.value(0));
            }
            break;
        }
    }
    p->restore();
}

bool SBKartDelegate::editorEvent(QEvent *event,
                                 QAbstractItemModel *,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (!(index.flags() & Qt::ItemIsEnabled))
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select)
            return false;
        // A key press has no position, so it goes to the card's own target and not to an icon's.
        const int h = kart(index, option.rect).hedef;
        if (h <= 0)
            return false;
        Q_EMIT tiklandi(index.row(), h);
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const int h = hedef(index, option.rect, mouse->position().toPoint());
    if (h <= 0)
        return false;
    Q_EMIT tiklandi(index.row(), h);
    return true;
}

bool SBKartDelegate::helpEvent(QHelpEvent *event,
                               QAbstractItemView *view,
                               const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip) {
        // Hints are found with the same 4 px margin as click targets in hedef(), but the first
        // match in layout order wins.
        const Kart k = kart(index, option.rect);
        for (const Parca &p : k.parcalar) {
            if (!p.ipucu.isEmpty() && p.rect.adjusted(-4, -4, 4, 4).contains(event->pos())) {
                QToolTip::showText(event->globalPos(), p.ipucu, view);
                return true;
            }
        }
    }
    // Without a hint under the pointer the base class answers, which can show the model's own
    // tooltip.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
