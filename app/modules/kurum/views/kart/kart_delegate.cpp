/*
 * Draws list cards through two picture caches and turns mouse releases on them into `tiklandi`.
 * `paint` builds a key from the subclass's `icerik` and the view state, and `ciz` runs when no
 * kept picture matches it. `ciz` can call `cerceveCiz`, whose own cache holds bare frames that
 * cards of one look and size share, even across delegates. `editorEvent` gets the card's areas
 * from `hedefler` and picks one with `alan`. The `karistir` functions help a subclass build the
 * hash that `icerik` returns, so whatever they leave out cannot trigger a redraw.
 */
#include "kart_delegate.h"

#include "modules/ortak/views/kart/kart_cizimi.h"

#include "modules/ortak/views/swipe_to_delete.h"
#include "theme/app_theme.h"
#include "widgets/network_image_cache.h"

#include "core/clock.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kUzunBasisMs = 500;

struct CerceveAnahtari
{
    KartDelegate::Cerceve look;
    QSize row;
    // Relative to the row's top-left corner, so rows at different scroll positions find the same
    // frame.
    QRect kart;
    // The page and card colours are part of the key because both are baked into the picture; after
    // a theme change the old frames no longer match.
    QRgb zemin = 0;
    QRgb kartRengi = 0;
    qreal dpr = 1;
    bool operator==(const CerceveAnahtari &) const = default;
};

// Covers what `operator==` compares. A new field of `Cerceve` joins the comparison by itself but
// has to be added here by hand, else keys differing only in it share a hash.
size_t qHash(const CerceveAnahtari &k, size_t seed)
{
    const KartDelegate::Cerceve &c = k.look;
    return qHashMulti(seed,
                      c.golge.rgba(),
                      c.golgeKayma,
                      c.tintBas.rgba(),
                      c.tintSon.rgba(),
                      c.kenar.rgba(),
                      c.kenarKalinligi,
                      c.serit.rgba(),
                      k.row.width(),
                      k.row.height(),
                      k.kart.x(),
                      k.kart.y(),
                      k.kart.width(),
                      k.kart.height(),
                      k.zemin,
                      k.kartRengi,
                      k.dpr);
}

void drawCerceve(QPainter &p, const QRect &kart, const KartDelegate::Cerceve &c)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The inset of one pixel leaves room for the edge, as the pen straddles the path.
    card.addRoundedRect(QRectF(kart).adjusted(1, 1, -1, -1), 14, 14);
    p.fillPath(card.translated(0, c.golgeKayma), c.golge);
    p.fillPath(card, AppTheme::cardColor());
    // An invalid colour means no tint. Only `tintBas` is tested, so a look that sets it must set
    // `tintSon` too.
    if (c.tintBas.isValid()) {
        QLinearGradient tint(kart.topLeft(), kart.bottomRight());
        tint.setColorAt(0, c.tintBas);
        tint.setColorAt(1, c.tintSon);
        p.fillPath(card, tint);
    }
    p.setPen(QPen(c.kenar, c.kenarKalinligi));
    p.drawPath(card);
    if (c.serit.isValid()) {
        QPainterPath bar;
        // The bar stops 12 px short of both ends, clear of the rounded corners: a card 100 px high
        // gets a bar of 76 px.
        bar.addRoundedRect(QRectF(kart.left() + 1, kart.top() + 12, 4, kart.height() - 24), 2, 2);
        p.fillPath(bar, c.serit);
    }
}
} // namespace

void KartDelegate::paint(QPainter *painter,
                         const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    if (!index.isValid() || option.rect.isEmpty())
        return;
    if (option.rect.width() != m_genislik) {
        m_genislik = option.rect.width();
        m_kartlar.clear();
    }
    const int kayma = this->kayma(index);
    if (kayma > 0) {
        SwipeToDelete::paintBand(*painter, m_olculer.kart(option.rect), kayma, 14);
        painter->save();
        // The clip is set before the shift, so it is in the row's own coordinates. In a row 400 px
        // wide swiped by 80, the card may paint the left 320 px and the band stays visible in the
        // rest.
        painter->setClipRect(option.rect.adjusted(0, 0, -kayma, 0));
        painter->translate(-kayma, 0);
    }
    const auto [id, hash] = icerik(index);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Anahtar key{id,
                      hash,
                      option.rect.size(),
                      dpr,
                      AppTheme::isDark(),
                      secili(index),
                      bool(option.state & QStyle::State_MouseOver)};
    // Opaque over the page colour the list shows through: copying it is a
    // plain blit, not a blend of every pixel.
    if (KartCizimi::kayittan(
            m_kartlar,
            key,
            *painter,
            option.rect.topLeft(),
            option.rect.size(),
            AppTheme::backgroundColor(),
            [&](QPainter &p, QRect at) { ciz(p, at, index, key.secili, key.hover); }))
        ++m_cizim;
    if (kayma > 0)
        painter->restore();
}

QSize KartDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    int width = m_sabitGenislik > 0 ? m_sabitGenislik : KartCizimi::rowWidth(option);
    if (m_izgara > 0 && m_sabitGenislik <= 0) {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        // With tiles of at least 300 px in a usable width of 800, two columns fit and each hint is
        // (800 - 1) / 2 = 399 px wide.
        const auto [sutun, kalan] = izgara(view, width);
        // The wrapping list fits a row within its width less a pixel.
        width = (kalan - 1) / sutun;
    }
    // Only the width matters to the layout here; 10000 stands in for a row without a lower bound.
    // A row the subclass does not know yields an invalid size.
    const std::optional<int> kart = kartYuksekligi(QRect(0, 0, width, 10000), index);
    return kart ? QSize(width, m_olculer.satir(*kart)) : QSize();
}

std::pair<int, int> KartDelegate::izgara(const QAbstractItemView *view, int width) const
{
    if (m_izgara <= 0 || m_sabitGenislik > 0)
        return {1, width};
    // A wrapping list keeps room for its scroll bar while it has none; one
    // that never scrolls (fitted to its content) takes the whole width.
    if (view && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !view->verticalScrollBar()->isVisible())
        width -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    // At least one column, even in a list narrower than a tile, since `sizeHint` divides by this
    // count.
    int sutun = std::max(1, width / m_izgara);
    if (m_izgaraEnFazla > 0)
        sutun = std::min(sutun, m_izgaraEnFazla);
    return {sutun, width};
}

int KartDelegate::sutunSayisi(const QAbstractItemView *view) const
{
    // `view` must not be null here, although `izgara` itself accepts that.
    return izgara(view, view->viewport()->width()).first;
}

void KartDelegate::cerceveCiz(QPainter &p, const QRect &row, const QRect &kart, const Cerceve &look)
{
    // Cards of a list mostly share a few sizes and looks.
    static QCache<CerceveAnahtari, QPixmap> frames(8 * 1024); // KiB
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QColor zemin = AppTheme::backgroundColor();
    const CerceveAnahtari key{look,
                              row.size(),
                              kart.translated(-row.topLeft()),
                              zemin.rgba(),
                              AppTheme::cardColor().rgba(),
                              dpr};
    // The painter handed over has the row's corner at its origin, which is why the relative
    // `key.kart` is drawn and not `kart`.
    KartCizimi::kayittan(frames, key, p, row.topLeft(), row.size(), zemin, [&](QPainter &g, QRect) {
        drawCerceve(g, key.kart, look);
    });
}

// The first match wins, so the order settles overlaps. The tick box is tested with 6 px more on
// each side: a box of 22 px reacts over 34. A default-constructed menu, button or avatar rect
// contains no point, so a click there falls through to the card.
KartDelegate::Alan KartDelegate::alan(const Hedefler &h, const QPoint &point)
{
    if (h.secim.adjusted(-6, -6, 6, 6).contains(point))
        return Alan::secim;
    if (h.menu.contains(point))
        return Alan::menu;
    if (h.dugme.contains(point))
        return Alan::dugme;
    for (const QRect &r : h.altlar) {
        if (r.contains(point))
            return Alan::alt;
    }
    if (h.avatar.contains(point))
        return Alan::avatar;
    return Alan::kart;
}

bool KartDelegate::editorEvent(QEvent *event,
                               QAbstractItemModel *model,
                               const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const std::optional<Hedefler> h = hedefler(option.rect, index);
    if (!h)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    if (press) {
        // Zero means that no long press can follow: the press was off the card or with another
        // button.
        m_basildi
            = mouse->button() == Qt::LeftButton && h->kart.contains(at) ? Clock::nowMsecs() : 0;
        // The press is left unhandled so that the view still acts on it; the click is reported on
        // release.
        return false;
    }
    // A press at 1000 ms released at 1500 counts as long, one released at 1499 does not. The time
    // is cleared before the early returns below, so a stale press cannot lengthen a later click.
    const bool uzunBasis = m_basildi > 0 && Clock::nowMsecs() - m_basildi >= kUzunBasisMs;
    m_basildi = 0;
    if (!h->kart.contains(at))
        return false;
    Alan a = alan(*h, at);
    // The right button means the menu wherever on the card it is released, and takes precedence
    // over Ctrl and the long press.
    if (mouse->button() == Qt::RightButton)
        a = Alan::menu;
    else if (mouse->button() != Qt::LeftButton)
        return false;
    else if ((mouse->modifiers() & Qt::ControlModifier) || uzunBasis)
        a = Alan::secim;
    Q_EMIT tiklandi(index.row(), a, mouse->globalPosition().toPoint());
    return true;
}

size_t KartDelegate::karistir(size_t seed, const QColor &color)
{
    return qHashMulti(seed, color.rgba());
}

size_t KartDelegate::karistir(size_t seed, const IconGlyph &icon)
{
    return qHashMulti(seed, int(icon.font), uint(icon.code));
}

size_t KartDelegate::karistir(size_t seed, const QList<KartCipi> &cipler)
{
    // Each step feeds the next, so swapping two chips changes the result too; an empty list leaves
    // `seed` as it was.
    for (const KartCipi &c : cipler)
        seed = karistir(karistir(qHashMulti(seed, c.text), c.color), c.icon);
    return seed;
}

size_t KartDelegate::karistirFoto(size_t seed, const QString &url, int width)
{
    QPixmap photo;
    if (url.isEmpty() || !NetworkImageCache::instance().find(url, width, &photo))
        return seed;
    // The seed changes once the photo can be found, so the card's key stops matching the picture
    // drawn without it.
    return qHashMulti(seed, photo.cacheKey());
}
