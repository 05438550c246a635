/*
 * Draws listing cards that unfold, and turns clicks on them into signals. One static layout
 * function computes every rectangle of a card, and sizing, painting, hit testing and tooltips all
 * go through it, so what is drawn and what reacts stay in step. Painting does the closed part
 * first and then, once the opening progress is above 0, the unfolding part clipped to the card's
 * current height. Open, busy and entrance state is read from the list model on each call; the
 * delegate stores none of it.
 */
#include "ilan_kart_delegate.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/network_image_cache.h"

#include <QAbstractItemView>
#include <QEasingCurve>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

using IlanGorunum::Kip;

namespace {
// These sizes feed geometri, so a change moves painting, hit testing and the row height together.
// The offsets inside a figure cell in paintAcik are fixed, though, and assume a height of 66.
constexpr int kPad = 12;
constexpr int kFigurH = 66;
constexpr int kEtiketH = 26;
constexpr int kEylemH = 40;

QFont etiketFont()
{
    // Shared by the width measurement and by paintAcik; with different fonts the tags would be cut
    // or leave gaps.
    return AppTypography::font(11, 600);
}

int etiketGenislik(const IlanKartDelegate::Etiket &e)
{
    // Left padding, icon, gap, text and right padding: 34 plus the text width. paintAcik gives the
    // text all but 32 of that, so 2 pixels stay spare and a tag is elided only when geometri has
    // capped its width.
    return 8 + 11 + 5 + QFontMetrics(etiketFont()).horizontalAdvance(e.text) + 10;
}

QFont aciklamaFont()
{
    return AppTypography::font(13, 400);
}

// The description's height: its wrapped text, at most four lines.
int aciklamaYuksekligi(const QString &text, int width)
{
    const QFontMetrics fm(aciklamaFont());
    // The 10000 only leaves room for long texts to wrap freely. Dividing the measured height by
    // the line spacing gives the line count, which is then held between 1 and 4: seven wrapped
    // lines still reserve four.
    const int lines = std::min(
        4,
        std::max(1,
                 fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height()
                     / fm.lineSpacing()));
    return lines * fm.lineSpacing();
}

// Up to four wrapped lines, the last cut with an ellipsis.
void drawClamped(QPainter &g, const QRect &rect, const QString &text)
{
    const QFontMetrics fm(g.font());
    // Line breaks and runs of blanks become single blanks, so the loop below only has to look for
    // blanks as break points.
    QString rest = text.simplified();
    int y = rect.top();
    for (int line = 0; line < 4 && !rest.isEmpty(); ++line) {
        int fit = rest.size();
        // Shrinks the line from the full rest back to the previous blank until it fits. If only
        // "aaa bbb" of "aaa bbb ccc" fits, fit goes from 11 to 7 and "ccc" is left for the next
        // line. A word wider than the line has no blank to go back to and loses one character at a
        // time.
        while (fit > 0 && fm.horizontalAdvance(rest.left(fit)) > rect.width()) {
            const int blank = rest.lastIndexOf(u' ', fit - 1);
            fit = blank > 0 ? blank : fit - 1;
        }
        // Takes at least one character even when none fits; otherwise the rest would never get
        // shorter.
        fit = std::max(fit, 1);
        QString part = rest.left(fit);
        rest = rest.mid(fit).trimmed();
        // On the fourth line the leftover text is joined back on, so that elidedText sees an
        // overlong string and adds the ellipsis.
        if (line == 3 && !rest.isEmpty())
            part = fm.elidedText(part + u' ' + rest, Qt::ElideRight, rect.width());
        g.drawText(QRect(rect.left(), y, rect.width(), fm.lineSpacing()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   part);
        y += fm.lineSpacing();
    }
}

void gradientIcon(QPainter &g,
                  const QRectF &rect,
                  const IconGlyph &glyph,
                  const QColor &from,
                  const QColor &to,
                  double size)
{
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    // The glyph is coloured on its own transparent pixmap because SourceIn keeps the gradient only
    // where the target already has alpha. Done directly on the opaque card, it would fill the
    // whole square. The size is in device pixels: 20 × 20 at a ratio of 1.5 makes 30 × 30.
    QPixmap pm((rect.size() * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixmap is drawn below.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF local(QPointF(0, 0), rect.size());
        Icons::paint(p, local, glyph, Qt::white, size);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(local, IlanGorunum::gradient(local, from, to));
    }
    g.drawPixmap(rect.topLeft(), pm);
}

void fillRounded(QPainter &g, const QRectF &r, double radius, const QBrush &brush)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    g.fillPath(p, brush);
}

double easeOut(double t)
{
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t);
}

double easeOutCubic(double t)
{
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
}
} // namespace

QList<IlanKartDelegate::Etiket>
IlanKartDelegate::etiketler(const DanismanIlanModel &i, int row, Kip kip)
{
    // The row matters only for the colours of unknown kinds; the texts, and with them the tag
    // widths, do not depend on it.
    const IlanGorunum::Tip t = IlanGorunum::tip(i.ilanTipi, row, kip);
    const IlanGorunum::Durum d = IlanGorunum::durum(i.ilanDurumu, kip);
    const Etiket tipEtiketi{t.etiket, t.from, t.icon};
    const Etiket durumEtiketi{d.etiket, d.from, d.icon};
    const QColor blue(0x00, 0x5D, 0xA9);
    QList<Etiket> out;
    // The own listings lead with the status, the all-listings page ends with it and adds the
    // counsellor's name. Empty fields give no tag, but kind and status are always there, so the
    // list has at least two entries. geometri and paintAcik both call this and pair tags with
    // rectangles by index, so the order must be the same for equal arguments.
    if (kip == Kip::kendi) {
        out << durumEtiketi << tipEtiketi;
        if (!i.kategori.isEmpty())
            out << Etiket{i.kategori, blue, Fa::tag};
        if (!i.sehir.isEmpty())
            out << Etiket{i.sehir, QColor(0xE6, 0x51, 0x00), Fa::locationDot};
        return out;
    }
    out << tipEtiketi;
    if (!i.kategori.isEmpty())
        out << Etiket{i.kategori, blue, Fa::tag};
    if (!i.danismanAdSoyad.isEmpty())
        out << Etiket{i.danismanAdSoyad, QColor(0x7B, 0x1F, 0xA2), Fa::userTie};
    if (!i.sehir.isEmpty())
        out << Etiket{i.sehir, QColor(0xF5, 0x82, 0x20), Fa::locationDot};
    out << durumEtiketi;
    return out;
}

QList<IlanKartDelegate::Figur>
IlanKartDelegate::figurler(const DanismanIlanModel &i, int row, Kip kip)
{
    const IlanGorunum::Tip t = IlanGorunum::tip(i.ilanTipi, row, kip);
    QList<Figur> out{
        {QStringLiteral("Ücret"),
         IlanTipleri::fiyatMetni(i.fiyat),
         Fa::turkishLiraSign,
         QColor(0x2E, 0x7D, 0x32),
         QColor(0x66, 0xBB, 0x6A)},
        {QStringLiteral("Dakika"),
         QString::number(i.sureDakika),
         Fa::clock,
         QColor(0xE6, 0x51, 0x00),
         QColor(0xFF, 0x8F, 0x00)},
        {QStringLiteral("Tip"), t.kisaEtiket, t.icon, t.from, t.to},
    };
    // Only these two kinds show a participant limit. The fourth figure narrows the cells instead
    // of adding a row, so the card height stays the same.
    if (i.ilanTipi == u"grup_seansi" || i.ilanTipi == u"atolye")
        out.append({QStringLiteral("Max Kişi"),
                    QString::number(i.maxKatilimci),
                    Fa::users,
                    QColor(0xAD, 0x14, 0x57),
                    QColor(0xF4, 0x8F, 0xB1)});
    return out;
}

IlanKartDelegate::Geometri
IlanKartDelegate::geometri(const QRect &row, const DanismanIlanModel &i, int position, Kip kip)
{
    Geometri g;
    // The row's bottom 6 pixels stay empty as the gap between cards, and the shadow falls into
    // them.
    g.kart = QRect(row.left(), row.top(), row.width(), row.height() - kGap);
    // The 4 is the width of the colour stripe. QRect::right() is the last pixel inside, so a row
    // 600 wide at x = 0 gives left 16, right 587 and a content width of 572.
    const int left = g.kart.left() + 4 + kPad;
    const int right = g.kart.right() - kPad;
    const int top = g.kart.top() + kPad;
    g.avatar = QRect(left, top, 48, 48);
    // Laid out from the right edge inwards: chevron, then an 8 pixel gap, then the badges. The
    // text takes what is left between avatar and badges.
    g.chevron = QRect(right - 27, top + 10, 28, 28);
    g.sag = QRect(g.chevron.left() - 8 - 70, top, 70, 48);
    g.metin = QRect(g.avatar.right() + 12, top - 2, g.sag.left() - g.avatar.right() - 20, 52);

    const int width = right - left + 1;
    // From here y runs down the open part, which starts right under the closed height: 12 padding,
    // 48 avatar and 12 padding make the 72. Nothing here depends on the row's height, so sizeHint
    // can call this before that height is known.
    int y = g.kart.top() + kKapali;
    g.acikUst = y;
    y += 10;
    // Without a description its rectangle stays null, which paintAcik uses as the sign to skip it.
    // The 24 and 20 are the box's inner margins and must match the 12 and 10 per side used there.
    if (!i.aciklama.isEmpty()) {
        const int h = aciklamaYuksekligi(i.aciklama, width - 24) + 20;
        g.aciklama = QRect(left, y, width, h);
        y += h + 10;
    }
    g.figurler = QRect(left, y, width, kFigurH);
    y += kFigurH + 10;
    int x = left;
    int rowTop = y;
    for (const Etiket &e : etiketler(i, position, kip)) {
        const int w = std::min(etiketGenislik(e), width);
        // A tag moves to the next line if it would pass the right edge, but never as the first of
        // its line: one wider than the card would otherwise wrap without gaining room. Such a tag
        // is capped at the full width instead.
        if (x > left && x + w > right + 1) {
            x = left;
            rowTop += kEtiketH + 6;
        }
        g.etiketler.append(QRect(x, rowTop, w, kEtiketH));
        x += w + 6;
    }
    y = rowTop + kEtiketH + 10;
    // On the own listings the delete button is a square at the right and the status button ends 8
    // pixels before it; on the other page the delete rectangle stays null.
    if (kip == Kip::kendi) {
        g.sil = QRect(right - kEylemH + 1, y, kEylemH, kEylemH);
        g.eylem = QRect(left, y, g.sil.left() - 8 - left, kEylemH);
    } else {
        g.eylem = QRect(left, y, width, kEylemH);
    }
    y += kEylemH + kPad;
    // With no description and one line of tags this is 10 + 66 + 10 + 26 + 10 + 40 + 12 = 174.
    g.acikYukseklik = y - g.acikUst;
    return g;
}

IlanKartDelegate::Alan
IlanKartDelegate::alan(const Geometri &g, const QPoint &point, bool acik, Kip kip)
{
    // The layout holds the button rectangles for closed cards too, so without the open flag a
    // point there could hit a button that is not shown.
    if (acik && g.eylem.contains(point))
        return kip == Kip::kendi ? Alan::durum : Alan::profil;
    if (acik && kip == Kip::kendi && g.sil.contains(point))
        return Alan::sil;
    return Alan::kart;
}

QRect IlanKartDelegate::kartSatiri(const QRect &row, const QModelIndex &index)
{
    // Must take off exactly what sizeHint adds to the last row; otherwise the last card would
    // stretch into the free space.
    const bool last = index.row() == index.model()->rowCount() - 1;
    return last ? row.adjusted(0, 0, 0, -kSonBosluk) : row;
}

QSize IlanKartDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const IlanListModel *>(index.model());
    if (!model)
        return {};
    const DanismanIlanModel &i = model->ilan(index.row());
    const double oran = model->acikOran(i.id);
    int h = kKapali;
    // Closed cards skip the layout and with it the text measuring.
    if (oran > 0) {
        // Wrapping needs a width, so 600 stands in while the view has none. The height of 1000 has
        // no effect on the result.
        const QRect row(0, 0, option.rect.width() > 0 ? option.rect.width() : 600, 1000);
        // The row grows with the animation: an open part of 174 at progress 0.5 gives 72 + 87 + 6
        // = 165, or 245 for the last row.
        h += int(std::round(geometri(row, i, index.row(), model->kip()).acikYukseklik * oran));
    }
    const bool last = index.row() == model->rowCount() - 1;
    return {option.rect.width(), h + kGap + (last ? kSonBosluk : 0)};
}

void IlanKartDelegate::paint(QPainter *painter,
                             const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const auto *model = qobject_cast<const IlanListModel *>(index.model());
    if (!model)
        return;
    const int row = index.row();
    const DanismanIlanModel &i = model->ilan(row);
    const Geometri geo = geometri(kartSatiri(option.rect, index), i, row, model->kip());
    const IlanGorunum::Tip tip = IlanGorunum::tip(i.ilanTipi, row, model->kip());
    const double oran = model->acikOran(i.id);
    const bool acik = model->isAcik(i.id);

    QPainter &g = *painter;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    const double t = model->giris(row);
    // The card fades in while rising from 8% of its height below its place. Halfway, opacity is
    // 0.75 and a 72 pixel card is still 0.72 pixels low. The outer save and restore keep both from
    // reaching the next row.
    if (t < 1.0) {
        g.setOpacity(easeOut(t));
        g.translate(0, (1 - easeOutCubic(t)) * 0.08 * geo.kart.height());
    }
    const QRectF card = QRectF(geo.kart).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(card, 18, 18);
    // Shadow: a faint dark one closed, a glow of the kind colour open.
    const QColor glow = acik ? withOpacity(tip.from, 0.10 * oran + 0.04 * (1 - oran))
                             : withOpacity(Qt::black, 0.04);
    // Stacks three outlines from the widest in, each fainter the further out: a closed card's 0.04
    // becomes about 0.013, 0.02 and 0.04. They sit 2 pixels low, and the widest ends 4 pixels
    // below the card's rectangle, within the 6 pixel gap.
    for (int k = 3; k > 0; --k) {
        QPainterPath s;
        s.addRoundedRect(card.adjusted(-k, -k + 2, k, k + 2), 18 + k, 18 + k);
        g.fillPath(s, withOpacity(glow, glow.alphaF() / k));
    }
    g.fillPath(path, AppTheme::surfaceColor());
    g.save();
    // The clip makes the straight stripe follow the card's rounded corners, and must be dropped
    // before the border is drawn, or the border's outer half would be cut off.
    g.setClipPath(path);
    g.fillRect(QRectF(card.left(), card.top(), 4, card.height()),
               IlanGorunum::gradient(
                   QRectF(card.left(), card.top(), 4, card.height()), tip.from, tip.to, false));
    g.restore();
    g.setPen(acik ? QPen(withOpacity(tip.from, 0.3), 1.2) : QPen(AppTheme::dividerColor(), 0.8));
    g.drawPath(path);

    paintBas(g, geo, i, row, *model);
    if (oran > 0) {
        g.save();
        g.setClipPath(path);
        // The open part is laid out at its full height from the start; this clip hides what lies
        // below the card's present bottom, so the content is uncovered from the top down.
        // IntersectClip keeps the rounded corners in force.
        g.setClipRect(
            QRect(geo.kart.left(), geo.acikUst, geo.kart.width(), geo.kart.bottom() - geo.acikUst),
            Qt::IntersectClip);
        // Multiplied, because setOpacity replaces the old value and would undo the entrance fade.
        g.setOpacity(g.opacity() * oran);
        paintAcik(g, geo, i, row, *model);
        g.restore();
    }
    g.restore();
}

void IlanKartDelegate::paintBas(QPainter &g,
                                const Geometri &geo,
                                const DanismanIlanModel &i,
                                int row,
                                const IlanListModel &model) const
{
    const Kip kip = model.kip();
    const IlanGorunum::Tip tip = IlanGorunum::tip(i.ilanTipi, row, kip);
    const QRectF av(geo.avatar);
    fillRounded(g, av, 14, IlanGorunum::gradient(av, tip.from, tip.to));
    QPixmap photo;
    if (kip == Kip::genel && !i.danismanFotoUrl.isEmpty()) {
        // A photo that does not load leaves the gradient without an icon.
        if (NetworkImageCache::instance().request(i.danismanFotoUrl, 96, &photo)
                == NetworkImageCache::Status::loaded
            && !photo.isNull()) {
            g.save();
            QPainterPath clip;
            clip.addRoundedRect(av, 14, 14);
            g.setClipPath(clip);
            // Scaled to cover the avatar, then cropped around the middle. A 200 × 100 photo at
            // ratio 1 becomes 96 × 48 and src starts at x = 24. The source rectangle counts in the
            // pixmap's own pixels, hence the ratio in each term.
            const QPixmap scaled = photo.scaled(geo.avatar.size() * photo.devicePixelRatioF(),
                                                Qt::KeepAspectRatioByExpanding,
                                                Qt::SmoothTransformation);
            const QRectF src((scaled.width() - av.width() * photo.devicePixelRatioF()) / 2,
                             (scaled.height() - av.height() * photo.devicePixelRatioF()) / 2,
                             av.width() * photo.devicePixelRatioF(),
                             av.height() * photo.devicePixelRatioF());
            g.drawPixmap(av, scaled, src);
            g.restore();
        }
    } else {
        Icons::paint(g, av, tip.icon, Qt::white, 20);
    }

    const QRect m = geo.metin;
    g.setFont(AppTypography::font(14, 700));
    g.setPen(AppTheme::textDark());
    const QFontMetrics title(g.font());
    g.drawText(QRect(m.left(), m.top(), m.width(), 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               title.elidedText(i.baslik, Qt::ElideRight, m.width()));
    g.setFont(AppTypography::font(12, 600));
    g.setPen(tip.from);
    // Without a counsellor's name the all-listings page falls back to the kind label, as on the
    // own listings.
    const QString sub
        = kip == Kip::genel && !i.danismanAdSoyad.isEmpty() ? i.danismanAdSoyad : tip.etiket;
    g.drawText(QRect(m.left(), m.top() + 20, m.width(), 17),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(g.font()).elidedText(sub, Qt::ElideRight, m.width()));
    const QRect third(m.left(), m.top() + 37, m.width(), 16);
    g.setFont(AppTypography::font(11, 500));
    // The third line is the status with a dot on the own listings and the city on the other page,
    // where an empty city leaves it blank.
    if (kip == Kip::kendi) {
        const IlanGorunum::Durum d = IlanGorunum::durum(i.ilanDurumu, kip);
        g.setPen(Qt::NoPen);
        g.setBrush(IlanGorunum::gradient(
            QRectF(third.left(), third.center().y() - 3, 7, 7), d.from, d.to));
        g.drawEllipse(QRectF(third.left(), third.center().y() - 3, 7, 7));
        g.setPen(d.from);
        g.drawText(third.adjusted(12, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(g.font()).elidedText(d.etiket, Qt::ElideRight, third.width() - 12));
    } else if (!i.sehir.isEmpty()) {
        Icons::paint(g,
                     QRectF(third.left(), third.top(), 12, 16),
                     Fa::locationDot,
                     AppTheme::textGray(),
                     11);
        g.setPen(AppTheme::textGray());
        g.drawText(third.adjusted(16, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(g.font()).elidedText(i.sehir, Qt::ElideRight, third.width() - 16));
    }

    // Price and duration badges, right-aligned.
    const QRect s = geo.sag;
    g.setFont(AppTypography::font(13, 800));
    const QString fiyat = IlanTipleri::fiyatMetni(i.fiyat);
    // Badge widths follow their text. The right edge is fixed at s.right() + 1, the first pixel
    // past the area, so a longer price grows to the left.
    const int pw = QFontMetrics(g.font()).horizontalAdvance(fiyat) + 16;
    const QRectF price(s.right() + 1 - pw, s.top() + 2, pw, 24);
    QLinearGradient tint
        = IlanGorunum::gradient(price, withOpacity(tip.from, 0.12), withOpacity(tip.to, 0.12));
    fillRounded(g, price, 10, tint);
    g.setPen(tip.from);
    g.drawText(price, Qt::AlignCenter, fiyat);
    g.setFont(AppTypography::font(11, 500));
    const QString sure = IlanGorunum::sureMetni(i.sureDakika);
    const int dw = QFontMetrics(g.font()).horizontalAdvance(sure) + 30;
    const QRectF dur(s.right() + 1 - dw, s.top() + 30, dw, 20);
    fillRounded(g, dur, 8, withOpacity(AppTheme::textGray(), 0.10));
    Icons::paint(g,
                 QRectF(dur.left() + 6, dur.top(), 12, dur.height()),
                 Fa::clock,
                 AppTheme::textGray(),
                 10);
    g.setPen(AppTheme::textGray());
    g.drawText(dur.adjusted(20, 0, -6, 0), Qt::AlignCenter, sure);

    // Chevron, turned half a turn while open.
    const double oran = model.acikOran(i.id);
    const QRectF ch(geo.chevron);
    fillRounded(g,
                ch,
                9,
                oran > 0 ? withOpacity(tip.from, 0.12 * oran)
                         : withOpacity(AppTheme::textGray(), 0.08));
    g.save();
    // Rotation turns about the origin, so the origin is first moved to the chevron's middle and
    // the icon drawn around it. At progress 0.5 it stands at 90 degrees, and past that it takes
    // the kind colour.
    g.translate(ch.center());
    g.rotate(180.0 * oran);
    Icons::paint(g,
                 QRectF(-8, -8, 16, 16),
                 Fa::chevronDown,
                 oran > 0.5 ? tip.from : AppTheme::textGray(),
                 11);
    g.restore();
}

void IlanKartDelegate::paintAcik(QPainter &g,
                                 const Geometri &geo,
                                 const DanismanIlanModel &i,
                                 int row,
                                 const IlanListModel &model) const
{
    const Kip kip = model.kip();
    const IlanGorunum::Tip tip = IlanGorunum::tip(i.ilanTipi, row, kip);
    const int left = geo.figurler.left();
    const int width = geo.figurler.width();

    // The divider fades out at both ends; they use the same colour at zero opacity, so only the
    // strength changes along the line.
    QLinearGradient line(left, 0, left + width, 0);
    line.setColorAt(0, withOpacity(AppTheme::dividerColor(), 0));
    line.setColorAt(0.5, AppTheme::dividerColor());
    line.setColorAt(1, withOpacity(AppTheme::dividerColor(), 0));
    g.fillRect(QRectF(left, geo.acikUst + 2, width, 1), line);

    if (!geo.aciklama.isNull()) {
        fillRounded(g, geo.aciklama, 12, withOpacity(AppTheme::textGray(), 0.07));
        g.setFont(aciklamaFont());
        g.setPen(AppTheme::textBody());
        drawClamped(g, geo.aciklama.adjusted(12, 10, -12, -10), i.aciklama);
    }

    const QList<Figur> figs = figurler(i, row, kip);
    fillRounded(g,
                geo.figurler,
                14,
                IlanGorunum::gradient(
                    geo.figurler, withOpacity(tip.from, 0.07), withOpacity(tip.to, 0.07)));
    // Divided as a double so that rounding does not pile up: 572 pixels make three cells of about
    // 190.67 or four of 143. figurler returns at least three, so the divisor is never 0.
    const double cw = double(width) / figs.size();
    for (int k = 0; k < figs.size(); ++k) {
        const Figur &f = figs.at(k);
        const QRectF cell(left + k * cw, geo.figurler.top(), cw, geo.figurler.height());
        if (k > 0)
            g.fillRect(QRectF(cell.left(), cell.top() + 14, 1, cell.height() - 28),
                       AppTheme::dividerColor());
        gradientIcon(
            g, QRectF(cell.center().x() - 10, cell.top() + 6, 20, 20), f.icon, f.from, f.to, 15);
        g.setFont(AppTypography::font(13, 800));
        g.setPen(AppTheme::textDark());
        g.drawText(
            QRectF(cell.left() + 2, cell.top() + 27, cell.width() - 4, 18),
            Qt::AlignCenter,
            QFontMetrics(g.font()).elidedText(f.value, Qt::ElideRight, int(cell.width()) - 4));
        g.setFont(AppTypography::font(10, 500));
        g.setPen(AppTheme::textGray());
        g.drawText(
            QRectF(cell.left(), cell.top() + 45, cell.width(), 14), Qt::AlignCenter, f.caption);
    }

    const QList<Etiket> tags = etiketler(i, row, kip);
    g.setFont(etiketFont());
    // Rectangle k belongs to tag k because geometri walked the same list.
    for (int k = 0; k < tags.size() && k < geo.etiketler.size(); ++k) {
        const Etiket &e = tags.at(k);
        const QRectF r(geo.etiketler.at(k));
        fillRounded(g, r, 9, withOpacity(e.color, 0.10));
        Icons::paint(g, QRectF(r.left() + 8, r.top(), 11, r.height()), e.icon, e.color, 10);
        g.setPen(e.color);
        g.drawText(r.adjusted(24, 0, -8, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(g.font()).elidedText(e.text, Qt::ElideRight, int(r.width()) - 32));
    }

    const QRectF eylem(geo.eylem);
    QString text;
    IconGlyph icon;
    QColor from = tip.from;
    QColor to = tip.to;
    if (kip == Kip::genel) {
        text = QStringLiteral("Danışman Profilini Gör");
        // On the own listings, the label and colours below show the state the click leads to, not
        // the present one; the colours are those IlanGorunum::durum gives that state.
        icon = Fa::circleInfo;
    } else if (i.isAktif()) {
        text = QStringLiteral("Pasife Al");
        icon = Fa::pause;
        from = QColor(0xFF, 0xC1, 0x07);
        to = QColor(0xFF, 0x98, 0x00);
    } else {
        text = QStringLiteral("Aktif Yap");
        icon = Fa::play;
        from = QColor(0x11, 0x99, 0x8E);
        to = QColor(0x38, 0xEF, 0x7D);
    }
    const bool busy = model.isMesgul(i.id);
    g.save();
    // Set before both buttons and restored after them, so a pending change dims the delete button
    // too.
    if (busy)
        g.setOpacity(g.opacity() * 0.5);
    fillRounded(g, eylem, 12, IlanGorunum::gradient(eylem, from, to, false));
    g.setFont(AppTypography::font(13, 700));
    const int tw = QFontMetrics(g.font()).horizontalAdvance(text);
    // Centres icon and text as one block: 14 for the icon, 8 for the gap and the text. A text 100
    // wide starts the block 61 pixels left of the middle.
    const double x0 = eylem.center().x() - (tw + 22) / 2.0;
    Icons::paint(g, QRectF(x0, eylem.top(), 14, eylem.height()), icon, Qt::white, 13);
    g.setPen(Qt::white);
    g.drawText(QRectF(x0 + 22, eylem.top(), tw + 2, eylem.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               text);
    if (kip == Kip::kendi) {
        const QColor red(0xE5, 0x39, 0x35);
        const QRectF sil(geo.sil);
        fillRounded(g, sil, 12, withOpacity(red, 0.10));
        QPainterPath border;
        border.addRoundedRect(sil.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        g.setPen(QPen(withOpacity(red, 0.3), 1));
        g.setBrush(Qt::NoBrush);
        g.drawPath(border);
        Icons::paint(g, sil, Fa::trashCan, red, 15);
    }
    g.restore();
}

bool IlanKartDelegate::editorEvent(QEvent *event,
                                   QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    // Presses and double-clicks are reported as handled without any action; only a release emits
    // the signal. Past this check the event is a mouse release, which the cast below relies on.
    if (event->type() != QEvent::MouseButtonRelease)
        return event->type() == QEvent::MouseButtonPress
               || event->type() == QEvent::MouseButtonDblClick;
    auto *m = qobject_cast<IlanListModel *>(model);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!m || mouse->button() != Qt::LeftButton)
        return false;
    const DanismanIlanModel &i = m->ilan(index.row());
    const Geometri geo = geometri(kartSatiri(option.rect, index), i, index.row(), m->kip());
    // A release in the gap or in the free space under the last card is consumed without a signal.
    if (!geo.kart.contains(mouse->position().toPoint()))
        return true;
    // The buttons count only once the card is fully open. During the animation, a click where a
    // button will be is a click on the card.
    Q_EMIT tiklandi(index.row(),
                    alan(geo, mouse->position().toPoint(), m->acikOran(i.id) >= 1.0, m->kip()));
    return true;
}

bool IlanKartDelegate::helpEvent(QHelpEvent *event,
                                 QAbstractItemView *view,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const auto *m = qobject_cast<const IlanListModel *>(index.model());
    // Other help events, and models of another type, go to the base class.
    if (!m || !event || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const DanismanIlanModel &i = m->ilan(index.row());
    const Geometri geo = geometri(kartSatiri(option.rect, index), i, index.row(), m->kip());
    // Only the delete button has a tooltip, since it is the one button without text. Anywhere else
    // an open tooltip is hidden, and returning true keeps the base class from showing its own.
    if (alan(geo, event->pos(), m->isAcik(i.id), m->kip()) == Alan::sil) {
        QToolTip::showText(event->globalPos(), QStringLiteral("Sil"), view);
        return true;
    }
    QToolTip::hideText();
    return true;
}
