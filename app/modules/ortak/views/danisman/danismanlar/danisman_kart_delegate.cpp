/*
 * Draws the counsellor cards, sizes their rows and turns mouse releases into an action for the
 * owner, while the model holds which cards are open and how far each move has come. toggle flips a
 * card and starts a clock; sizeHint and paint then read acilma afresh, so a card moves only while
 * someone polls gecenler and asks for new sizes. geometri supplies the rectangles for painting,
 * hit testing, tooltips and row height, which keeps them in agreement. Open state is keyed by
 * counsellor id and so does not depend on row order, while the entrance goes by row number.
 */
#include "danisman_kart_delegate.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/views/cip_cizimi.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace {
// Inner margin of a card. On the left 4 px are added to it for the coloured strip.
constexpr int kPad = 14;
constexpr int kEntranceMs = 400;
constexpr int kStaggerMs = 50;
// Shared by acilma and gecenler: a move must not be dropped before acilma has reached its end
// value, or the card would jump.
constexpr int kToggleMs = 300;

using CipCizimi::font;

// Runs corner to corner by default and straight down when vertical is set, as the strip on the
// card's left edge needs.
QLinearGradient gradient(const QRectF &r, const DanismanUi::Gradient &p, bool vertical = false)
{
    QLinearGradient lg(r.topLeft(), vertical ? r.bottomLeft() : r.bottomRight());
    lg.setColorAt(0, p.from);
    lg.setColorAt(1, p.to);
    return lg;
}

void pill(QPainter &g,
          const QRect &r,
          const QColor &color,
          const QString &text,
          const IconGlyph &icon,
          int fontSize,
          double fill = 0.07,
          double border = 0.12)
{
    CipCizimi::ciz(g, r, color, text, icon, fontSize, {fill, border, 700, -1, false});
}

// Adds 16 px of side room, and fontSize + 4 for an icon: a 40 px text with an icon at size 11
// gives 40 + 16 + 15 = 71. It measures with the same weight for layout and painting, so a chip
// gets the width that geometri reserved for it.
int pillWidth(const QString &text, bool icon, int fontSize)
{
    return QFontMetrics(font(fontSize, 700)).horizontalAdvance(text) + 16
           + (icon ? fontSize + 4 : 0);
}

// The last row carries 80 px of room so that it scrolls clear of the map button.
constexpr int kEndSpace = 80;
// Painting, clicks and tooltips pass the row through here first; sizeHint adds the same kEndSpace
// to the last row. If one of them skipped it, the last card would be drawn or hit 80 px too tall.
QRect cardRow(const QRect &rect, const QModelIndex &index)
{
    const bool last = index.row() == index.model()->rowCount() - 1;
    return last ? rect.adjusted(0, 0, 0, -kEndSpace) : rect;
}

// Fast at first, slow at the end: half the time gives 1 - 0.125 = 0.875 of the way.
double easeOutCubic(double t)
{
    const double u = 1 - t;
    return 1 - u * u * u;
}
} // namespace

void DanismanListModel::toggle(qint64 id)
{
    // Read before the set changes, so that a reversal starts from where the card is now. A card
    // closed again 150 ms into its opening starts at 0.875 instead of jumping to 1.
    const double from = acilma(id);
    // remove returns false when the id was not open, which makes this a flip.
    if (!m_acik.remove(id))
        m_acik.insert(id);
    if (UiAnimations::enabled()) {
        Gecis &g = m_gecis[id];
        g.from = from;
        g.clock.start();
    }
    // Emitted last, since a receiver asks for the new size at once and acilma must already know
    // the move.
    Q_EMIT acikDegisti(id);
}

// Blends from the openness at the toggle towards the present target. The target comes from m_acik
// and not from the stored move, so an id that was never toggled simply gives 0.
double DanismanListModel::acilma(qint64 id) const
{
    const double to = m_acik.contains(id) ? 1.0 : 0.0;
    const auto it = m_gecis.constFind(id);
    if (it == m_gecis.constEnd())
        return to;
    const double t = std::clamp(double(it->clock.elapsed()) / kToggleMs, 0.0, 1.0);
    return it->from + (to - it->from) * easeOutCubic(t);
}

QList<qint64> DanismanListModel::gecenler()
{
    QList<qint64> out;
    for (auto it = m_gecis.begin(); it != m_gecis.end();) {
        // A finished move is listed one last time before it is erased. The caller thus resizes
        // that card once more at its exact end size, and only the next call leaves it out.
        out.append(it.key());
        if (it->clock.elapsed() >= kToggleMs)
            it = m_gecis.erase(it);
        else
            ++it;
    }
    return out;
}

// Each row starts 50 ms after the one above and takes 400 ms: row 3 starts at 150 ms, is halfway
// at 350 ms and done at 550 ms. Before its start the value is negative and is clamped to 0.
// Without a started clock the cards count as fully in place.
double DanismanListModel::giris(int row) const
{
    if (!UiAnimations::enabled() || !m_giris.isValid())
        return 1.0;
    const double t = double(m_giris.elapsed() - qint64(row) * kStaggerMs) / kEntranceMs;
    return std::clamp(t, 0.0, 1.0);
}

bool DanismanListModel::girisSuruyor(int firstRow, int lastRow) const
{
    if (!UiAnimations::enabled() || !m_giris.isValid() || firstRow < 0)
        return false;
    // The stagger grows with the position, so the last row shown is the latest.
    return giris(std::max(firstRow, lastRow)) < 1.0;
}

QString DanismanKartDelegate::uzmanlikSatiri(const DanismanModel &d)
{
    if (d.uzmanlikAlanlari.isEmpty())
        return QStringLiteral("Danışman");
    return d.uzmanlikAlanlari.mid(0, 2).join(QStringLiteral(" • "));
}

// geometri measures these tags and paintAcikKisim draws them, pairing them by position, so the
// order and number must depend on the record alone. The list is never empty, because the approval
// tag is added in each case.
QList<DanismanKartDelegate::Etiket> DanismanKartDelegate::etiketler(const DanismanModel &d)
{
    QList<Etiket> out;
    if (d.onlineGorusme)
        out.append({QStringLiteral("Online"), QColor(0xFF00897B), Fa::video});
    if (d.yuzyuzeGorusme)
        out.append({QStringLiteral("Yüz Yüze"), QColor(0xFF5C6BC0), Fa::handshake});
    if (d.degerlendirmeSayisi > 0)
        out.append({QString::number(d.degerlendirmeSayisi) + QStringLiteral(" Değerlendirme"),
                    QColor(0xFFFF8F00),
                    Fa::comments});
    if (d.tamamlananSeans > 0)
        out.append({QString::number(d.tamamlananSeans) + QStringLiteral(" Seans"),
                    QColor(0xFF2E7D32),
                    Fa::calendarCheck});
    const QColor onay = DanismanUi::onayRengi(d.onayDurumu);
    if (d.onayDurumu == u"onaylandi")
        out.append({QStringLiteral("Onaylandı"), onay, Fa::circleCheck});
    else if (d.onayDurumu == u"reddedildi")
        out.append({QStringLiteral("Reddedildi"), onay, Fa::circleXmark});
    else
        out.append({QStringLiteral("Onay Bekliyor"), onay, Fa::clock});
    return out;
}

// Lays the card out from the right edge inwards: chevron, detail button, chips, and the text takes
// what is left. The head needs 14 + 52 + 14 = 80 px, which is kKapaliYukseklik. When acik is false
// the rectangles of the open part stay empty; when it is true the card's bottom comes from the
// content and the height of row no longer matters.
DanismanKartDelegate::Geometri
DanismanKartDelegate::geometri(const QRect &row, const DanismanModel &d, bool acik)
{
    Geometri g;
    g.kart = QRect(row.left(), row.top(), row.width(), row.height() - kGap);
    const QRect in = g.kart.adjusted(kPad + 4, kPad, -kPad, 0);
    const int headTop = in.top();
    g.avatar = QRect(in.left(), headTop + 2, 48, 48);
    g.chevron = QRect(in.right() - 27, headTop + 12, 28, 28);
    g.detay = QRect(g.chevron.left() - 34, headTop + 12, 28, 28);
    const QString rating = DanismanUi::puan(d.rating, d.degerlendirmeSayisi);
    // The chip column is as wide as the wider of the rating and fee chips, so that both fit and
    // the text beside them never runs below either.
    int sagW = pillWidth(rating, true, 11);
    if (d.seansUcreti > 0)
        sagW = std::max(sagW, pillWidth(DanismanUi::ucret(d.seansUcreti), false, 11));
    g.sag = QRect(g.detay.left() - 10 - sagW, headTop + 2, sagW, 48);
    // QRect::right() is the last pixel inside, so + 13 leaves a gap of 12 px after the avatar; the
    // text ends 10 px before the chips.
    g.metin = QRect(g.avatar.right() + 13, headTop, g.sag.left() - 10 - g.avatar.right() - 13, 52);
    if (!acik)
        return g;

    // For a card at top 0 the divider is at 78, the statistics start at 88, the first tag line at
    // 154 and the buttons at 190, so the card is 244 px high. Each further tag line adds 30 px.
    g.ayirac = headTop + 52 + 12;
    const int left = g.kart.left() + kPad + 4;
    const int right = g.kart.right() - kPad;
    g.istatistik = QRect(left, g.ayirac + 10, right - left + 1, 56);
    int x = left;
    int y = g.istatistik.bottom() + 11;
    for (const Etiket &e : etiketler(d)) {
        // A tag wider than the whole line is cut to the line's width.
        const int w = std::min(pillWidth(e.text, true, 11), right - left + 1);
        // The first tag of a line never wraps, otherwise a very wide one would leave an empty
        // line. With left 18 and right 317, tags of 90, 110 and 130 px start at 18 and 114; the
        // third would run from 230 to 360, past 318, and moves down.
        if (x > left && x + w > right + 1) {
            x = left;
            y += 24 + 6;
        }
        g.etiketler.append(QRect(x, y, w, 24));
        x += w + 6;
    }
    const int actionTop = y + 24 + 12;
    // The round buttons are placed from the right, 40 px wide with 8 px between them, and the
    // message button takes the rest. With left 18 and right 317, ara starts at 182 and mesaj is
    // 182 - 10 - 18 = 154 px wide.
    g.whatsapp = QRect(right - 39, actionTop, 40, 40);
    g.eposta = g.whatsapp.translated(-48, 0);
    g.ara = g.eposta.translated(-48, 0);
    g.mesaj = QRect(left, actionTop, g.ara.left() - 10 - left, 40);
    // Replaces the bottom taken from the row; sizeHint reads the full open height from this.
    g.kart.setBottom(actionTop + 40 + kPad - 1);
    return g;
}

// The detail button is tested in both states, the lower buttons only on an open card. Whatever is
// left counts as the card itself, even a point outside it, so a caller to whom that matters must
// test g.kart first.
DanismanKartDelegate::Alan
DanismanKartDelegate::alan(const Geometri &g, const QPoint &point, bool acik)
{
    if (g.detay.contains(point))
        return Alan::detay;
    if (acik) {
        if (g.mesaj.contains(point))
            return Alan::mesaj;
        if (g.ara.contains(point))
            return Alan::ara;
        if (g.eposta.contains(point))
            return Alan::eposta;
        if (g.whatsapp.contains(point))
            return Alan::whatsapp;
    }
    return Alan::kart;
}

QSize DanismanKartDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DanismanListModel *>(index.model());
    if (!model)
        return {};
    const DanismanModel &d = model->danisman(index.row());
    const int end = index.row() == model->rowCount() - 1 ? kEndSpace : 0;
    const double a = model->acilma(d.id);
    if (a <= 0.0)
        return QSize(option.rect.width(), kKapaliYukseklik + kGap + end);
    // The 10000 px height is only a placeholder, as the open layout sets its own bottom. The width
    // must be the real one, because it decides how many lines the tags need.
    const Geometri g = geometri(QRect(0, 0, option.rect.width(), 10000), d, true);
    // Grows in step with acilma: with a full height of 244 px, a half-open card is 80 + 164 * 0.5
    // = 162 px high, before the gap and the end space.
    const int h = kKapaliYukseklik + int(std::lround((g.kart.height() - kKapaliYukseklik) * a));
    return QSize(option.rect.width(), h + kGap + end);
}

void DanismanKartDelegate::paint(QPainter *painter,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DanismanListModel *>(index.model());
    if (!model)
        return;
    const int row = index.row();
    const DanismanModel &d = model->danisman(row);
    const double a = model->acilma(d.id);
    // Colours and shadow switch at the halfway point, while the height, the chevron and the open
    // part's opacity follow a smoothly.
    const bool acik = a > 0.5; // the open look
    const double t = model->giris(row);
    // A card whose turn has not come draws nothing, though its row already takes up its full
    // height.
    if (t <= 0.0)
        return;
    const DanismanUi::Gradient p = DanismanUi::konumPaleti(row);
    const QRect rowRect = cardRow(option.rect, index);
    // The open layout is used as soon as the card starts to move, so the lower parts stand at
    // their final places and are uncovered, not squeezed.
    Geometri geo = geometri(rowRect, d, a > 0.0);
    geo.kart.setBottom(rowRect.bottom() - kGap); // follows the row while it grows or shrinks
    QPainter &g = *painter;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    if (t < 1.0) {
        g.setOpacity(1 - (1 - t) * (1 - t)); // ease-out
        // The card rises as it fades in: an 80 px card starts 6.4 px low and at t = 0.5 is 0.8 px
        // low at opacity 0.75.
        g.translate(0, (1 - easeOutCubic(t)) * 0.08 * geo.kart.height());
    }

    // Card, glow and border
    const QRectF card = QRectF(geo.kart).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(card, 16, 16);
    if (acik) {
        QPainterPath glow;
        glow.addRoundedRect(card.adjusted(-2, -1, 2, 3), 18, 18);
        g.fillPath(glow, withOpacity(p.from, 0.10));
    } else {
        QPainterPath shadow;
        shadow.addRoundedRect(card.translated(0, 1.5), 16, 16);
        g.fillPath(shadow, AppTheme::cardShadow());
    }
    g.fillPath(path, AppTheme::surfaceColor());
    g.save();
    // The clip makes the 4 px strip follow the card's rounded corners; the restore below lifts it
    // before the border is drawn.
    g.setClipPath(path);
    g.fillRect(QRectF(card.left(), card.top(), 4, card.height()), gradient(card, p, true));
    g.restore();
    g.setPen(acik ? QPen(withOpacity(p.from, 0.30), 1.2) : QPen(AppTheme::dividerColor(), 0.8));
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);

    // Avatar with ring, photo or person icon, online dot
    const QRectF av(geo.avatar);
    g.setPen(Qt::NoPen);
    g.setBrush(withOpacity(p.from, 0.18));
    g.drawEllipse(av.translated(0, 2));
    g.setBrush(gradient(av, p));
    g.drawEllipse(av);
    const QRectF inner = av.adjusted(2, 2, -2, -2);
    g.setBrush(AppTheme::surfaceColor());
    g.drawEllipse(inner);
    QPixmap photo;
    // Rounded up so that the photo has enough pixels on fractional scales: at 1.25 the 44 px
    // circle asks for 88 px.
    const int dpr = int(std::ceil(option.widget ? option.widget->devicePixelRatioF() : 1.0));
    // Asked on each paint. Until the cache reports the photo as loaded the person icon stands in,
    // so the owner has to repaint when an image arrives.
    if (!d.fotoUrl.isEmpty()
        && NetworkImageCache::instance().request(d.fotoUrl, 44 * dpr, &photo)
               == NetworkImageCache::Status::loaded) {
        QPainterPath circle;
        circle.addEllipse(inner);
        g.save();
        g.setClipPath(circle);
        RoundedImage::paintCover(g, inner, photo);
        g.restore();
    } else {
        Icons::paint(g, inner, Fa::userSolid, p.from, 20);
    }
    if (d.isOnline) {
        const QRectF dot(av.right() - 13, av.bottom() - 13, 14, 14);
        g.setBrush(AppTheme::surfaceColor());
        g.drawEllipse(dot);
        g.setBrush(QColor(0xFF4CAF50));
        g.drawEllipse(dot.adjusted(2, 2, -2, -2));
    }

    // Name (and tick), expertise, location
    const QRect m = geo.metin;
    const QFont nameFont = font(15, 700);
    const QFontMetrics nfm(nameFont);
    const bool onayli = d.onayDurumu == u"onaylandi";
    // Room for the tick (a 5 px gap and 14 px circle) is taken off before the name is shortened,
    // so a long name cannot push the tick into the chips.
    const int tickW = onayli ? 20 : 0;
    const QString name = nfm.elidedText(d.adSoyad, Qt::ElideRight, std::max(0, m.width() - tickW));
    g.setFont(nameFont);
    g.setPen(AppTheme::textDark());
    g.drawText(QRect(m.left(), m.top(), m.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, name);
    if (onayli) {
        const QRectF tick(m.left() + nfm.horizontalAdvance(name) + 5, m.top() + 3, 14, 14);
        g.setBrush(DanismanUi::green());
        g.drawEllipse(tick);
        Icons::paint(g, tick, Fa::check, Qt::white, 8);
    }
    const QFont lineFont = font(12, 600);
    g.setFont(lineFont);
    g.setPen(p.from);
    g.drawText(QRect(m.left(), m.top() + 20, m.width(), 17),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(lineFont).elidedText(uzmanlikSatiri(d), Qt::ElideRight, m.width()));
    const QString location = d.location();
    if (!location.isEmpty()) {
        const QRect pin(m.left(), m.top() + 37, 12, 15);
        Icons::paint(g, pin, Fa::locationDot, AppTheme::textGray(), 10);
        const QFont locFont = font(11, 400);
        g.setFont(locFont);
        g.setPen(AppTheme::textGray());
        g.drawText(QRect(pin.right() + 4, pin.top(), m.width() - 16, 15),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(locFont).elidedText(location, Qt::ElideRight, m.width() - 16));
    }

    // Rating and fee chips
    const QString rating = DanismanUi::puan(d.rating, d.degerlendirmeSayisi);
    const QColor amber(0xFFFFA000);
    const int rw = pillWidth(rating, true, 11);
    pill(g,
         QRect(geo.sag.right() - rw + 1, geo.sag.top() + 2, rw, 22),
         amber,
         rating,
         Fa::star,
         11,
         0.10,
         0.18);
    if (d.seansUcreti > 0) {
        const QString fee = DanismanUi::ucret(d.seansUcreti);
        const int fw = pillWidth(fee, false, 11);
        pill(g,
             QRect(geo.sag.right() - fw + 1, geo.sag.top() + 27, fw, 20),
             p.from,
             fee,
             {},
             11,
             0.10,
             0.18);
    }

    // Detail button and chevron
    QPainterPath detail;
    detail.addRoundedRect(QRectF(geo.detay), 8, 8);
    g.fillPath(detail, withOpacity(p.from, 0.12));
    Icons::paint(g, geo.detay, Fa::circleInfo, p.from, 14);
    QPainterPath chev;
    chev.addRoundedRect(QRectF(geo.chevron), 8, 8);
    g.fillPath(chev, acik ? withOpacity(p.from, 0.10) : AppTheme::backgroundColor());
    g.save();
    // The origin moves to the button's centre first, so the arrow turns on the spot: 90 degrees
    // when half open and pointing up when open.
    g.translate(QRectF(geo.chevron).center());
    g.rotate(180 * a);
    Icons::paint(
        g, QRectF(-14, -14, 28, 28), Fa::chevronDown, acik ? p.from : AppTheme::textLight(), 12);
    g.restore();

    if (a > 0.0) {
        // The open part fades in as the card grows, clipped to the card.
        g.save();
        g.setClipPath(path);
        // setOpacity replaces the old value, so it is multiplied in to keep the entrance's fade:
        // 0.75 during the entrance and a = 0.4 give 0.3.
        g.setOpacity(g.opacity() * a);
        paintAcikKisim(g, geo, d, row);
        g.restore();
    }
    g.restore();
}

// Expects a geo that geometri made for an open card, and a painter already clipped and faded by
// paint. It draws at full-size positions, so on a card that is still moving the clip hides what
// does not fit yet.
void DanismanKartDelegate::paintAcikKisim(QPainter &g,
                                          const Geometri &geo,
                                          const DanismanModel &d,
                                          int row) const
{
    const DanismanUi::Gradient p = DanismanUi::konumPaleti(row);
    const QRect s = geo.istatistik;
    QLinearGradient fade(s.left(), 0, s.right(), 0);
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(0.5, AppTheme::dividerColor());
    fade.setColorAt(1, Qt::transparent);
    g.fillRect(QRect(s.left(), geo.ayirac, s.width(), 1), fade);

    struct Stat
    {
        QString value;
        QString label;
        IconGlyph icon;
        QColor color;
    };
    const Stat stats[] = {
        {DanismanUi::puan(d.rating, d.degerlendirmeSayisi),
         QStringLiteral("Puan"),
         Fa::star,
         QColor(0xFFFFA000)},
        {QString::number(d.deneyimYili), QStringLiteral("Yıl"), Fa::medal, p.from},
        {d.seansUcreti > 0 ? DanismanUi::ucret(d.seansUcreti) : QStringLiteral("—"),
         QStringLiteral("Ücret"),
         Fa::turkishLiraSign,
         QColor(0xFF2E7D32)},
        {QString::number(d.aktifDanisanSayisi),
         QStringLiteral("Danışan"),
         Fa::users,
         QColor(0xFFD81B60)},
    };
    // Divided as a real number so that no pixels are lost at the right: 330 px give four cells of
    // 82.5.
    const double cell = s.width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        const QRectF c(s.left() + i * cell, s.top(), cell, s.height());
        if (i > 0)
            g.fillRect(QRectF(c.left(), c.top() + 8, 1, c.height() - 16), AppTheme::dividerColor());
        const QRectF icon(c.center().x() - 12, c.top() + 2, 24, 20);
        QPainterPath tile;
        tile.addRoundedRect(icon, 6, 6);
        g.fillPath(tile, withOpacity(stats[i].color, 0.12));
        Icons::paint(g, icon, stats[i].icon, stats[i].color, 11);
        g.setFont(font(14, 800));
        g.setPen(AppTheme::textDark());
        g.drawText(QRectF(c.left(), c.top() + 22, c.width(), 18), Qt::AlignCenter, stats[i].value);
        g.setFont(font(10, 500));
        g.setPen(AppTheme::textGray());
        g.drawText(QRectF(c.left(), c.top() + 40, c.width(), 14), Qt::AlignCenter, stats[i].label);
    }

    const QList<Etiket> tags = etiketler(d);
    // Rectangle i belongs to tag i, as both lists come from etiketler for the same record. The
    // second bound keeps the index valid if they ever differ.
    for (qsizetype i = 0; i < tags.size() && i < geo.etiketler.size(); ++i)
        pill(g, geo.etiketler.at(i), tags.at(i).color, tags.at(i).text, tags.at(i).icon, 11);

    // Message button and the three round ones
    QPainterPath msg;
    msg.addRoundedRect(QRectF(geo.mesaj), 12, 12);
    g.fillPath(msg, gradient(geo.mesaj, p));
    g.setFont(font(13, 700));
    const QFontMetrics fm(g.font());
    const QString text = QStringLiteral("Mesaj Gönder");
    // The icon's 14 px and a 4 px gap count as part of the text, so that the pair is centred
    // together.
    const int w = 18 + fm.horizontalAdvance(text);
    const int x = geo.mesaj.center().x() - w / 2;
    Icons::paint(g, QRectF(x, geo.mesaj.top(), 14, geo.mesaj.height()), Fa::message, Qt::white, 13);
    g.setPen(Qt::white);
    g.drawText(QRect(x + 18, geo.mesaj.top(), w, geo.mesaj.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               text);
    const std::pair<QRect, std::pair<DanismanUi::Gradient, IconGlyph>> circles[] = {
        {geo.ara, {{QColor(0xFF2E7D32), QColor(0xFF66BB6A)}, Fa::phone}},
        {geo.eposta, {{QColor(0xFFE65100), QColor(0xFFFFA726)}, Fa::envelope}},
        {geo.whatsapp, {{QColor(0xFF128C7E), QColor(0xFF25D366)}, Fa::whatsapp}},
    };
    for (const auto &[rect, look] : circles) {
        g.setPen(Qt::NoPen);
        g.setBrush(withOpacity(look.first.from, 0.12));
        g.drawEllipse(QRectF(rect));
        Icons::paint(g, rect, look.second, look.first.from, 16);
    }
}

bool DanismanKartDelegate::editorEvent(QEvent *event,
                                       QAbstractItemModel *model,
                                       const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *list = qobject_cast<const DanismanListModel *>(model);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!list || mouse->button() != Qt::LeftButton)
        return false;
    const DanismanModel &d = list->danisman(index.row());
    // Only a fully open card offers its lower buttons. While it moves they are partly covered, and
    // a press there counts as a press on the card, which turns the move round.
    const bool acik = list->acilma(d.id) >= 1.0;
    Geometri geo = geometri(cardRow(option.rect, index), d, acik);
    // Cuts the card back to its visible row, so that presses in the gap below or in the last row's
    // end space are not taken as card presses.
    geo.kart.setBottom(cardRow(option.rect, index).bottom() - kGap);
    const QPoint at = mouse->position().toPoint();
    if (!geo.kart.contains(at))
        return false;
    Q_EMIT tiklandi(index.row(), alan(geo, at, acik));
    return true;
}

bool DanismanKartDelegate::helpEvent(QHelpEvent *event,
                                     QAbstractItemView *view,
                                     const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    const auto *list = qobject_cast<const DanismanListModel *>(index.model());
    if (!list)
        return false;
    const DanismanModel &d = list->danisman(index.row());
    const bool acik = list->acilma(d.id) >= 1.0;
    QString tip;
    // The same hit test as for clicks, so a tip appears exactly where the button reacts. The card
    // and the message button give no tip and fall through to the base class.
    switch (alan(geometri(cardRow(option.rect, index), d, acik), event->pos(), acik)) {
    case Alan::detay:
        tip = QStringLiteral("Detay");
        break;
    case Alan::ara:
        tip = QStringLiteral("Ara");
        break;
    case Alan::eposta:
        tip = QStringLiteral("E-posta");
        break;
    case Alan::whatsapp:
        tip = QStringLiteral("WhatsApp");
        break;
    case Alan::mesaj:
    case Alan::kart:
        break;
    }
    if (tip.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}
