#include "ofis_kart_delegate.h"

#include "ofis_kart_model.h"

#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "modules/ortak/views/cip_cizimi.h"
#include "modules/ortak/views/swipe_to_delete.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"
#include "widgets/role_color_scheme.h"

#include <QAbstractItemView>
#include <algorithm>
#include <cmath>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolTip>

namespace {
// Wider side margins and padding than the staff card's, a smaller badge, a
// larger button kept inside the padding.
constexpr KartDelegate::Olculer kOfisOlculer{
    .kenarX = 16, .ic = 14, .onde = 44, .dugme = 34, .dugmeTasma = 0};
constexpr int kOfisKutuH = 50;
constexpr int kOfisBaslikH = 22;
constexpr int kOfisSatirH = 18;
constexpr int kSecimBoyu = 22;
constexpr int kDegerH = 22;
constexpr int kAltDugmeH = 32;
constexpr int kAltAralik = 8;
constexpr int kFotoGenislik = 2 * 44;
constexpr int kGrupH = 30;
// A photo tile: 10 px between tiles, its image decoded this wide.
constexpr int kResimKenar = 5;
constexpr int kGirintiBagi = 20;
constexpr int kResimGenislik = 480;
constexpr int kResimDugme = 26;

using KartCizimi::chipWidth;
using KartCizimi::font;

const OfisKartModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<const OfisKartModel *>(index.model());
}

QColor kurumRengi()
{
    return RoleColorScheme::of(UserRole::kurum).primary;
}

bool tekMetin(const Ofis::Satir &s)
{
    return s.enFazla > 1 && s.parcalar.size() == 1 && s.parcalar.front().ikon.isNull();
}

// The lines `text` wraps to at `width`, at most `most`, the last one cut.
QStringList sarilmis(const QString &text, const QFont &f, int width, int most)
{
    QStringList out;
    QTextLayout layout(text, f);
    layout.beginLayout();
    const QFontMetrics fm(f);
    for (int i = 0; i < most; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (i == most - 1) {
            const QString rest = text.mid(line.textStart()).simplified();
            out << fm.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        out << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

int satirYuksekligi(const Ofis::Satir &s, int width)
{
    if (!tekMetin(s))
        return kOfisSatirH;
    const QStringList lines = sarilmis(s.parcalar.front().metin, font(12, 400), width, s.enFazla);
    return std::max(1, int(lines.size())) * 17 + 1;
}

// Lines from `y` between `left` and `left + width`, their rects appended to
// `out`; the bottom of the last one.
// The room a divider above a line takes, the divider in its middle.
constexpr int kSatirAyracPayi = 11;

int satirlariYerlestir(const QList<Ofis::Satir> &satirlar, int left, int width, int y, QList<QRect> &out)
{
    for (const Ofis::Satir &s : satirlar) {
        const int h = satirYuksekligi(s, width);
        if (s.ayracUstte && !out.isEmpty())
            y += kSatirAyracPayi;
        out.append(QRect(left, y, width, h));
        y += h + 3;
    }
    return y - 3;
}

// The divider in the room above the line at `r`.
void satirAyraci(QPainter &p, const QRect &r, const QColor &gri)
{
    p.fillRect(QRect(r.left(), r.top() - 3 - kSatirAyracPayi / 2, r.width(), 1), withOpacity(gri, 0.16));
}

int altDugmeGenisligi(const Ofis::KartEylemi &e)
{
    return QFontMetrics(font(12, 600)).horizontalAdvance(e.etiket) + (e.ikon.isNull() ? 0 : 20) + 24;
}

// How a foot button is drawn: on a tint, filled or outlined in its colour.
enum class AyakBicimi { tint, dolu, cizgili };

// The tinted text button of a card's foot.
void altDugmeCiz(QPainter &p, const QRect &r, const Ofis::KartEylemi &e, bool hover,
                 AyakBicimi bicim = AyakBicimi::tint)
{
    const QColor zemin = e.kapali ? withOpacity(AppTheme::textGray(), 0.6)
                         : e.renk.isValid() ? e.renk : kurumRengi();
    hover = hover && !e.kapali;
    const QColor renk = bicim == AyakBicimi::dolu ? QColor(Qt::white) : zemin;
    if (bicim == AyakBicimi::cizgili) {
        p.setPen(QPen(zemin, 1.2));
        p.setBrush(hover ? withOpacity(zemin, 0.08) : QColor(Qt::transparent));
        p.drawRoundedRect(QRectF(r).adjusted(0.6, 0.6, -0.6, -0.6), 9, 9);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(bicim == AyakBicimi::dolu ? (hover ? zemin.darker(108) : zemin)
                                             : withOpacity(zemin, hover ? 0.16 : 0.10));
        p.drawRoundedRect(QRectF(r), 9, 9);
    }
    p.setFont(font(12, 600));
    const QFontMetrics fm = p.fontMetrics();
    const int ikonW = e.ikon.isNull() ? 0 : 20;
    const QString text = fm.elidedText(e.etiket, Qt::ElideRight, std::max(0, r.width() - 16 - ikonW));
    const int w = ikonW + fm.horizontalAdvance(text);
    int x = r.center().x() - w / 2 + 1;
    if (ikonW) {
        Icons::paint(p, QRectF(x, r.top(), 16, r.height()), e.ikon, renk, 14);
        x += ikonW;
    }
    p.setPen(renk);
    p.drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The width the parts of a one-line row take, as `satirCiz` lays them out.
int parcalarGenisligi(const Ofis::Satir &s)
{
    const QFontMetrics fm(font(12, 500));
    int w = 0;
    for (const Ofis::Parca &part : s.parcalar)
        w += (part.ikon.isNull() ? 0 : 18) + fm.horizontalAdvance(part.metin) + 14;
    return std::max(0, w - 14);
}

// A share on a light grey track, full at 1 and above.
void payCiz(QPainter &p, const QRect &r, double pay, const QColor &renk)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEFF1EC));
    const qreal yari = r.height() / 2.0;
    p.drawRoundedRect(QRectF(r), yari, yari);
    const double dolu = std::isfinite(pay) ? std::clamp(pay, 0.0, 1.0) : 0.0;
    if (dolu > 0) {
        p.setBrush(renk);
        p.drawRoundedRect(QRectF(r).adjusted(0, 0, -(1.0 - dolu) * r.width(), 0), yari, yari);
    }
}

void satirCiz(QPainter &p, const QRect &r, const Ofis::Satir &s, const QColor &gri = AppTheme::textGray(),
              bool ortala = false)
{
    if (s.pay && !s.parcalar.isEmpty()) {
        // The first part in its column, the others at the right end, the bar between.
        Ofis::Satir bas;
        bas.parcalar = {s.parcalar.front()};
        Ofis::Satir son;
        son.parcalar = s.parcalar.mid(1);
        const int basW = std::clamp(s.payBasi, 0, r.width() / 2);
        satirCiz(p, QRect(r.left(), r.top(), std::max(0, basW - 8), r.height()), bas, gri);
        // The last parts in a column of at least 48 px, so the bars of lines one under another end together.
        const int sonW = son.parcalar.isEmpty() ? 0 : std::min(std::max(parcalarGenisligi(son) + 2, 48), r.width() / 3);
        if (sonW > 0)
            satirCiz(p, QRect(r.right() + 1 - sonW, r.top(), sonW, r.height()), son, gri);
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
        for (const QString &line : sarilmis(part.metin, p.font(), r.width(), s.enFazla)) {
            p.drawText(QRect(r.left(), y, r.width(), 17), hiza, line);
            y += 17;
        }
        return;
    }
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
        if (avail <= 8)
            break;
        const QString text = p.fontMetrics().elidedText(part.metin, Qt::ElideRight, avail);
        p.drawText(QRect(x, r.top(), avail, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += p.fontMetrics().horizontalAdvance(text) + 14;
    }
}

constexpr int kYildizBoyu = 13;

// The filled square badge: a gradient of the badge colour, the icon or the
// text in white.
void doluKareCiz(QPainter &p, const QRect &r, const Ofis::Kart &k)
{
    QLinearGradient gradyan(r.topLeft(), r.bottomRight());
    gradyan.setColorAt(0, k.rozetRenk);
    gradyan.setColorAt(1, k.rozetIkinci.isValid() ? k.rozetIkinci : k.rozetRenk.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(gradyan);
    if (k.doluDaire)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 12, 12);
    if (!k.rozet.isNull()) {
        Icons::paint(p, r, k.rozet, Qt::white, r.height() * 0.5);
    } else {
        p.setPen(Qt::white);
        p.setFont(font(20, 800));
        p.drawText(r, Qt::AlignCenter, k.kutuUst);
    }
}

// The stars, one above the other in a column, else side by side.
void yildizlarCiz(QPainter &p, const QRect &r, const Ofis::Kart &k)
{
    const bool sutun = r.height() > r.width();
    const int n = k.yildiz;
    const int adim = kYildizBoyu + 1;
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
    if (k.plaka) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(k.rozetRenk, 0.10));
        p.drawRoundedRect(r, 10, 10);
        p.setPen(k.rozetRenk);
        p.setFont(font(k.kutuAlt.isEmpty() ? 20 : 18, 800));
        const QRect ust = k.kutuAlt.isEmpty() ? r : QRect(r.left(), r.top() + 4, r.width(), 26);
        p.drawText(ust, Qt::AlignCenter, p.fontMetrics().elidedText(k.kutuUst, Qt::ElideRight, r.width() - 4));
        if (!k.kutuAlt.isEmpty()) {
            p.setFont(font(11, 600));
            p.drawText(QRect(r.left(), r.top() + 29, r.width(), 16), Qt::AlignCenter, k.kutuAlt);
        }
        return;
    }
    p.setPen(k.rozetRenk);
    p.setFont(font(14, 800));
    p.drawText(QRect(r.left(), r.top(), r.width(), 18), Qt::AlignCenter,
               p.fontMetrics().elidedText(k.kutuUst, Qt::ElideRight, r.width()));
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(k.rozetRenk, 0.30));
    p.drawRoundedRect(QRectF(r.center().x() - 1, r.top() + 21, 3, 10), 1.5, 1.5);
    p.setPen(AppTheme::textGray());
    p.setFont(font(11, 500));
    p.drawText(QRect(r.left(), r.top() + 33, r.width(), 16), Qt::AlignCenter,
               p.fontMetrics().elidedText(k.kutuAlt, Qt::ElideRight, r.width()));
}

bool fotoluKart(const Ofis::Kart &k)
{
    return !k.foto.isEmpty() || !k.basHarfler.isEmpty();
}

size_t karistir(size_t h, const Ofis::Satir &s)
{
    h = qHashMulti(h, s.enFazla, s.ayracUstte, s.pay.has_value(), s.pay.value_or(0.0), s.payBasi);
    h = KartDelegate::karistir(h, s.payRenk);
    for (const Ofis::Parca &p : s.parcalar)
        h = KartDelegate::karistir(KartDelegate::karistir(qHashMulti(h, p.metin), p.renk), p.ikon);
    return h;
}

size_t karistir(size_t h, const QList<Ofis::KartEylemi> &eylemler)
{
    for (const Ofis::KartEylemi &e : eylemler)
        h = KartDelegate::karistir(KartDelegate::karistir(qHashMulti(h, e.etiket, e.kapali), e.renk), e.ikon);
    return h;
}
} // namespace

OfisKartDelegate::OfisKartDelegate(QObject *parent)
    : KartDelegate(kOfisOlculer, parent)
{}

namespace {
// The card's chips in lines from `top`; the bottom of the last line.
int cipleriYerlestir(const Ofis::Kart &k, int left, int right, int top, QList<QRect> &out)
{
    QStringList metinler;
    for (const Ofis::Parca &c : k.cipler)
        metinler.append(c.metin);
    return KartCizimi::cipSatirlari(metinler, left, right, top, kOfisOlculer.cipH, kOfisOlculer.cipAralik, out);
}

QStringList baslikSatirlari(const Ofis::Kart &k, int width)
{
    return sarilmis(k.baslik, font(15, 700), width, std::max(1, k.baslikSatiri));
}

// A tile's parts one under the other, each centred: the badge, the title on
// its lines, the lines and the chips.
OfisKartDelegate::Geometri ortaliGeometri(const QRect &row, const Ofis::Kart &k, int icSol, int icSag)
{
    const KartDelegate::Olculer &o = kOfisOlculer;
    OfisKartDelegate::Geometri g;
    const QRect kart = o.kart(row).adjusted(0, std::max(0, k.ustBosluk), 0, 0);
    const int ek = std::max(0, k.ekBoy);
    const int top = o.ust(kart) + ek / 2;
    const int width = std::max(40, icSag - icSol + 1);
    const int orta = icSol + width / 2;
    int bottom = top;
    if (k.yildiz > 0) {
        g.yildizlar = QRect(icSol, top, width, kYildizBoyu);
        bottom = g.yildizlar.bottom() + 1 + 6;
    }
    if (!k.rozet.isNull() || k.doluKare) {
        g.rozet = QRect(orta - o.onde / 2, bottom, o.onde, o.onde);
        bottom = g.rozet.bottom() + 1 + 10;
    }
    const int baslikH = int(baslikSatirlari(k, width).size()) * 20;
    g.baslik = QRect(icSol, bottom, width, std::max(kOfisBaslikH, baslikH));
    bottom = g.baslik.bottom() + 1;
    if (!k.satirlar.isEmpty())
        bottom = satirlariYerlestir(k.satirlar, icSol, width, bottom + 4, g.satirlar);
    if (!k.cipler.isEmpty()) {
        bottom = cipleriYerlestir(k, icSol, icSol + width, bottom + 8, g.cipler);
        // Each line of chips moved to the middle.
        for (qsizetype i = 0; i < g.cipler.size();) {
            qsizetype j = i;
            while (j < g.cipler.size() && g.cipler[j].top() == g.cipler[i].top())
                ++j;
            const int kayma = orta - (g.cipler[i].left() + g.cipler[j - 1].right()) / 2;
            for (qsizetype n = i; n < j; ++n)
                g.cipler[n].translate(kayma, 0);
            i = j;
        }
    }
    if (!k.altDugmeler.isEmpty() && k.ayakIlkiGenis) {
        // The first across the width, the others sharing a row under it.
        int by = bottom + 10;
        g.altDugmeler.append(QRect(icSol, by, width, kAltDugmeH));
        const int n = int(k.altDugmeler.size()) - 1;
        if (n > 0) {
            by += kAltDugmeH + kAltAralik;
            const int w = std::max(24, (width - (n - 1) * kAltAralik) / n);
            for (int i = 0; i < n; ++i)
                g.altDugmeler.append(QRect(icSol + i * (w + kAltAralik), by, w, kAltDugmeH));
        }
        bottom = by + kAltDugmeH;
    } else if (!k.altDugmeler.isEmpty()) {
        // The foot buttons side by side in the middle, shared out evenly when they do not fit.
        const int n = int(k.altDugmeler.size());
        int toplam = (n - 1) * kAltAralik;
        for (const Ofis::KartEylemi &e : k.altDugmeler)
            toplam += altDugmeGenisligi(e);
        const bool sigar = toplam <= width;
        const int esit = std::max(24, (width - (n - 1) * kAltAralik) / n);
        int bx = sigar ? orta - toplam / 2 : icSol;
        const int by = bottom + 10;
        for (const Ofis::KartEylemi &e : k.altDugmeler) {
            const int w = sigar ? altDugmeGenisligi(e) : esit;
            g.altDugmeler.append(QRect(bx, by, w, kAltDugmeH));
            bx += w + kAltAralik;
        }
        bottom = by + kAltDugmeH;
    }
    g.kart = o.kapat(kart, bottom + ek - ek / 2);
    if (g.kart.height() < k.enAz)
        g.kart.setHeight(k.enAz);
    return g;
}
} // namespace

namespace {
constexpr int kAcilanOranH = 8;

// The opened part of a card under `bottom`: the line above it, its lines and
// its bar; the new bottom.
int acilaniYerlestir(OfisKartDelegate::Geometri &g, const Ofis::Kart &k, int icSol, int icSag, int bottom)
{
    const bool payda = k.pay && k.payAcilinca;
    if (k.acilan.isEmpty() && !payda)
        return bottom;
    g.ayrac = QRect(icSol, bottom + 10, icSag - icSol + 1, 1);
    bottom = g.ayrac.bottom() + 1;
    if (!k.acilan.isEmpty())
        bottom = satirlariYerlestir(k.acilan, icSol, icSag - icSol + 1, bottom + 9, g.acilan);
    if (payda) {
        g.pay = QRect(icSol, bottom + 10, icSag - icSol + 1, kAcilanOranH);
        bottom = g.pay.bottom() + 1;
    }
    return bottom;
}
} // namespace

OfisKartDelegate::Geometri OfisKartDelegate::geometri(const QRect &tamSatir, const Ofis::Kart &k, bool acik)
{
    // A card inset by its level (a tree's node), never past half the row.
    const QRect row = tamSatir.adjusted(std::clamp(k.girinti, 0, tamSatir.width() / 2), 0, 0, 0);
    const KartDelegate::Olculer &o = kOfisOlculer;
    Geometri g;
    if (!k.resim.isEmpty()) {
        // A square tile: the badge at its top left, the button at its top right.
        const QRect alan = row.adjusted(kResimKenar, kResimKenar, -kResimKenar, 0);
        g.kart = QRect(alan.topLeft(), QSize(alan.width(), alan.width()));
        if (!k.isaret.isEmpty()) {
            const int w = std::min(chipWidth(k.isaret, 10), std::max(0, g.kart.width() - 16));
            g.isaret = QRect(g.kart.left() + 8, g.kart.top() + 8, w, o.cipH);
        }
        if (!k.dugme.isNull())
            g.dugme = QRect(g.kart.right() - 8 - kResimDugme + 1, g.kart.top() + 8, kResimDugme, kResimDugme);
        return g;
    }
    const QRect kart = o.kart(row);
    const int top = o.ust(kart);
    const int icSol = kart.left() + o.ic + (k.serit.isValid() ? 4 : 0);
    int left = icSol;
    if (k.secilebilir) {
        g.secim = QRect(left, top + (o.onde - kSecimBoyu) / 2, kSecimBoyu, kSecimBoyu);
        left = g.secim.right() + 1 + 12;
    }
    if (k.doluKare && !k.ortali) {
        g.rozet = QRect(left, top, o.onde, o.onde);
        left = g.rozet.right() + 1 + 12;
        if (k.yildiz > 0) {
            g.yildizlar = QRect(left - 8, top, kYildizBoyu, o.onde);
            left = g.yildizlar.right() + 1 + 10;
        }
    } else if (k.kutu > 0) {
        g.rozet = QRect(left, top, k.kutu, kOfisKutuH);
        left = g.rozet.right() + 1 + 12;
    } else if (fotoluKart(k) || !k.rozet.isNull()) {
        g.rozet = o.ondeAlani(kart, left);
        left = g.rozet.right() + 1 + 12;
    }
    const int icSag = kart.right() - o.ic;
    if (k.ortali)
        return ortaliGeometri(row, k, icSol, icSag);
    int right = icSag;
    if (!k.dugme.isNull() || !k.menu.isEmpty()) {
        g.dugme = o.dugmeAlani(kart);
        right = g.dugme.left() - 10;
    }
    // The right-hand column, its parts one under the other.
    const int sagEnFazla = std::max(60, (right - left) / 3);
    int sagGenislik = 0;
    int sagY = top;
    const auto sagParca = [&](const QString &text, const QFont &f, int h) {
        const int w = std::min(QFontMetrics(f).horizontalAdvance(text) + 2, sagEnFazla);
        const QRect r(right - w + 1, sagY, w, h);
        sagY = r.bottom() + 1 + 3;
        sagGenislik = std::max(sagGenislik, w);
        return r;
    };
    if (!k.deger.isEmpty())
        g.deger = sagParca(k.deger, font(16, 800), kDegerH);
    if (!k.degerAlt.isEmpty())
        g.degerAlt = sagParca(k.degerAlt, font(11, 500), 16);
    if (!k.cip.isEmpty()) {
        const int w = std::min(chipWidth(k.cip, 10), sagEnFazla);
        g.cip = QRect(right - w + 1, sagY, w, o.cipH);
        sagY = g.cip.bottom() + 1 + 5;
        sagGenislik = std::max(sagGenislik, w);
    }
    if (!k.sagMetin.isEmpty()) {
        if (g.cip.isNull() && g.deger.isNull())
            sagY += 2;
        g.sagMetin = sagParca(k.sagMetin, font(11, 500), 16);
    }
    if (sagGenislik > 0)
        right -= sagGenislik + 10;
    const int width = std::max(40, right - left);

    int x = left;
    if (!k.baslikIkonu.isNull()) {
        g.baslikIkonu = QRect(x, top + 2, 18, kOfisBaslikH - 4);
        x = g.baslikIkonu.right() + 1 + 6;
    }
    const int isaretW = k.isaret.isEmpty() ? 0 : chipWidth(k.isaret, 10);
    const int baslikMax = std::max(20, left + width - x - (isaretW ? isaretW + 8 : 0));
    const int baslikW = std::min(baslikMax, QFontMetrics(font(15, 700)).horizontalAdvance(k.baslik) + 2);
    g.baslik = QRect(x, top, baslikW, kOfisBaslikH);
    if (isaretW)
        g.isaret = QRect(g.baslik.right() + 1 + 8, top + 1, isaretW, kOfisBaslikH - 2);
    int bottom = g.baslik.bottom() + 1;
    // A band holds its first lines beside the badge; the rest go under it across the card.
    const bool bantli = k.bant.isValid();
    const qsizetype bantta = bantli ? std::clamp<qsizetype>(k.bantSatirlari, 0, k.satirlar.size()) : k.satirlar.size();
    if (bantta > 0)
        bottom = satirlariYerlestir(k.satirlar.mid(0, bantta), left, width, bottom + 4, g.satirlar);
    int altSol = left;
    int altGenislik = width;
    if (bantli) {
        bottom = std::max({bottom, g.rozet.isNull() ? top : g.rozet.bottom() + 1, sagGenislik > 0 ? sagY - 3 : top,
                           g.dugme.isNull() ? top : g.dugme.bottom() + 1});
        g.bant = QRect(kart.left(), kart.top(), kart.width(), bottom + o.ic - kart.top());
        bottom = g.bant.bottom() + 1 + 2;
        altSol = icSol;
        altGenislik = icSag - icSol + 1;
        if (bantta < k.satirlar.size())
            bottom = satirlariYerlestir(k.satirlar.mid(bantta), altSol, altGenislik, bottom + 8, g.satirlar);
    }
    if (k.pay && !k.payAcilinca) {
        g.pay = QRect(altSol, bottom + 8, altGenislik, 6);
        bottom = g.pay.bottom() + 1;
    }
    if (!k.cipler.isEmpty())
        bottom = cipleriYerlestir(k, altSol, altSol + altGenislik, bottom + 8, g.cipler);
    bottom = std::max(bottom, g.rozet.isNull() ? top : g.rozet.bottom() + 1);
    bottom = std::max(bottom, sagGenislik > 0 ? sagY - 3 : top);
    if (!g.dugme.isNull())
        bottom = std::max(bottom, g.dugme.bottom() + 1);

    // Foot buttons that show only once the card is opened go under its opened part.
    const bool ayakAcilinca = k.altDugmelerAcilinca;
    if (ayakAcilinca && acik)
        bottom = acilaniYerlestir(g, k, icSol, icSag, bottom);
    // The foot: buttons of their own widths, shared out evenly when they do not fit.
    if (!k.altDugmeler.isEmpty() && (!ayakAcilinca || acik)) {
        const int avail = icSag - icSol + 1;
        const int n = int(k.altDugmeler.size());
        int toplam = (n - 1) * kAltAralik;
        for (const Ofis::KartEylemi &e : k.altDugmeler)
            toplam += altDugmeGenisligi(e);
        const int esit = (avail - (n - 1) * kAltAralik) / n;
        int bx = icSol;
        const int by = bottom + 12;
        for (const Ofis::KartEylemi &e : k.altDugmeler) {
            const int w = toplam <= avail ? altDugmeGenisligi(e) : std::max(24, esit);
            g.altDugmeler.append(QRect(bx, by, w, kAltDugmeH));
            bx += w + kAltAralik;
        }
        bottom = by + kAltDugmeH;
    }
    if (acik && !ayakAcilinca)
        bottom = acilaniYerlestir(g, k, icSol, icSag, bottom);
    g.kart = o.kapat(kart, bottom);
    // A card that is all band (a chosen tile) ends with it.
    if (bantli && bantta == k.satirlar.size() && k.cipler.isEmpty() && k.altDugmeler.isEmpty() && g.acilan.isEmpty())
        g.kart = g.bant;
    return g;
}

namespace {
// A group's header row: the fold mark, the title and the number of its rows.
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
    const QFontMetrics fm(f);
    const QString sayi = QStringLiteral("(%1)").arg(k.sagMetin);
    QFont sf = f;
    sf.setWeight(QFont::Normal);
    const int sayiW = QFontMetrics(sf).horizontalAdvance(sayi);
    const int baslikX = ikon.right() + 8;
    const int enFazla = std::max(0, row.right() - kOfisOlculer.kenarX - baslikX - sayiW - 8);
    const QString baslik = fm.elidedText(k.baslik, Qt::ElideRight, enFazla);
    const QRect metin(baslikX, row.top(), fm.horizontalAdvance(baslik), row.height());
    p.drawText(metin, Qt::AlignVCenter | Qt::AlignLeft, baslik);
    p.setFont(sf);
    p.setPen(gri);
    p.drawText(QRect(metin.right() + 8, row.top(), sayiW + 2, row.height()), Qt::AlignVCenter | Qt::AlignLeft, sayi);
    p.restore();
}
// A photo tile: the decoded image cropped to cover the square, or the
// placeholder; the type badge and the small button over it.
void resimCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k, bool hover)
{
    QPainterPath yol;
    yol.addRoundedRect(QRectF(g.kart), 12, 12);
    QPixmap resim;
    const bool var = NetworkImageCache::instance().request(k.resim, kResimGenislik, &resim)
                     == NetworkImageCache::Status::loaded;
    p.save();
    p.setClipPath(yol);
    if (var && !resim.isNull()) {
        RoundedImage::paintCover(p, QRectF(g.kart), resim);
    } else {
        p.fillRect(g.kart, QColor(0xEE, 0xEE, 0xEE));
        const int s = std::clamp(g.kart.width() / 4, 16, 40);
        Icons::paint(p, QRect(g.kart.center() - QPoint(s / 2, s / 2), QSize(s, s)), MaterialIcon::brokenImage,
                     AppTheme::textGray(), s);
    }
    if (hover)
        p.fillRect(g.kart, QColor(0, 0, 0, 18));
    p.restore();
    if (!g.isaret.isNull()) {
        const QColor renk = k.isaretRenk.isValid() ? k.isaretRenk : AppTheme::textGray();
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(renk, 0.9));
        p.drawRoundedRect(QRectF(g.isaret), g.isaret.height() / 2.0, g.isaret.height() / 2.0);
        p.setPen(Qt::white);
        p.setFont(font(10, 700));
        p.drawText(g.isaret, Qt::AlignCenter, p.fontMetrics().elidedText(k.isaret, Qt::ElideRight, g.isaret.width() - 8));
    }
    if (!g.dugme.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(k.dugmeRenk.isValid() ? k.dugmeRenk : AppTheme::textGray());
        p.drawRoundedRect(QRectF(g.dugme), 6, 6);
        Icons::paint(p, g.dugme.adjusted(5, 5, -5, -5), k.dugme, Qt::white, 14);
    }
}
} // namespace

std::optional<int> OfisKartDelegate::kartYuksekligi(const QRect &row,
                                                    const QModelIndex &index) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return std::nullopt;
    const int i = index.row();
    if (model->grupMu(i))
        return kGrupH;
    return model->yukseklik(i, row.width(), [&] {
        // From the row's top: a tile's room above it counts.
        return geometri(row, model->kart(i), model->acik(i)).kart.bottom() + 1 - kOfisOlculer.kart(row).top();
    });
}

bool OfisKartDelegate::helpEvent(QHelpEvent *event,
                                 QAbstractItemView *view,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const OfisKartModel *model = modelOf(index);
    if (model && event) {
        const Ofis::Kart &k = model->kart(index.row());
        const QString ipucu = !k.dugmeIpucu.isEmpty() ? k.dugmeIpucu
                              : k.menu.isEmpty()      ? QString()
                                                      : QStringLiteral("Seçenekler");
        if (!ipucu.isEmpty() && geometri(option.rect, k).dugme.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), ipucu, view);
            return true;
        }
    }
    return KartDelegate::helpEvent(event, view, option, index);
}

std::pair<qint64, size_t> OfisKartDelegate::icerik(const QModelIndex &index) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return {};
    const Ofis::Kart &k = model->kart(index.row());
    size_t h = qHashMulti(0, k.baslik, k.isaret, k.cip, k.sagMetin, k.plaka, k.kenarKalinligi,
                          k.kutu, k.kutuUst, k.kutuAlt, k.deger, k.degerAlt, k.secilebilir,
                          k.basHarfler, model->acik(index.row()), k.baslikCizili);
    h = qHashMulti(h, k.bantSatirlari, k.ortali, k.baslikSatiri, k.plakaDaire, k.cipDolu, k.pay.has_value(),
                   k.pay.value_or(0.0), k.payAcilinca, k.altDugmelerAcilinca);
    h = qHashMulti(h, k.doluKare, k.yildiz, k.doluDaire, k.enAz, k.ustBosluk, k.ekBoy, k.ayakIlkiGenis);
    h = karistir(karistir(h, k.payRenk), k.rozetIkinci);
    for (const QColor &c : {k.rozetRenk, k.baslikIkonRenk, k.isaretRenk, k.cipRenk, k.dugmeRenk,
                            k.serit, k.kenar, k.zemin, k.baslikRenk, k.degerRenk, k.fotoRenk, k.bant, k.bantIkinci,
                            k.secilinceBaslik})
        h = karistir(h, c);
    for (const IconGlyph &i : {k.rozet, k.baslikIkonu, k.dugme})
        h = karistir(h, i);
    for (const Ofis::Satir &s : k.satirlar)
        h = ::karistir(h, s);
    for (const Ofis::Satir &s : k.acilan)
        h = ::karistir(h, s);
    h = ::karistir(::karistir(h, k.altDugmeler), k.menu);
    for (const Ofis::Parca &c : k.cipler)
        h = karistir(karistir(qHashMulti(h, c.metin), c.renk), c.ikon);
    h = karistirFoto(h, k.foto, kFotoGenislik);
    h = karistirFoto(qHashMulti(h, k.resim), k.resim, kResimGenislik);
    return {qint64(index.row()) << 32 ^ k.id, h};
}

void OfisKartDelegate::setSecim(const OfisSecim *secim)
{
    m_secim = secim;
}

void OfisKartDelegate::setKaydirma(const SwipeToDelete *kaydirma)
{
    m_kaydirma = kaydirma;
}

bool OfisKartDelegate::secili(const QModelIndex &index) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model || !m_secim)
        return false;
    const Ofis::Kart &k = model->kart(index.row());
    return k.secilebilir && m_secim->secili(k.id);
}

int OfisKartDelegate::kayma(const QModelIndex &index) const
{
    // Only a card with a delete action follows the swipe.
    const OfisKartModel *model = modelOf(index);
    if (!m_kaydirma || !model || model->kart(index.row()).silEylemi.isEmpty())
        return 0;
    return m_kaydirma->offset(index);
}

std::optional<KartDelegate::Hedefler> OfisKartDelegate::hedefler(const QRect &row,
                                                                 const QModelIndex &index) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return std::nullopt;
    const Ofis::Kart &k = model->kart(index.row());
    if (model->grupMu(index.row()))
        return Hedefler{row, {}, {}, {}, {}, {}};
    const Geometri g = geometri(row, k, model->acik(index.row()));
    Hedefler h{g.kart, g.secim, {}, {}, {}, g.altDugmeler};
    (k.menu.isEmpty() ? h.dugme : h.menu) = g.dugme;
    if (!k.rozetEylemi.isEmpty())
        h.avatar = g.rozet;
    return h;
}

void OfisKartDelegate::ciz(QPainter &p, const QRect &row, const QModelIndex &index, bool secili, bool hover) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return;
    const Ofis::Kart &k = model->kart(index.row());
    if (model->grupMu(index.row())) {
        grupCiz(p, row, k, hover);
        return;
    }
    const Geometri g = geometri(row, k, model->acik(index.row()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!k.resim.isEmpty()) {
        resimCiz(p, g, k, hover);
        p.restore();
        return;
    }

    Cerceve look;
    const bool kabarik = hover && (k.acilir || !k.acilan.isEmpty());
    look.golge = withOpacity(AppTheme::textGray(), kabarik ? 0.14 : 0.07);
    look.golgeKayma = kabarik ? 2 : 1;
    if (k.zemin.isValid()) {
        look.tintBas = withOpacity(k.zemin, 0.10);
        look.tintSon = withOpacity(k.zemin, 0.05);
    }
    look.kenar = k.kenar.isValid() ? k.kenar : withOpacity(AppTheme::textGray(), 0.16);
    look.kenarKalinligi = k.kenar.isValid() ? k.kenarKalinligi : 1;
    look.serit = k.serit;
    cerceveCiz(p, row, g.kart, look);
    if (k.girinti > 0) {
        // The connector from the parent's line to the inset card.
        const int y = g.kart.top() + 24;
        p.setPen(QPen(QColor(0xFFE0E0E0), 1));
        p.drawLine(std::max(row.left(), g.kart.left() - kGirintiBagi), y, g.kart.left(), y);
    }
    const bool bantli = !g.bant.isNull();
    if (bantli) {
        // The band takes the card's rounded top and a straight lower edge.
        QPainterPath kartYolu;
        kartYolu.addRoundedRect(QRectF(g.kart).adjusted(1, 1, -1, -1), 14, 14);
        QPainterPath bantYolu;
        bantYolu.addRect(QRectF(g.bant));
        QLinearGradient gradyan(g.bant.topLeft(), g.bant.topRight());
        gradyan.setColorAt(0, k.bant);
        gradyan.setColorAt(1, k.bantIkinci.isValid() ? k.bantIkinci : k.bant.lighter(130));
        p.fillPath(kartYolu.intersected(bantYolu), gradyan);
    }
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
        KartCizimi::rozet(p, g.rozet, k.rozet, bantli ? beyaz : k.rozetRenk, k.plaka || bantli, k.plakaDaire);
    }
    if (!g.yildizlar.isNull())
        yildizlarCiz(p, g.yildizlar, k);
    if (!g.baslikIkonu.isNull())
        Icons::paint(p, g.baslikIkonu, k.baslikIkonu, k.baslikIkonRenk, 16);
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
        for (const QString &line : baslikSatirlari(k, g.baslik.width())) {
            p.drawText(QRect(g.baslik.left(), y, g.baslik.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter, line);
            y += 20;
        }
    } else {
        p.drawText(g.baslik, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.baslik, Qt::ElideRight, g.baslik.width()));
    }
    if (!g.isaret.isNull())
        KartCizimi::pill(p, g.isaret, k.isaretRenk, k.isaret, {}, 10, 0.14);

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

    if (!g.deger.isNull()) {
        p.setFont(font(16, 800));
        p.setPen(k.degerRenk.isValid() ? k.degerRenk : AppTheme::textDark());
        p.drawText(g.deger, Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.deger, Qt::ElideLeft, g.deger.width()));
    }
    if (!g.degerAlt.isNull()) {
        p.setFont(font(11, 500));
        p.setPen(gri);
        p.drawText(g.degerAlt, Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.degerAlt, Qt::ElideRight, g.degerAlt.width()));
    }
    if (!g.cip.isNull() && k.cipDolu)
        CipCizimi::ciz(p, g.cip, k.cipRenk.isValid() ? k.cipRenk : gri, k.cip, {}, 10,
                       {.dolgu = 1.0, .kenar = 0.0, .metin = Qt::white});
    else if (!g.cip.isNull())
        KartCizimi::pill(p, g.cip, k.cipRenk.isValid() ? k.cipRenk : gri, k.cip, {}, 10, 0.12);
    if (!g.sagMetin.isNull()) {
        p.setFont(font(11, 500));
        p.setPen(gri);
        p.drawText(g.sagMetin, Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.sagMetin, Qt::ElideLeft, g.sagMetin.width()));
    }
    if (!g.dugme.isNull()) {
        if (bantli && (!k.menu.isEmpty() || k.dugme == MaterialIcon::moreVert))
            Icons::paint(p, g.dugme, MaterialIcon::moreVert, beyaz, 20);
        else if (!k.menu.isEmpty() || k.dugme == MaterialIcon::moreVert)
            KartCizimi::menuDugmesi(p, g.dugme, hover);
        else
            KartCizimi::ikonDugmesi(p, g.dugme, k.dugme, k.dugmeRenk.isValid() ? k.dugmeRenk : gri, hover);
    }
    for (qsizetype i = 0; i < g.altDugmeler.size() && i < k.altDugmeler.size(); ++i)
        altDugmeCiz(p, g.altDugmeler[i], k.altDugmeler[i], hover,
                    !k.ayakIlkiGenis ? AyakBicimi::tint : i == 0 ? AyakBicimi::dolu : AyakBicimi::cizgili);
    if (!g.ayrac.isNull()) {
        p.fillRect(g.ayrac, withOpacity(gri, 0.16));
        for (qsizetype i = 0; i < g.acilan.size() && i < k.acilan.size(); ++i) {
            if (i > 0 && k.acilan[i].ayracUstte)
                satirAyraci(p, g.acilan[i], gri);
            satirCiz(p, g.acilan[i], k.acilan[i]);
        }
    }
    p.restore();
}
