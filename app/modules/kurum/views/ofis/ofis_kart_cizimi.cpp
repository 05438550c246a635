/*
 * Paints the cards of a list with a QPainter: group header rows, photo tiles, and ordinary cards
 * in layers from the band at the top to the buttons and opened lines at the foot. Places come
 * ready in `Geometri` and content in `Ofis::Kart`; for the optional parts a null rect means the
 * part is left out. The band has to be painted before the title and the body, which write over it
 * in white. `satirCiz` and `payCiz` serve both the body and the opened lines. Apart from
 * `grupCiz`, the painters leave their pen, brush and font behind, so a caller that needs its own
 * state must save it.
 */
#include "ofis_kart_cizimi.h"
#include "ofis_kart_olculeri.h"

#include "modules/ortak/views/cip_cizimi.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QPainterPath>

namespace OfisKart {
using KartCizimi::font;
using Geometri = OfisKartDelegate::Geometri;

namespace {
// The divider in the room above the line at `r`.
void satirAyraci(QPainter &p, const QRect &r, const QColor &gri)
{
    // Drawn above the top of `r`, outside the line's own rect, so the layout has to leave that
    // room. The callers skip the first line of a block for this reason.
    p.fillRect(QRect(r.left(), r.top() - 3 - kSatirAyracPayi / 2, r.width(), 1), withOpacity(gri, 0.16));
}

// How a foot button is drawn: on a tint, filled or outlined in its colour.
enum class AyakBicimi { tint, dolu, cizgili };

// The tinted text button of a card's foot.
void altDugmeCiz(QPainter &p, const QRect &r, const Ofis::KartEylemi &e, bool hover,
                 AyakBicimi bicim = AyakBicimi::tint)
{
    // Being closed wins over the button's own colour: a closed button is grey whatever `renk`
    // says.
    const QColor zemin = e.kapali ? withOpacity(AppTheme::textGray(), 0.6)
                         : e.renk.isValid() ? e.renk : kurumRengi();
    // A closed button gives no hover feedback.
    hover = hover && !e.kapali;
    // Icon and text are white on a filled button; in the other two forms they share the colour of
    // the tint or the outline.
    const QColor renk = bicim == AyakBicimi::dolu ? QColor(Qt::white) : zemin;
    if (bicim == AyakBicimi::cizgili) {
        p.setPen(QPen(zemin, 1.2));
        p.setBrush(hover ? withOpacity(zemin, 0.08) : QColor(Qt::transparent));
        // The inset is half the 1.2 px pen, which is centred on the path, so the outline stays
        // inside `r` and lines up with a filled neighbour.
        p.drawRoundedRect(QRectF(r).adjusted(0.6, 0.6, -0.6, -0.6), 9, 9);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(bicim == AyakBicimi::dolu ? (hover ? zemin.darker(108) : zemin)
                                             : withOpacity(zemin, hover ? 0.16 : 0.10));
        p.drawRoundedRect(QRectF(r), 9, 9);
    }
    p.setFont(font(12, 600));
    // 16 px for the icon's box and 4 px of gap before the text.
    const int ikonW = e.ikon.isNull() ? 0 : 20;
    // Keeps 8 px free at either side. A 100 px button with an icon leaves 100 - 16 - 20 = 64 px
    // for the text, which is cut beyond that.
    const QString text = MetinOlcusu::kisaltilmis(p.font(), e.etiket, Qt::ElideRight, std::max(0, r.width() - 16 - ikonW));
    const int w = ikonW + MetinOlcusu::genislik(p.font(), text);
    // Icon and text are centred as one block. `center()` rounds down for an even width, which the
    // 1 makes up for: in a 100 px button at 0 the centre is 49, so a 60 px block starts at 20 and
    // leaves 20 px at both sides.
    int x = r.center().x() - w / 2 + 1;
    if (ikonW) {
        Icons::paint(p, QRectF(x, r.top(), 16, r.height()), e.ikon, renk, 14);
        x += ikonW;
    }
    p.setPen(renk);
    MetinOlcusu::ciz(p, QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A share on a light grey track, full at 1 and above.
void payCiz(QPainter &p, const QRect &r, double pay, const QColor &renk)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEFF1EC));
    const qreal yari = r.height() / 2.0;
    p.drawRoundedRect(QRectF(r), yari, yari);
    // An infinite or NaN share counts as nothing and shows the bare track, not a full bar.
    const double dolu = std::isfinite(pay) ? std::clamp(pay, 0.0, 1.0) : 0.0;
    if (dolu > 0) {
        p.setBrush(renk);
        // The right edge moves in by the missing part: a share of 0.25 on a 100 px track takes off
        // 75 px and fills 25.
        p.drawRoundedRect(QRectF(r).adjusted(0, 0, -(1.0 - dolu) * r.width(), 0), yari, yari);
    }
}

// Draws one line in one of three forms: texts around a share bar, a single text wrapped over
// several lines, or parts side by side with their icons. `gri` is just the fallback for parts
// without a colour of their own. The bar form ignores `ortala`.
void satirCiz(QPainter &p, const QRect &r, const Ofis::Satir &s, const QColor &gri = AppTheme::textGray(),
              bool ortala = false)
{
    if (s.pay && !s.parcalar.isEmpty()) {
        // The first part in its column, the others at the right end, the bar between.
        Ofis::Satir bas;
        // The helper lines carry over the parts alone, without the share, so the nested calls draw
        // plain texts and do not come back into this branch.
        bas.parcalar = {s.parcalar.front()};
        Ofis::Satir son;
        son.parcalar = s.parcalar.mid(1);
        // The first column takes at most half the line: a `payBasi` of 120 in a 200 px line
        // becomes 100, of which the text gets 92 and the gap before the bar 8.
        const int basW = std::clamp(s.payBasi, 0, r.width() / 2);
        satirCiz(p, QRect(r.left(), r.top(), std::max(0, basW - 8), r.height()), bas, gri);
        // The last parts in a column of at least 48 px, so the bars of lines one under another end together.
        const int sonW = son.parcalar.isEmpty() ? 0 : std::min(std::max(parcalarGenisligi(son) + 2, 48), r.width() / 3);
        // `right()` is the last pixel inside the rect, hence the 1 that makes this column end
        // exactly at the line's edge.
        if (sonW > 0)
            satirCiz(p, QRect(r.right() + 1 - sonW, r.top(), sonW, r.height()), son, gri);
        // The bar gets what the columns leave, less a 10 px gap before the last one. In a 300 px
        // line with columns of 80 and 48 it is 162 px wide; with no room left it is not drawn.
        const int barW = r.width() - basW - sonW - (sonW > 0 ? 10 : 0);
        if (barW > 0)
            payCiz(p, QRect(r.left() + basW, r.center().y() - 3, barW, 6), *s.pay, s.payRenk.isValid() ? s.payRenk : gri);
        return;
    }
    const Qt::Alignment hiza = (ortala ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    if (tekMetin(s)) {
        const Ofis::Parca &part = s.parcalar.front();
        p.setFont(font(12, 400));
        p.setPen(part.renk.isValid() ? part.renk : gri);
        int y = r.top();
        // Each wrapped line takes 17 px downwards from the top of `r`. Nothing clips here, so the
        // layout must have counted the same lines at the same width and font.
        for (const QString &line : MetinOlcusu::sarilmis(p.font(), part.metin, r.width(), s.enFazla)) {
            MetinOlcusu::ciz(p, QRect(r.left(), y, r.width(), 17), hiza, line);
            y += 17;
        }
        return;
    }
    // Parts wider than the line start at its left edge rather than before it.
    int x = ortala ? r.left() + std::max(0, (r.width() - parcalarGenisligi(s)) / 2) : r.left();
    for (const Ofis::Parca &part : s.parcalar) {
        const QColor renk = part.renk.isValid() ? part.renk : gri;
        if (!part.ikon.isNull()) {
            Icons::paint(p, QRectF(x, r.top(), 14, r.height()), part.ikon, renk, 12);
            x += 18;
        }
        p.setFont(font(12, 500));
        p.setPen(renk);
        const int avail = r.right() - x;
        // `x` only moves right, so once a part has no useful room the ones after it have none
        // either.
        if (avail <= 8)
            break;
        const QString text = MetinOlcusu::kisaltilmis(p.font(), part.metin, Qt::ElideRight, avail);
        MetinOlcusu::ciz(p, QRect(x, r.top(), avail, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        // The next part starts 14 px after the text as drawn, so a shortened text takes up its
        // shortened width.
        x += MetinOlcusu::genislik(p.font(), text) + 14;
    }
}

// The filled square badge: a gradient of the badge colour, the icon or the
// text in white.
void doluKareCiz(QPainter &p, const QRect &r, const Ofis::Kart &k)
{
    QLinearGradient gradyan(r.topLeft(), r.bottomRight());
    gradyan.setColorAt(0, k.rozetRenk);
    // Without a second colour the gradient runs into a darker shade of the first.
    gradyan.setColorAt(1, k.rozetIkinci.isValid() ? k.rozetIkinci : k.rozetRenk.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(gradyan);
    if (k.doluDaire)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 12, 12);
    // An icon wins over the text; `kutuUst` is drawn only when the badge has none.
    if (!k.rozet.isNull()) {
        Icons::paint(p, r, k.rozet, Qt::white, r.height() * 0.5);
    } else {
        p.setPen(Qt::white);
        p.setFont(font(20, 800));
        MetinOlcusu::ciz(p, r, Qt::AlignCenter, k.kutuUst);
    }
}

// The stars, one above the other in a column, else side by side.
void yildizlarCiz(QPainter &p, const QRect &r, const Ofis::Kart &k)
{
    // The direction follows from the shape of the rect, so the layout chooses it by giving a tall
    // or a wide one.
    const bool sutun = r.height() > r.width();
    const int n = k.yildiz;
    const int adim = kYildizBoyu + 1;
    // The step holds a 1 px gap that the last star does not need: three stars measure three star
    // sizes plus 2 px.
    const int uzunluk = n * adim - 1;
    for (int i = 0; i < n; ++i) {
        const QRect y = sutun ? QRect(r.left() + (r.width() - kYildizBoyu) / 2,
                                      r.top() + (r.height() - uzunluk) / 2 + i * adim, kYildizBoyu, kYildizBoyu)
                              : QRect(r.left() + (r.width() - uzunluk) / 2 + i * adim, r.top(), kYildizBoyu,
                                      kYildizBoyu);
        Icons::paint(p, y, MaterialIcon::star, k.rozetRenk, kYildizBoyu);
    }
}

// The leading column of texts: tinted, or a time column with its bar.
void kutuCiz(QPainter &p, const QRect &r, const Ofis::Kart &k)
{
    // With `plaka` the texts stand on a tinted plate; otherwise they are a bare column with a
    // short bar between them.
    if (k.plaka) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(k.rozetRenk, 0.10));
        p.drawRoundedRect(r, 10, 10);
        p.setPen(k.rozetRenk);
        p.setFont(font(k.kutuAlt.isEmpty() ? 20 : 18, 800));
        // A lone text is centred in the whole box. With a second one the upper takes 4 to 30 px
        // from the top and the lower 29 to 45, so the box must be at least 45 px high.
        const QRect ust = k.kutuAlt.isEmpty() ? r : QRect(r.left(), r.top() + 4, r.width(), 26);
        MetinOlcusu::ciz(p, ust, Qt::AlignCenter, MetinOlcusu::kisaltilmis(p.font(), k.kutuUst, Qt::ElideRight, r.width() - 4));
        if (!k.kutuAlt.isEmpty()) {
            p.setFont(font(11, 600));
            MetinOlcusu::ciz(p, QRect(r.left(), r.top() + 29, r.width(), 16), Qt::AlignCenter, k.kutuAlt);
        }
        return;
    }
    p.setPen(k.rozetRenk);
    p.setFont(font(14, 800));
    MetinOlcusu::ciz(p, QRect(r.left(), r.top(), r.width(), 18), Qt::AlignCenter,
               MetinOlcusu::kisaltilmis(p.font(), k.kutuUst, Qt::ElideRight, r.width()));
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(k.rozetRenk, 0.30));
    // The bar fills the room between the texts: the upper ends at 18 px, the bar runs from 21 to
    // 31 and the lower starts at 33 and ends at 49, the least height this form needs.
    p.drawRoundedRect(QRectF(r.center().x() - 1, r.top() + 21, 3, 10), 1.5, 1.5);
    p.setPen(AppTheme::textGray());
    p.setFont(font(11, 500));
    MetinOlcusu::ciz(p, QRect(r.left(), r.top() + 33, r.width(), 16), Qt::AlignCenter,
               MetinOlcusu::kisaltilmis(p.font(), k.kutuAlt, Qt::ElideRight, r.width()));
}

} // namespace

// Draws a group's header row: its icon, the title and, in brackets right after it, `sagMetin`. The
// hover darkens the icon alone.
void grupCiz(QPainter &p, const QRect &row, const Ofis::Kart &k, bool hover)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gri = AppTheme::textGray();
    const int x = row.left() + kOfisOlculer.kenarX + 4;
    const QRect ikon(x, row.center().y() - 10, 20, 20);
    Icons::paint(p, ikon, k.dugme, hover ? AppTheme::textDark() : gri, 20);
    QFont f = p.font();
    f.setPixelSize(14);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.setPen(AppTheme::textDark());
    const QString sayi = QStringLiteral("(%1)").arg(k.sagMetin);
    QFont sf = f;
    sf.setWeight(QFont::Normal);
    // The bracketed text is measured first and its width kept free, so in a narrow row the title
    // is shortened and the count stays whole.
    const int sayiW = MetinOlcusu::genislik(sf, sayi);
    const int baslikX = ikon.right() + 8;
    const int enFazla = std::max(0, row.right() - kOfisOlculer.kenarX - baslikX - sayiW - 8);
    const QString baslik = MetinOlcusu::kisaltilmis(f, k.baslik, Qt::ElideRight, enFazla);
    // Only as wide as the shortened title, because the count is placed from this rect's right
    // edge.
    const QRect metin(baslikX, row.top(), MetinOlcusu::genislik(f, baslik), row.height());
    MetinOlcusu::ciz(p, metin, Qt::AlignVCenter | Qt::AlignLeft, baslik);
    p.setFont(sf);
    p.setPen(gri);
    MetinOlcusu::ciz(p, QRect(metin.right() + 8, row.top(), sayiW + 2, row.height()), Qt::AlignVCenter | Qt::AlignLeft, sayi);
    p.restore();
}

// A photo tile: the decoded image cropped to cover the square, or the
// placeholder; the type badge and the small button over it.
void resimCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k, bool hover)
{
    QPainterPath yol;
    yol.addRoundedRect(QRectF(g.kart), 12, 12);
    QPixmap resim;
    // Any status but loaded, a failed request as well as one still running, leads to the
    // placeholder below.
    const bool var = NetworkImageCache::instance().request(k.resim, kResimGenislik, &resim)
                     == NetworkImageCache::Status::loaded;
    p.save();
    p.setClipPath(yol);
    if (var && !resim.isNull()) {
        RoundedImage::paintCover(p, QRectF(g.kart), resim);
    } else {
        p.fillRect(g.kart, QColor(0xEE, 0xEE, 0xEE));
        // A quarter of the tile within 16 to 40 px: a 120 px tile gets a 30 px icon, a 200 px one
        // stops at 40.
        const int s = std::clamp(g.kart.width() / 4, 16, 40);
        Icons::paint(p, QRect(g.kart.center() - QPoint(s / 2, s / 2), QSize(s, s)), MaterialIcon::brokenImage,
                     AppTheme::textGray(), s);
    }
    // Laid on while the clip still holds, so the shade follows the rounded corners.
    if (hover)
        p.fillRect(g.kart, QColor(0, 0, 0, 18));
    // Ends the clip before the badge and the button, which are drawn over the tile unclipped.
    p.restore();
    if (!g.isaret.isNull()) {
        const QColor renk = k.isaretRenk.isValid() ? k.isaretRenk : AppTheme::textGray();
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(renk, 0.9));
        p.drawRoundedRect(QRectF(g.isaret), g.isaret.height() / 2.0, g.isaret.height() / 2.0);
        p.setPen(Qt::white);
        p.setFont(font(10, 700));
        MetinOlcusu::ciz(p, g.isaret, Qt::AlignCenter, MetinOlcusu::kisaltilmis(p.font(), k.isaret, Qt::ElideRight, g.isaret.width() - 8));
    }
    if (!g.dugme.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(k.dugmeRenk.isValid() ? k.dugmeRenk : AppTheme::textGray());
        p.drawRoundedRect(QRectF(g.dugme), 6, 6);
        Icons::paint(p, g.dugme.adjusted(5, 5, -5, -5), k.dugme, Qt::white, 14);
    }
}

// Has to run before the title and the lines, since the band is opaque where its colours are and
// would cover them.
void girintiVeBantCiz(QPainter &p, const QRect &row, const Geometri &g, const Ofis::Kart &k)
{
    if (k.girinti > 0) {
        // The connector from the parent's line to the inset card.
        const int y = g.kart.top() + 24;
        p.setPen(QPen(QColor(0xFFE0E0E0), 1));
        // The line starts `kGirintiBagi` left of the card but never outside the row.
        p.drawLine(std::max(row.left(), g.kart.left() - kGirintiBagi), y, g.kart.left(), y);
    }
    if (!g.bant.isNull()) {
        // The band takes the card's rounded top and a straight lower edge.
        QPainterPath kartYolu;
        kartYolu.addRoundedRect(QRectF(g.kart).adjusted(1, 1, -1, -1), 14, 14);
        QPainterPath bantYolu;
        bantYolu.addRect(QRectF(g.bant));
        QLinearGradient gradyan(g.bant.topLeft(), g.bant.topRight());
        gradyan.setColorAt(0, k.bant);
        gradyan.setColorAt(1, k.bantIkinci.isValid() ? k.bantIkinci : k.bant.lighter(130));
        // Cutting the band with the card's rounded shape rounds its upper corners only, as long as
        // it ends above the card's lower ones.
        p.fillPath(kartYolu.intersected(bantYolu), gradyan);
    }
}

// Draws the selection mark, the leading badge and the title. The badge has one form, the first
// that applies: filled square, column of texts, photo, plain icon.
void ondeVeBaslikCiz(QPainter &p, const Geometri &g, const Ofis::Kart &k, bool secili)
{
    const bool bantli = !g.bant.isNull();
    const QColor beyaz(Qt::white);
    const QColor gri = AppTheme::textGray();
    if (!g.secim.isNull())
        KartCizimi::secimIsareti(p, g.secim, secili, kurumRengi(), withOpacity(gri, 0.6), false);
    if (k.doluKare) {
        doluKareCiz(p, g.rozet, k);
    } else if (k.kutu > 0) {
        kutuCiz(p, g.rozet, k);
    } else if (fotoluKart(k)) {
        const QColor zemin = k.fotoRenk.isValid() ? k.fotoRenk : kurumRengi();
        KartCizimi::avatar(p, g.rozet, {k.foto, kFotoGenislik, zemin, Qt::white, 16, k.basHarfler, {}});
    } else {
        // On a band the icon turns white and gets its plate even if the card did not ask for one,
        // as the badge's own colour could vanish in the band.
        KartCizimi::rozet(p, g.rozet, k.rozet, bantli ? beyaz : k.rozetRenk, k.plaka || bantli, k.plakaDaire);
    }
    if (!g.yildizlar.isNull())
        yildizlarCiz(p, g.yildizlar, k);
    if (!g.baslikIkonu.isNull())
        Icons::paint(p, g.baslikIkonu, k.baslikIkonu, k.baslikIkonRenk, 16);
    // Here the title itself shows the selection: regular weight in the body colour until chosen,
    // then bold in `secilinceBaslik`. This goes before both the band's white and `baslikRenk`.
    const bool tikliBaslik = k.secilebilir && k.secilinceBaslik.isValid();
    QFont baslikFontu = font(15, tikliBaslik && !secili ? 400 : 700);
    baslikFontu.setStrikeOut(k.baslikCizili);
    p.setFont(baslikFontu);
    if (tikliBaslik)
        p.setPen(secili ? k.secilinceBaslik : AppTheme::textBody());
    else
        p.setPen(bantli ? beyaz : k.baslikRenk.isValid() ? k.baslikRenk : AppTheme::textDark());
    if (k.ortali) {
        int y = g.baslik.top();
        // Wrapped again at the rect's width, 20 px a line; the layout has to use the same split,
        // or the title runs into what lies below.
        for (const QString &line : baslikSatirlari(k, g.baslik.width())) {
            MetinOlcusu::ciz(p, QRect(g.baslik.left(), y, g.baslik.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter, line);
            y += 20;
        }
    } else {
        MetinOlcusu::ciz(p, g.baslik, Qt::AlignLeft | Qt::AlignVCenter,
                   MetinOlcusu::kisaltilmis(p.font(), k.baslik, Qt::ElideRight, g.baslik.width()));
    }
    if (!g.isaret.isNull())
        KartCizimi::pill(p, g.isaret, k.isaretRenk, k.isaret, {}, 10, 0.14);
}

void govdeCiz(QPainter &p, const Geometri &g, const Ofis::Kart &k)
{
    const bool bantli = !g.bant.isNull();
    const QColor beyaz(Qt::white);
    const QColor gri = AppTheme::textGray();
    // Bounded by both lists, so a geometry and a card that differ in their number of lines never
    // read past the shorter one.
    for (qsizetype i = 0; i < g.satirlar.size() && i < k.satirlar.size(); ++i) {
        if (i > 0 && k.satirlar[i].ayracUstte)
            satirAyraci(p, g.satirlar[i], gri);
        satirCiz(p, g.satirlar[i], k.satirlar[i], bantli && i < k.bantSatirlari ? withOpacity(beyaz, 0.85) : gri,
                 k.ortali);
    }
    if (!g.pay.isNull() && k.pay)
        payCiz(p, g.pay, *k.pay, k.payRenk.isValid() ? k.payRenk : gri);
    for (qsizetype i = 0; i < g.cipler.size() && i < k.cipler.size(); ++i) {
        const Ofis::Parca &c = k.cipler[i];
        KartCizimi::pill(p, g.cipler[i], c.renk.isValid() ? c.renk : gri, c.metin, c.ikon, 11, 0.12);
    }
}

void sagCiz(QPainter &p, const Geometri &g, const Ofis::Kart &k, bool hover)
{
    const QColor gri = AppTheme::textGray();
    if (!g.deger.isNull()) {
        p.setFont(font(16, 800));
        p.setPen(k.degerRenk.isValid() ? k.degerRenk : AppTheme::textDark());
        // Cut at the left, so the end of a long value stays readable next to the card's edge.
        MetinOlcusu::ciz(p, g.deger, Qt::AlignRight | Qt::AlignVCenter,
                   MetinOlcusu::kisaltilmis(p.font(), k.deger, Qt::ElideLeft, g.deger.width()));
    }
    if (!g.degerAlt.isNull()) {
        p.setFont(font(11, 500));
        p.setPen(gri);
        MetinOlcusu::ciz(p, g.degerAlt, Qt::AlignRight | Qt::AlignVCenter,
                   MetinOlcusu::kisaltilmis(p.font(), k.degerAlt, Qt::ElideRight, g.degerAlt.width()));
    }
    if (!g.cip.isNull() && k.cipDolu)
        CipCizimi::ciz(p, g.cip, k.cipRenk.isValid() ? k.cipRenk : gri, k.cip, {}, 10,
                       {.dolgu = 1.0, .kenar = 0.0, .metin = Qt::white});
    else if (!g.cip.isNull())
        KartCizimi::pill(p, g.cip, k.cipRenk.isValid() ? k.cipRenk : gri, k.cip, {}, 10, 0.12);
    if (!g.sagMetin.isNull()) {
        p.setFont(font(11, 500));
        p.setPen(gri);
        MetinOlcusu::ciz(p, g.sagMetin, Qt::AlignRight | Qt::AlignVCenter,
                   MetinOlcusu::kisaltilmis(p.font(), k.sagMetin, Qt::ElideLeft, g.sagMetin.width()));
    }
    if (!g.dugme.isNull()) {
        // The menu's dots are drawn here in white when the card has a band; `menuDugmesi` is not
        // handed a colour. A card with a menu shows the dots whatever icon `dugme` names.
        if (!g.bant.isNull() && (!k.menu.isEmpty() || k.dugme == MaterialIcon::moreVert))
            Icons::paint(p, g.dugme, MaterialIcon::moreVert, QColor(Qt::white), 20);
        else if (!k.menu.isEmpty() || k.dugme == MaterialIcon::moreVert)
            KartCizimi::menuDugmesi(p, g.dugme, hover);
        else
            KartCizimi::ikonDugmesi(p, g.dugme, k.dugme, k.dugmeRenk.isValid() ? k.dugmeRenk : gri, hover);
    }
}

// `hover` is one flag for the whole foot, so all its open buttons light up together.
void ayakCiz(QPainter &p, const Geometri &g, const Ofis::Kart &k, bool hover)
{
    const QColor gri = AppTheme::textGray();
    for (qsizetype i = 0; i < g.altDugmeler.size() && i < k.altDugmeler.size(); ++i)
        altDugmeCiz(p, g.altDugmeler[i], k.altDugmeler[i], hover,
                    !k.ayakIlkiGenis ? AyakBicimi::tint : i == 0 ? AyakBicimi::dolu : AyakBicimi::cizgili);
    // The divider stands for the opened state: while its rect is null the opened lines are not
    // drawn, even if the card has some.
    if (!g.ayrac.isNull()) {
        p.fillRect(g.ayrac, withOpacity(gri, 0.16));
        for (qsizetype i = 0; i < g.acilan.size() && i < k.acilan.size(); ++i) {
            if (i > 0 && k.acilan[i].ayracUstte)
                satirAyraci(p, g.acilan[i], gri);
            // Opened lines keep the default grey and left alignment, also on a card whose body is
            // centred.
            satirCiz(p, g.acilan[i], k.acilan[i]);
        }
    }
}
} // namespace OfisKart
