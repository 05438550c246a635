#include "ofis_kart_delegate.h"

#include "ofis_kart_model.h"

#include "modules/kurum/views/kullanici_yonetimi/kart_cizimi.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

namespace {
// Wider side margins and padding than the staff card's, a smaller badge, a
// larger button kept inside the padding; no tick box.
constexpr KartDelegate::Olculer kOfisOlculer{
    .kenarX = 16, .ic = 14, .onde = 44, .dugme = 34, .dugmeTasma = 0};
constexpr int kOfisKutuH = 50;
constexpr int kOfisBaslikH = 22;
constexpr int kOfisSatirH = 18;

using KartCizimi::chipWidth;
using KartCizimi::font;

const OfisKartModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<const OfisKartModel *>(index.model());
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
} // namespace

OfisKartDelegate::OfisKartDelegate(QObject *parent)
    : KartDelegate(kOfisOlculer, parent)
{}

OfisKartDelegate::Geometri OfisKartDelegate::geometri(const QRect &row, const Ofis::Kart &k)
{
    const KartDelegate::Olculer &o = kOfisOlculer;
    Geometri g;
    const QRect kart = o.kart(row);
    const int top = o.ust(kart);
    int left = kart.left() + o.ic + (k.serit.isValid() ? 4 : 0);
    if (k.kutu > 0) {
        g.rozet = QRect(left, top, k.kutu, kOfisKutuH);
        left = g.rozet.right() + 1 + 12;
    } else if (!k.rozet.isNull()) {
        g.rozet = o.ondeAlani(kart, left);
        left = g.rozet.right() + 1 + 12;
    }
    int right = kart.right() - o.ic;
    if (!k.dugme.isNull()) {
        g.dugme = o.dugmeAlani(kart);
        right = g.dugme.left() - 10;
    }
    int sagGenislik = 0;
    if (!k.cip.isEmpty()) {
        const int w = std::min(chipWidth(k.cip, 10), std::max(60, (right - left) / 3));
        g.cip = QRect(right - w + 1, top, w, o.cipH);
        sagGenislik = w;
    }
    if (!k.sagMetin.isEmpty()) {
        const int w = std::min(QFontMetrics(font(11, 500)).horizontalAdvance(k.sagMetin) + 2,
                               std::max(60, (right - left) / 3));
        const int y = g.cip.isNull() ? top + 2 : g.cip.bottom() + 5;
        g.sagMetin = QRect(right - w + 1, y, w, 16);
        sagGenislik = std::max(sagGenislik, w);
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
    int y = g.baslik.bottom() + 1 + 4;
    for (const Ofis::Satir &s : k.satirlar) {
        const int h = satirYuksekligi(s, width);
        g.satirlar.append(QRect(left, y, width, h));
        y += h + 3;
    }
    int bottom = std::max(y - 3, g.rozet.isNull() ? top : g.rozet.bottom() + 1);
    bottom = std::max(bottom, g.sagMetin.isNull() ? g.cip.bottom() + 1 : g.sagMetin.bottom() + 1);
    if (!g.dugme.isNull())
        bottom = std::max(bottom, g.dugme.bottom() + 1);
    g.kart = o.kapat(kart, bottom);
    return g;
}

std::optional<int> OfisKartDelegate::kartYuksekligi(const QRect &row,
                                                    const QModelIndex &index) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return std::nullopt;
    const int i = index.row();
    return model->yukseklik(
        i, row.width(), [&] { return geometri(row, model->kart(i)).kart.height(); });
}

bool OfisKartDelegate::helpEvent(QHelpEvent *event,
                                 QAbstractItemView *view,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const OfisKartModel *model = modelOf(index);
    if (model && event) {
        const Ofis::Kart &k = model->kart(index.row());
        if (!k.dugmeIpucu.isEmpty() && geometri(option.rect, k).dugme.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), k.dugmeIpucu, view);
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
                          k.kutu, k.kutuUst, k.kutuAlt);
    for (const QColor &c : {k.rozetRenk, k.baslikIkonRenk, k.isaretRenk, k.cipRenk, k.dugmeRenk,
                            k.serit, k.kenar})
        h = karistir(h, c);
    for (const IconGlyph &i : {k.rozet, k.baslikIkonu, k.dugme})
        h = karistir(h, i);
    for (const Ofis::Satir &s : k.satirlar) {
        h = qHashMulti(h, s.enFazla);
        for (const Ofis::Parca &p : s.parcalar)
            h = karistir(karistir(qHashMulti(h, p.metin), p.renk), p.ikon);
    }
    return {qint64(index.row()) << 32 ^ k.id, h};
}

std::optional<KartDelegate::Hedefler> OfisKartDelegate::hedefler(const QRect &row,
                                                                 const QModelIndex &index) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return std::nullopt;
    const Geometri g = geometri(row, model->kart(index.row()));
    return Hedefler{g.kart, {}, {}, {}, g.dugme};
}

void OfisKartDelegate::ciz(QPainter &p, const QRect &row, const QModelIndex &index, bool, bool hover) const
{
    const OfisKartModel *model = modelOf(index);
    if (!model)
        return;
    const Ofis::Kart &k = model->kart(index.row());
    const Geometri g = geometri(row, k);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    Cerceve look;
    look.golge = withOpacity(AppTheme::textGray(), hover && k.acilir ? 0.14 : 0.07);
    look.golgeKayma = hover && k.acilir ? 2 : 1;
    look.kenar = k.kenar.isValid() ? k.kenar : withOpacity(AppTheme::textGray(), 0.16);
    look.kenarKalinligi = k.kenar.isValid() ? k.kenarKalinligi : 1;
    look.serit = k.serit;
    cerceveCiz(p, row, g.kart, look);

    if (k.kutu > 0)
        kutuCiz(p, g.rozet, k);
    else
        KartCizimi::rozet(p, g.rozet, k.rozet, k.rozetRenk, k.plaka);
    if (!g.baslikIkonu.isNull())
        Icons::paint(p, g.baslikIkonu, k.baslikIkonu, k.baslikIkonRenk, 16);
    p.setFont(font(15, 700));
    p.setPen(AppTheme::textDark());
    p.drawText(g.baslik, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(k.baslik, Qt::ElideRight, g.baslik.width()));
    if (!g.isaret.isNull())
        KartCizimi::pill(p, g.isaret, k.isaretRenk, k.isaret, {}, 10, 0.14);

    const QColor gri = AppTheme::textGray();
    for (qsizetype i = 0; i < g.satirlar.size() && i < k.satirlar.size(); ++i) {
        const Ofis::Satir &s = k.satirlar[i];
        const QRect r = g.satirlar[i];
        if (tekMetin(s)) {
            const Ofis::Parca &part = s.parcalar.front();
            p.setFont(font(12, 400));
            p.setPen(part.renk.isValid() ? part.renk : gri);
            int y = r.top();
            for (const QString &line : sarilmis(part.metin, p.font(), r.width(), s.enFazla)) {
                p.drawText(QRect(r.left(), y, r.width(), 17), Qt::AlignLeft | Qt::AlignVCenter, line);
                y += 17;
            }
            continue;
        }
        int x = r.left();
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

    if (!g.cip.isNull())
        KartCizimi::pill(p, g.cip, k.cipRenk.isValid() ? k.cipRenk : gri, k.cip, {}, 10, 0.12);
    if (!g.sagMetin.isNull()) {
        p.setFont(font(11, 500));
        p.setPen(gri);
        p.drawText(g.sagMetin, Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(k.sagMetin, Qt::ElideLeft, g.sagMetin.width()));
    }
    if (!g.dugme.isNull()) {
        if (k.dugme == MaterialIcon::moreVert)
            KartCizimi::menuDugmesi(p, g.dugme, hover);
        else
            KartCizimi::ikonDugmesi(p, g.dugme, k.dugme, k.dugmeRenk.isValid() ? k.dugmeRenk : gri, hover);
    }
    p.restore();
}
