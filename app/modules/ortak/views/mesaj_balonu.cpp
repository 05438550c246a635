/*
 * Turns one message into a row of rectangles and then draws the row from them. The layout step
 * picks a content kind, measures it with the fonts the drawing step will use, and stacks name
 * line, bubble, content and time from the row's top at 0. The drawing step classifies the message
 * again with the same function and fills those rectangles, so a size, font or offset changed in
 * one step must be changed in the other. Nothing is kept between calls.
 */
#include "mesaj_balonu.h"

#include "ortak_gorsel.h"
#include "widgets/progress_spinner.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kDisY = 4;
constexpr int kDisX = 10;
constexpr int kPadX = 12;
constexpr int kPadY = 8;
constexpr int kIsim = 18;
constexpr int kZaman = 14;
constexpr int kDosya = 38;
constexpr int kDosyaMetin = 200;
constexpr int kSes = 220;
constexpr int kSesY = 40;

// Shared by measuring and drawing: with different sizes the text would wrap at other words than
// the ones the bubble was measured for.
QFont metinFontu(const QFont &base)
{
    QFont f = base;
    f.setPixelSize(15); // 14.5 px rounded
    return f;
}

QString metin(const Mesaj &m)
{
    return m.icerik.value_or(QString());
}

QSize resimBoyutu(const QPixmap &resim)
{
    // Without a loaded picture the placeholder size is used, so a photo's row can change height
    // once the picture arrives.
    if (resim.isNull())
        return {MesajBalonu::kResimGenislik, MesajBalonu::kResimYukseklik};
    const QSizeF s = resim.deviceIndependentSize();
    // Scales to a width of 240 and keeps the proportions: 480 x 300 becomes 240 x 150. The divisor
    // is at least 1, which rules out a division by zero, and the height is held between 40 and
    // 360.
    const int h = int(s.height() * MesajBalonu::kResimGenislik / std::max(1.0, s.width()));
    return {MesajBalonu::kResimGenislik, std::clamp(h, 40, 360)};
}
} // namespace

MesajBalonu::Icerik MesajBalonu::icerikTuru(const Mesaj &m)
{
    // Deletion is tested before the type, so a deleted photo or file is laid out and drawn as the
    // short deletion note.
    if (m.silindi)
        return Icerik::silindi;
    switch (m.tip) {
    case MesajTipi::resim:
        return Icerik::resim;
    case MesajTipi::video:
        // A video without an address gets no content area, and no player is made for it.
        return m.dosyaUrl.value_or(QString()).isEmpty() ? Icerik::bos : Icerik::video;
    case MesajTipi::pdf:
    case MesajTipi::dosya:
        return Icerik::dosya;
    case MesajTipi::ses:
        return Icerik::ses;
    case MesajTipi::metin:
    case MesajTipi::sistem:
        return Icerik::metin;
    }
    // Reached only by a value outside the listed types, which is then shown as text.
    return Icerik::metin;
}

QString MesajBalonu::dosyaEtiketi(const Mesaj &m)
{
    return m.tip == MesajTipi::pdf ? QStringLiteral("PDF") : QStringLiteral("Dosya");
}

QString MesajBalonu::boyutMetni(qint64 bytes)
{
    // The division is done in double to keep the fraction; 40 000 bytes still round down to "0.0
    // MB".
    return QStringLiteral("%1 MB").arg(double(bytes) / 1024.0 / 1024.0, 0, 'f', 1);
}

QString MesajBalonu::zamanMetni(const Mesaj &m)
{
    return m.createdAt.isValid() ? m.createdAt.toLocalTime().toString(QStringLiteral("HH:mm"))
                                 : QString();
}

MesajBalonu::Yerlesim MesajBalonu::yerlesim(const Mesaj &m,
                                            bool kendim,
                                            const QString &gonderenAd,
                                            int genislik,
                                            const QFont &font,
                                            const QPixmap &resim)
{
    Yerlesim y;
    // A row 400 wide gives a bubble of at most 312 and a content width of 288. The floor of 120
    // keeps the content width positive in very narrow rows.
    const int enFazla = std::max(120, int(genislik * 0.78));
    const int icMax = enFazla - 2 * kPadX;
    QSize icerik;
    switch (icerikTuru(m)) {
    case Icerik::silindi: {
        QFont f = metinFontu(font);
        f.setItalic(true);
        // The 22 is the room for the icon in front of the note; the drawing step indents the text
        // by the same amount.
        icerik
            = {std::min(icMax,
                        22 + QFontMetrics(f).horizontalAdvance(QStringLiteral("Bu mesaj silindi"))),
               20};
        break;
    }
    case Icerik::metin: {
        // The height of 100000 only leaves room for wrapping downwards. The minimums of 8 and 18
        // keep a bubble around an empty text.
        const QRect r = QFontMetrics(metinFontu(font))
                            .boundingRect(QRect(0, 0, icMax, 100000), Qt::TextWordWrap, metin(m));
        icerik = {std::max(r.width(), 8), std::max(r.height(), 18)};
        break;
    }
    case Icerik::resim:
        icerik = resimBoyutu(resim);
        break;
    case Icerik::video:
        icerik = {kVideoGenislik, kVideoYukseklik};
        break;
    case Icerik::dosya: {
        QFont f = font;
        f.setPixelSize(13);
        f.setBold(true);
        const QString ad = m.dosyaAdi.value_or(dosyaEtiketi(m));
        // A name 300 wide is cut to 200, giving a card of 38 + 10 + 200 = 248; a very short name
        // still gets 60 for its text.
        const int tw = std::min(kDosyaMetin, QFontMetrics(f).horizontalAdvance(ad) + 2);
        icerik = {std::min(icMax, kDosya + 10 + std::max(tw, 60)), kDosya};
        break;
    }
    case Icerik::ses:
        icerik = {kSes, kSesY};
        break;
    case Icerik::bos:
        icerik = {0, 0};
        break;
    }
    // Photos and players have fixed widths, so they are limited here: in a row 300 wide the
    // content width is 210, and a photo of 240 is narrowed to that.
    icerik.setWidth(std::min(icerik.width(), std::max(icMax, 0)));
    const bool zamanVar = m.createdAt.isValid();
    int bw = icerik.width() + 2 * kPadX;
    // Leaves at least 34 for the time, so a bubble without content is 58 wide instead of 24.
    if (zamanVar)
        bw = std::max(bw, 2 * kPadX + 34);
    const int bh = icerik.height() + 2 * kPadY + (zamanVar ? kZaman : 0);
    int top = kDisY;
    // Own messages get no name line. The rectangle stays empty then, which is the sign for the
    // drawing step to skip it.
    if (!kendim && !gonderenAd.isEmpty()) {
        y.isim = QRect(kDisX + 2, top, genislik - 2 * kDisX, kIsim);
        top += kIsim;
    }
    const int left = kendim ? genislik - kDisX - bw : kDisX;
    y.balon = QRect(left, top, bw, bh);
    y.icerik = QRect(left + kPadX, top + kPadY, icerik.width(), icerik.height());
    // QRect::bottom() is top + height - 1, hence the + 1 to start directly below the content.
    if (zamanVar)
        y.zaman = QRect(left + kPadX, y.icerik.bottom() + 1, bw - 2 * kPadX, kZaman);
    y.yukseklik = top + bh + kDisY;
    return y;
}

// Needs the layout computed from the same message, side, name and font. Coordinates are relative
// to the row, so the caller moves the painter to the row's top first.
void MesajBalonu::paint(QPainter &p,
                        const Yerlesim &y,
                        const Mesaj &m,
                        bool kendim,
                        const QString &gonderenAd,
                        const QFont &font,
                        const QPixmap &resim,
                        bool resimHatali)
{
    const QColor c = renk(m);
    const QColor t = metinRengi(kendim);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!y.isim.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(y.isim.left() + 3, y.isim.center().y() + 0.5), 3, 3);
        QFont f = font;
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        const int x = y.isim.left() + 10;
        p.drawText(QRect(x, y.isim.top(), y.isim.width(), y.isim.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   gonderenAd);
        // Measured while the font is still bold, since the name was drawn bold; after
        // setBold(false) the role would start too far left.
        const int w = QFontMetrics(f).horizontalAdvance(gonderenAd) + 6;
        f.setBold(false);
        p.setFont(f);
        p.setPen(saydam(c, 0.7));
        p.drawText(QRect(x + w, y.isim.top(), y.isim.width() - w, y.isim.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("· ") + MesajlasmaRol::etiketOf(m.gonderenRol));
    }

    // Corners of 14, the speaker's bottom corner 4.
    const QRectF b = QRectF(y.balon).adjusted(0.5, 0.5, -0.5, -0.5);
    const double R = 14, r = 4;
    const double bl = kendim ? R : r, br = kendim ? r : R;
    QPainterPath path;
    path.moveTo(b.left() + R, b.top());
    path.lineTo(b.right() - R, b.top());
    // Qt counts arc angles counter-clockwise from three o'clock, so each sweep of -90 turns
    // clockwise, the direction in which the outline runs.
    path.arcTo(b.right() - 2 * R, b.top(), 2 * R, 2 * R, 90, -90);
    path.lineTo(b.right(), b.bottom() - br);
    path.arcTo(b.right() - 2 * br, b.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    path.lineTo(b.left() + bl, b.bottom());
    path.arcTo(b.left(), b.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    path.lineTo(b.left(), b.top() + R);
    path.arcTo(b.left(), b.top(), 2 * R, 2 * R, 180, -90);
    path.closeSubpath();
    if (kendim) {
        p.fillPath(path, c);
    } else {
        p.fillPath(path, saydam(c, 0.10));
        p.setPen(QPen(saydam(c, 0.35), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    const QRect ic = y.icerik;
    switch (icerikTuru(m)) {
    case Icerik::silindi: {
        Icons::paint(p,
                     QRectF(ic.left(), ic.top(), 18, ic.height()),
                     MaterialIcon::block,
                     saydam(t, 0.7),
                     15);
        QFont f = metinFontu(font);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(saydam(t, 0.7));
        p.drawText(ic.adjusted(22, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Bu mesaj silindi"));
        break;
    }
    case Icerik::metin:
        p.setFont(metinFontu(font));
        p.setPen(t);
        p.drawText(ic, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, metin(m));
        break;
    case Icerik::resim: {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(ic), 10, 10);
        if (!resim.isNull()) {
            p.setClipPath(clip);
            p.drawPixmap(ic, resim);
            // With the clip left on, the time below the picture would be cut away.
            p.setClipping(false);
        } else {
            p.fillPath(clip, QColor(0, 0, 0, 30));
            // A null picture means either loading or failed; only this flag tells the two apart.
            if (resimHatali)
                Icons::paint(p, QRectF(ic), MaterialIcon::brokenImage, t, 32);
            else
                ProgressSpinner::paint(
                    p, QRectF(ic.center().x() - 9, ic.center().y() - 9, 18, 18), t, 0);
        }
        break;
    }
    case Icerik::dosya: {
        const QRectF kutu(ic.left(), ic.top(), kDosya, kDosya);
        p.setPen(Qt::NoPen);
        p.setBrush(saydam(t, 0.15));
        p.drawRoundedRect(kutu, 8, 8);
        Icons::paint(p,
                     kutu,
                     m.tip == MesajTipi::pdf ? MaterialIcon::pictureAsPdf
                                             : MaterialIcon::description,
                     t,
                     20);
        const int x = ic.left() + kDosya + 10;
        const int w = std::min(kDosyaMetin, ic.right() - x);
        QFont f = font;
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(t);
        const QString ad = m.dosyaAdi.value_or(dosyaEtiketi(m));
        // With a size there are two lines, at 1 and 20. Without one the name, 18 high, is centred
        // in the card of 38 by an offset of 10.
        const bool ikinci = m.dosyaBoyut.has_value();
        p.drawText(QRect(x, ic.top() + (ikinci ? 1 : 10), w, 18),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(f).elidedText(ad, Qt::ElideRight, w));
        if (ikinci) {
            f.setPixelSize(11);
            f.setBold(false);
            p.setFont(f);
            p.setPen(saydam(t, 0.75));
            p.drawText(QRect(x, ic.top() + 20, w, 16),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       dosyaEtiketi(m) + QStringLiteral(" · ") + boyutMetni(*m.dosyaBoyut));
        }
        break;
    }
    // Voice and video are child widgets that the list places over the content rectangle, so only
    // the bubble and the time are drawn here.
    case Icerik::video:
    case Icerik::ses:
    case Icerik::bos:
        break;
    }
    if (!y.zaman.isEmpty()) {
        QFont f = font;
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(saydam(t, 0.6));
        p.drawText(y.zaman, Qt::AlignRight | Qt::AlignBottom, zamanMetni(m));
    }
    p.restore();
}
