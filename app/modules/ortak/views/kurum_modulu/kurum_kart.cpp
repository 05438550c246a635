#include "kurum_kart.h"

#include "theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {
constexpr int kPad = 12;
constexpr int kSatir = 20;
constexpr int kKucuk = 18;
constexpr int kBosluk = 4;

QColor saydam(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

QFont yazi(const QFont &base, int px, QFont::Weight weight = QFont::Normal)
{
    QFont f = base;
    f.setPixelSize(px);
    f.setWeight(weight);
    return f;
}

// The lines of a wrapped text, at most `max` (0: all), the last cut with an
// ellipsis when text remains.
QStringList satirlar(const QString &text, const QFont &font, int width, int max)
{
    QStringList out;
    const QFontMetrics fm(font);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (max > 0 && out.size() == max - 1) {
                out << fm.elidedText(paragraph.mid(line.textStart()), Qt::ElideRight, width);
                layout.endLayout();
                return out;
            }
            out << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            out << QString();
    }
    return out;
}

struct Yerlesim
{
    int x = 0;
    int genislik = 0;
    bool ustSatir = false;
    QStringList govde;
    int govdeSatirH = 0;
    QStringList yanit;
    int icerik = 0; // the content column's height
};

QFont govdeYazi(const QFont &f)
{
    return yazi(f, 13);
}

Yerlesim yerlestir(const KurumKart &k, int width, const QFont &font)
{
    Yerlesim y;
    y.x = kPad + (k.kenarSerit ? 4 : 0) + (k.ikonKutu > 0 ? k.ikonKutu + 12 : 0);
    y.genislik = std::max(40, width - y.x - kPad);
    y.ustSatir
        = !k.onIkon.isNull() || !k.rozet.isEmpty() || !k.etiket.isEmpty() || !k.sagUst.isEmpty();
    int h = 0;
    const auto ekle = [&](int part) {
        h += (h > 0 ? kBosluk : 0) + part;
    };
    if (y.ustSatir)
        ekle(kKucuk);
    if (!k.baslik.isEmpty() || !k.sagBaslik.isEmpty())
        ekle(kSatir);
    if (!k.altBaslik.isEmpty())
        ekle(kKucuk);
    if (!k.govde.isEmpty()) {
        const QFont f = govdeYazi(font);
        y.govde = satirlar(k.govde, f, y.genislik, k.govdeSatir);
        y.govdeSatirH = int(QFontMetrics(f).height() * 1.3);
        ekle(int(y.govde.size()) * y.govdeSatirH);
    }
    if (!k.alt.isEmpty() || k.sagAlt)
        ekle(kKucuk);
    if (k.yanit) {
        y.yanit = satirlar(k.yanit->metin, govdeYazi(font), y.genislik - 20, 0);
        ekle(10 + kKucuk + kBosluk + int(y.yanit.size()) * QFontMetrics(govdeYazi(font)).height()
             + 10);
    }
    y.icerik = h;
    return y;
}

// A small capital badge in `c` on `c` at 15 %; returns its width.
int rozetCiz(
    QPainter &p, int x, int y, int h, const QString &text, const QColor &c, const QFont &base)
{
    const QFont f = yazi(base, 10, QFont::ExtraBold);
    const int w = QFontMetrics(f).horizontalAdvance(text) + 12;
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y + (h - 16) / 2.0, w, 16), 5, 5);
    p.fillPath(path, saydam(c, 0.15));
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
    return w;
}

// Icon-and-text items from `x` to at most `right`; returns where they end.
int bilgiCiz(QPainter &p,
             int x,
             int y,
             int right,
             const KurumKart::Bilgi &b,
             const QColor &c,
             const QFont &f)
{
    Icons::paint(p, QRectF(x, y, 14, kKucuk), b.ikon, c, 12);
    x += 18;
    const QFontMetrics fm(f);
    const QString text = fm.elidedText(b.metin, Qt::ElideRight, std::max(0, right - x));
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(x, y, right - x, kKucuk), Qt::AlignLeft | Qt::AlignVCenter, text);
    return x + fm.horizontalAdvance(text);
}
} // namespace

int KurumKart::yukseklik(int width, const QFont &font) const
{
    const Yerlesim y = yerlestir(*this, width, font);
    return std::max(y.icerik, ikonKutu) + 2 * kPad + aralik;
}

void KurumKart::paint(QPainter &p, const QRect &rect, const QFont &font, bool hovered) const
{
    const AppColors &pal = AppTheme::colors();
    const QRect card = rect.adjusted(0, 0, 0, -aralik);
    const Yerlesim y = yerlestir(*this, card.width(), font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath shape;
    shape.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(shape.translated(0, 1), saydam(pal.cardShadow, 0.5));
    p.fillPath(shape, pal.surface);
    if (hovered)
        p.fillPath(shape, saydam(pal.textMuted, 0.04));
    if (kenarSerit) {
        p.save();
        p.setClipPath(shape);
        p.fillRect(QRect(card.left(), card.top(), 4, card.height()), vurgu);
        p.restore();
    }
    if (ikonKutu > 0) {
        const QRect tile(
            card.left() + kPad + (kenarSerit ? 4 : 0), card.top() + kPad, ikonKutu, ikonKutu);
        QPainterPath tilePath;
        tilePath.addRoundedRect(QRectF(tile), 10, 10);
        p.fillPath(tilePath, saydam(vurgu, 0.12));
        Icons::paint(p, QRectF(tile), ikon, vurgu, ikonKutu * 0.45);
    }

    const int x = card.left() + y.x;
    const int right = x + y.genislik;
    int top = card.top() + kPad;
    bool ilk = true;
    const auto satir = [&](int h) {
        if (!ilk)
            top += kBosluk;
        ilk = false;
        const int at = top;
        top += h;
        return at;
    };
    const QFont kucuk = yazi(font, 11);
    if (y.ustSatir) {
        const int at = satir(kKucuk);
        int cx = x;
        if (!onIkon.isNull()) {
            Icons::paint(p, QRectF(cx, at, 14, kKucuk), onIkon, onIkonRenk, 12);
            cx += 20;
        }
        if (!rozet.isEmpty())
            cx += rozetCiz(p, cx, at, kKucuk, rozet, vurgu, font) + 8;
        int sag = right;
        if (!sagUst.isEmpty()) {
            p.setFont(kucuk);
            p.setPen(pal.textHint);
            sag -= QFontMetrics(kucuk).horizontalAdvance(sagUst);
            p.drawText(
                QRect(sag, at, right - sag, kKucuk), Qt::AlignRight | Qt::AlignVCenter, sagUst);
            sag -= 8;
        }
        if (!etiket.isEmpty()) {
            const QFont f = yazi(font, 11, QFont::Bold);
            p.setFont(f);
            p.setPen(pal.textMuted);
            p.drawText(QRect(cx, at, std::max(0, sag - cx), kKucuk),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(f).elidedText(etiket, Qt::ElideRight, std::max(0, sag - cx)));
        }
    }
    if (!baslik.isEmpty() || !sagBaslik.isEmpty()) {
        const int at = satir(kSatir);
        int sag = right;
        if (!sagBaslik.isEmpty()) {
            if (sagBaslikRozet) {
                const QFont f = yazi(font, 10, QFont::ExtraBold);
                const int w = QFontMetrics(f).horizontalAdvance(sagBaslik) + 12;
                rozetCiz(p, right - w, at, kSatir, sagBaslik, vurgu, font);
                sag -= w + 8;
            } else {
                p.setFont(kucuk);
                p.setPen(pal.textHint);
                const int w = QFontMetrics(kucuk).horizontalAdvance(sagBaslik);
                p.drawText(
                    QRect(right - w, at, w, kSatir), Qt::AlignRight | Qt::AlignVCenter, sagBaslik);
                sag -= w + 8;
            }
        }
        const QFont f = yazi(font, 14, QFont::Bold);
        p.setFont(f);
        p.setPen(pal.textPrimary);
        p.drawText(QRect(x, at, std::max(0, sag - x), kSatir),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(f).elidedText(baslik, Qt::ElideRight, std::max(0, sag - x)));
    }
    if (!altBaslik.isEmpty()) {
        const int at = satir(kKucuk);
        const QFont f = yazi(font, 12, QFont::DemiBold);
        p.setFont(f);
        p.setPen(pal.textMuted);
        p.drawText(QRect(x, at, y.genislik, kKucuk),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(f).elidedText(altBaslik, Qt::ElideRight, y.genislik));
    }
    if (!y.govde.isEmpty()) {
        const int at = satir(int(y.govde.size()) * y.govdeSatirH);
        p.setFont(govdeYazi(font));
        p.setPen(pal.textBody);
        for (int i = 0; i < y.govde.size(); ++i)
            p.drawText(QRect(x, at + i * y.govdeSatirH, y.genislik, y.govdeSatirH),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       y.govde[i]);
    }
    if (!alt.isEmpty() || sagAlt) {
        const int at = satir(kKucuk);
        int sag = right;
        if (sagAlt) {
            const int w = QFontMetrics(kucuk).horizontalAdvance(sagAlt->metin) + 24;
            sag = right - w;
            bilgiCiz(p, sag, at, right, *sagAlt, pal.textMuted, kucuk);
            sag -= 8;
        }
        int cx = x;
        for (const Bilgi &b : alt) {
            if (cx >= sag - 24)
                break;
            cx = bilgiCiz(p, cx, at, sag, b, pal.textMuted, kucuk) + 8;
        }
    }
    if (yanit) {
        const QFont f = govdeYazi(font);
        const int satirH = QFontMetrics(f).height();
        const int h = 10 + kKucuk + kBosluk + int(y.yanit.size()) * satirH + 10;
        const int at = satir(h);
        QPainterPath box;
        box.addRoundedRect(QRectF(x, at, y.genislik, h), 8, 8);
        p.fillPath(box, saydam(yanit->renk, 0.08));
        const QFont bold = yazi(font, 12, QFont::Bold);
        Icons::paint(p, QRectF(x + 10, at + 10, 14, kKucuk), Fa::reply, yanit->renk, 12);
        p.setFont(bold);
        p.setPen(yanit->renk);
        p.drawText(QRect(x + 30, at + 10, y.genislik - 40, kKucuk),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   yanit->baslik);
        p.setFont(f);
        p.setPen(pal.textBody);
        for (int i = 0; i < y.yanit.size(); ++i)
            p.drawText(
                QRect(x + 10, at + 10 + kKucuk + kBosluk + i * satirH, y.genislik - 20, satirH),
                Qt::AlignLeft | Qt::AlignVCenter,
                y.yanit[i]);
    }
    p.restore();
}
