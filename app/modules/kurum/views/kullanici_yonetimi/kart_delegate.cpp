/*
 * Paints a list card by copying a kept pixmap, or has the subclass draw it once and keeps the
 * result. paint() builds the key from icerik() and the view's state and calls ciz() only when
 * nothing is kept under it. The karistir functions are building blocks for the content hash;
 * whatever ciz() shows must go into that hash, or an outdated card is copied.
 */
#include "kart_delegate.h"

#include "theme/app_theme.h"
#include "widgets/network_image_cache.h"

#include <QPainter>
#include <QPixmap>

void KartDelegate::paint(QPainter *painter,
                         const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    if (!index.isValid() || option.rect.isEmpty())
        return;
    const auto [id, hash] = icerik(index);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Anahtar key{id,
                      hash,
                      option.rect.size(),
                      dpr,
                      AppTheme::isDark(),
                      secili(index),
                      bool(option.state & QStyle::State_MouseOver)};
    if (const QPixmap *kept = m_kartlar.object(key)) {
        painter->drawPixmap(option.rect.topLeft(), *kept);
        return;
    }
    QPixmap card(option.rect.size() * dpr);
    card.setDevicePixelRatio(dpr);
    // Opaque over the page colour the list shows through: copying it is a
    // plain blit, not a blend of every pixel.
    card.fill(AppTheme::backgroundColor());
    {
        QPainter p(&card);
        ciz(p, QRect(QPoint(0, 0), option.rect.size()), index, key.secili, key.hover);
    }
    ++m_cizim;
    painter->drawPixmap(option.rect.topLeft(), card);
    // A card of 800 x 120 at pixel ratio 1 costs 375 + 1 = 376 KiB, so about 65 of them fit. The
    // 64-bit product avoids an overflow.
    const int kib = int(qint64(card.width()) * card.height() * 4 / 1024) + 1;
    m_kartlar.insert(key, new QPixmap(std::move(card)), kib);
}

size_t KartDelegate::karistir(size_t seed, const QColor &color)
{
    return qHashMulti(seed, color.rgba());
}

size_t KartDelegate::karistir(size_t seed, const IconGlyph &icon)
{
    return qHashMulti(seed, int(icon.font), uint(icon.code));
}

size_t KartDelegate::karistir(size_t seed, const QList<OgrenciKarti::Cip> &cipler)
{
    for (const OgrenciKarti::Cip &c : cipler)
        seed = karistir(karistir(qHashMulti(seed, c.text), c.color), c.icon);
    return seed;
}

size_t KartDelegate::karistirFoto(size_t seed, const QString &url, int width)
{
    QPixmap photo;
    if (url.isEmpty() || !NetworkImageCache::instance().find(url, width, &photo))
        return seed;
    // The hash changes once the photo is there, so the card drawn without it no longer matches.
    return qHashMulti(seed, photo.cacheKey());
}
