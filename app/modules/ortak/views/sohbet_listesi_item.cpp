/*
 * Draws a conversation row of fixed height from the MesajSohbet that the model returns under
 * SohbetRole. The static helpers turn its data into the preview, time and badge texts, and paint()
 * measures the time and the badge first so that the name and the preview get the width left over.
 * The swipe offset comes from the SwipeToDelete given to setSwipe(); without one, rows are drawn
 * in place.
 */
#include "sohbet_listesi_item.h"

#include "core/clock.h"
#include "ortak_gorsel.h"
#include "rol_avatar.h"
#include "sohbet_list_model.h"
#include "swipe_to_delete.h"
#include "theme/app_theme.h"

#include <QLocale>
#include <QPainter>

SohbetListesiItem::SohbetListesiItem(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QString SohbetListesiItem::onizleme(const MesajSohbet &s)
{
    // Without a message type the content itself is the preview; missing content gives an empty
    // string.
    if (!s.sonMesajTipi)
        return s.sonMesajIcerik.value_or(QString()).trimmed();
    switch (*s.sonMesajTipi) {
    case MesajTipi::metin:
        return s.sonMesajIcerik.value_or(QString()).trimmed();
    case MesajTipi::resim:
        return QStringLiteral("📷 Fotoğraf");
    case MesajTipi::video:
        return QStringLiteral("🎬 Video");
    case MesajTipi::pdf:
        return QStringLiteral("📄 PDF");
    case MesajTipi::dosya:
        return QStringLiteral("📎 Dosya");
    case MesajTipi::ses:
        return QStringLiteral("🎤 Sesli not");
    case MesajTipi::sistem:
        return QStringLiteral("Sistem mesajı");
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

// Today gives the clock time, under seven full days the Turkish short weekday, anything older the
// date. The division drops part days: 6 days 20 hours counts as 6 and still shows the weekday.
QString SohbetListesiItem::zamanMetni(const QDateTime &zaman, const QDateTime &now)
{
    if (!zaman.isValid())
        return {};
    const QDateTime yerel = zaman.toLocalTime();
    if (yerel.date() == now.date())
        return yerel.toString(QStringLiteral("HH:mm"));
    if (yerel.secsTo(now) / 86400 >= 7)
        return yerel.toString(QStringLiteral("dd.MM.yyyy"));
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(yerel.date(), QStringLiteral("ddd"));
}

// 99 gives "99", 100 gives "99+"; zero and negative counts give no badge.
QString SohbetListesiItem::rozet(qint64 n)
{
    if (n <= 0)
        return {};
    return n < 100 ? QString::number(n) : QStringLiteral("99+");
}

QSize SohbetListesiItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kYukseklik};
}

void SohbetListesiItem::paint(QPainter *p,
                              const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const auto s = index.data(SohbetListModel::SohbetRole).value<MesajSohbet>();
    const AppColors &pal = AppTheme::colors();
    QRect row = option.rect;
    const int kayma = m_swipe ? m_swipe->offset(index) : 0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The band is painted on the unmoved row, then the row shifts left and its opaque fill covers
    // the band except for the strip at the right.
    SwipeToDelete::paintBand(*p, row, kayma);
    row.translate(-kayma, 0);
    p->fillRect(row, pal.surface);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        p->fillRect(row, QColor(127, 127, 127, 20));
    // 76 is where the text column starts: 16 margin, 48 avatar, 12 gap.
    p->fillRect(QRect(row.left() + 76, row.bottom(), row.width() - 76, 1), pal.divider);

    const QString rol = s.karsiRol();
    const QColor c = MesajlasmaRol::renkOf(rol);
    const QString ad = s.gorunenAd();
    const QRectF avatar(row.left() + 16, row.top() + 12, 48, 48);
    RolAvatar::paint(*p, avatar, rol, ad, 2, RolAvatar::fotoOf(s.karsiFoto()));

    const int x = row.left() + 76;
    const int right = row.right() - 16;
    QFont f = option.font;
    f.setPixelSize(11);
    const QString zaman = zamanMetni(s.sonMesajTarihi, Clock::now());
    const int zw = QFontMetrics(f).horizontalAdvance(zaman);
    p->setFont(f);
    p->setPen(pal.textMuted);
    p->drawText(
        QRect(right - zw, row.top() + 14, zw, 20), Qt::AlignRight | Qt::AlignVCenter, zaman);

    f.setPixelSize(15);
    f.setWeight(QFont::Bold);
    p->setFont(f);
    p->setPen(pal.textPrimary);
    // With right 383, x 76 and a time 30 wide, the name gets 383 - 30 - 8 - 76 = 269 and is elided
    // beyond that.
    const int adW = right - zw - 8 - x;
    p->drawText(QRect(x, row.top() + 14, adW, 20),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f).elidedText(ad, Qt::ElideRight, adW));

    const int y2 = row.top() + 40;
    int cx = x + rolCipi(*p, QPointF(x, y2 + 1), rol, 0.10) + 8;
    const QString badge = rozet(s.okunmamis);
    int badgeW = 0;
    if (!badge.isEmpty()) {
        QFont bf = option.font;
        bf.setPixelSize(11);
        bf.setWeight(QFont::ExtraBold);
        // At least 20 wide, so a single digit still makes a pill at height 18 and radius 9.
        badgeW = std::max(20, QFontMetrics(bf).horizontalAdvance(badge) + 12);
        const QRectF br(right - badgeW, y2, badgeW, 18);
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawRoundedRect(br, 9, 9);
        p->setFont(bf);
        p->setPen(Qt::white);
        p->drawText(br, Qt::AlignCenter, badge);
    }
    f.setPixelSize(13);
    f.setWeight(s.okunmamis > 0 ? QFont::Bold : QFont::Normal);
    p->setFont(f);
    p->setPen(pal.textBody);
    const int pw = right - (badgeW ? badgeW + 8 : 0) - cx;
    // On a narrow row the chip and the badge can use up the line; the preview is then left out.
    if (pw > 0)
        p->drawText(QRect(cx, y2, pw, 18),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(f).elidedText(onizleme(s), Qt::ElideRight, pw));
    p->restore();
}
