/*
 * Draws a weekly programme as a PDF and returns its bytes. olustur makes the fonts ready, derives
 * the document number and subject totals, and gives PdfDocument::render a callback that runs
 * baslik, seritler, gunler, dagilim and imzalar in page order. These sections start at doc.y(),
 * draw at absolute coordinates and then move the cursor on, so a section that forgot to advance
 * would be drawn over by the next. A missing logo or photo is replaced by letters, while a
 * PdfError from the fonts or the rendering is logged and passed on.
 */
#include "ders_programi_pdf.h"

#include "core/logging/dev_log.h"
#include "core/paths.h"
#include "ders_programi_durumu.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_draw.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_fonts.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
using Face = PdfFonts::Face;

const QColor kNavy(0x1E, 0x3A, 0x8A);
const QColor kCyan(0x06, 0xB6, 0xD4);
const QColor kPurple(0x7C, 0x3A, 0xED);
const QColor kGreen(0x10, 0xB9, 0x81);
const QColor kLight(0xF8, 0xFA, 0xFC);
const QColor kHairline(0xCB, 0xD5, 0xE1);
const QColor kText(0x21, 0x21, 0x21);
const QColor kLabel(0x75, 0x75, 0x75);
const QColor kDistLabel(0x61, 0x61, 0x61);
const QColor kMuted(0x9E, 0x9E, 0x9E);

QFont face(Face f, double points, double spacing = 0)
{
    QFont font = PdfFonts::font(f, points);
    // Inter's contextual forms (the raised colon of "08:00") have no text
    // behind them: a reader would copy "08500".
    font.setStyleStrategy(QFont::PreferNoShaping);
    // The spacing is part of the font, so a text has to be measured with the very font it is drawn
    // in, or its box comes out too narrow.
    if (spacing > 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The low 32 bits of the number are read as ARGB. `opacity` multiplies the alpha already there and
// does not replace it.
QColor renk(qint64 argb, double opacity = 1)
{
    QColor c = QColor::fromRgba(QRgb(quint32(argb)));
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

void textLine(QPainter &p,
              const QRectF &rect,
              const QString &text,
              const QFont &font,
              const QColor &color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    PdfDraw::text(p, rect, text, font, color, align, 1);
}

// The colour at `opacity` over white, opaque.
QColor blend(qint64 argb, double opacity)
{
    // Each channel moves from white toward the colour: at 0.18 a channel of 0 becomes 0.82 and a
    // channel of 1 stays 1. The alpha of the input plays no part.
    const QColor c = renk(argb);
    return QColor::fromRgbF(1 - (1 - c.redF()) * opacity,
                            1 - (1 - c.greenF()) * opacity,
                            1 - (1 - c.blueF()) * opacity);
}

double lineH(QPainter &p, const QFont &font)
{
    return PdfDraw::lineHeight(p, font);
}

double width(QPainter &p, const QString &text, const QFont &font)
{
    return PdfDraw::textWidth(p, text, font);
}

// Draws a ringed circle with a picture cropped to fill it, or a short text when there is no
// picture. It serves both the logo and the student's photo.
void disc(QPainter &p,
          const QRectF &rect,
          const QColor &fill,
          const QImage &image,
          double imageSide,
          const QString &fallback,
          const QFont &font)
{
    // Saved because the clip set below would otherwise cut off whatever is drawn afterwards.
    p.save();
    p.setPen(QPen(kNavy, 1.2));
    p.setBrush(fill);
    // The inset of 0.6 is half the pen width, so the ring stays inside `rect`.
    p.drawEllipse(rect.adjusted(0.6, 0.6, -0.6, -0.6));
    if (!image.isNull()) {
        // A side of 41 in a circle of 44 leaves 1.5 all round, which keeps the ring visible.
        const double inset = (rect.width() - imageSide) / 2;
        const QRectF target = rect.adjusted(inset, inset, -inset, -inset);
        QPainterPath clip;
        clip.addEllipse(target);
        p.setClipPath(clip);
        // Finds the centred part of the image that fills the target without distortion. For a
        // 200×100 image in a 40×40 target, the scaled size is 80×40, so the source is 100×100 and
        // starts at x = 50, y = 0.
        const QSizeF scaled
            = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF source((image.width() - target.width() * image.width() / scaled.width()) / 2,
                            (image.height() - target.height() * image.height() / scaled.height())
                                / 2,
                            target.width() * image.width() / scaled.width(),
                            target.height() * image.height() / scaled.height());
        p.drawImage(target, image, source);
    } else {
        textLine(p, rect, fallback, font, kNavy, Qt::AlignCenter);
    }
    p.restore();
}

struct Ortam
{
    // A reference, not a copy, so the programme must outlive this struct. olustur keeps both alive
    // until render has returned.
    const DersProgrami &program;
    QString belgeNo;
    QString tarih;
    QImage foto;
    QImage logo;
};

// The header is laid out from its edges inward: logo on the left, photo on the right, the document
// box beside the photo, and the titles in what remains. The box width has to be known before the
// titles can be placed.
void baslik(PdfDocument &doc, const Ortam &o)
{
    QPainter &p = doc.painter();
    const QRectF area = doc.flowRect();
    const double top = doc.y();
    const double height = 44;
    disc(p,
         QRectF(area.left(), top + 2, 40, 40),
         Qt::white,
         o.logo,
         37,
         QStringLiteral("N+"),
         face(Face::interBold, 15));

    // Document box on the right, before the avatar.
    const QFont small = face(Face::interSemiBold, 5.5, 0.6);
    const QFont value = face(Face::interBold, 8);
    // As wide as the longer of the number and its caption, plus 6 on each side. The date is not
    // measured because its ten characters are shorter than a number such as NV-20260305-0042-1234.
    const double boxW
        = std::max(width(p, o.belgeNo, value), width(p, QStringLiteral("BELGE NO"), small)) + 12;
    const double avatarLeft = area.right() - 44;
    const QRectF box(avatarLeft - 10 - boxW, top + 2, boxW, 40);
    PdfDraw::box(p, box, {{}, kNavy, 0.6, PdfDraw::Corners::all(4)});
    // `y` runs down the box, caption then value, with 1 between the two pairs. The box height is
    // fixed at 40, so larger fonts or a third pair would need a higher box.
    double y = box.top() + 3;
    const double sh = lineH(p, small);
    const double vh = lineH(p, value);
    for (const auto &[label, text] : {std::pair{QStringLiteral("BELGE NO"), o.belgeNo},
                                      std::pair{QStringLiteral("TARİH"), o.tarih}}) {
        textLine(p, QRectF(box.left() + 6, y, boxW - 12, sh), label, small, kLabel);
        y += sh;
        textLine(p, QRectF(box.left() + 6, y, boxW - 12, vh), text, value, kNavy);
        y += vh + 1;
    }

    // Trimmed so that a leading blank does not become the initial; an empty name shows "?".
    const QString ad = o.program.ogrenciAd.trimmed();
    disc(p,
         QRectF(avatarLeft, top, 44, 44),
         kLight,
         o.foto,
         41,
         ad.isEmpty() ? QStringLiteral("?") : ad.left(1).toUpper(),
         face(Face::interBold, 16));

    // Title block in the free width.
    const double left = area.left() + 50;
    // The titles begin 50 from the left, past the logo of 40, and end 10 before the document box.
    const QRectF titles(left, top, box.left() - 10 - left, height);
    const QFont f1 = face(Face::interBold, 8, 0.6);
    const QFont f2 = face(Face::interBold, 14, 1.0);
    const QFont f3 = face(Face::interSemiBold, 7);
    const double h1 = lineH(p, f1), h2 = lineH(p, f2), h3 = lineH(p, f3);
    // Half of the height the three lines leave over goes above them, which centres the group on
    // the logo.
    double ty = top + (height - h1 - h2 - h3) / 2;
    textLine(p,
             QRectF(titles.left(), ty, titles.width(), h1),
             QStringLiteral("NUVELA DANIŞMANLIK SİSTEMİ"),
             f1,
             kNavy);
    ty += h1;
    textLine(p,
             QRectF(titles.left(), ty, titles.width(), h2),
             QStringLiteral("HAFTALIK ÇALIŞMA PROGRAMI"),
             f2,
             kText);
    ty += h2;
    textLine(p,
             QRectF(titles.left(), ty, titles.width(), h3),
             QStringLiteral("Resmi Çalışma Programı Belgesi"),
             f3,
             kLabel);
    // The cursor is set from `top` because everything above was drawn at absolute positions. With
    // 44 of height, 6 to the rule and 8 after it, the next section starts 58 below the header's
    // top.
    doc.setY(top + height + 6);
    p.setPen(QPen(kHairline, 0.5));
    p.drawLine(QPointF(area.left(), doc.y()), QPointF(area.right(), doc.y()));
    doc.advance(8);
}

// Four equal strips with student, level, counsellor and totals. The block count and the target sum
// run over the same full block list, whatever the day of a block.
void seritler(PdfDocument &doc, const DersProgrami &program)
{
    QPainter &p = doc.painter();
    const QRectF area = doc.flowRect();
    int hedef = 0;
    for (const DersBlok &b : program.bloklar)
        hedef += b.hedefSoru;
    const auto orDash = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("-") : s;
    };
    const QList<std::tuple<QString, QString, QColor>> strips{
        {QStringLiteral("Öğrenci"), orDash(program.ogrenciAd), kNavy},
        {QStringLiteral("Düzey"), orDash(program.ogrenciDuzey), kPurple},
        {QStringLiteral("Danışman"), orDash(program.danismanAd), kCyan},
        {QStringLiteral("Blok / Hedef"),
         QStringLiteral("%1 blok · %2 soru").arg(program.bloklar.size()).arg(hedef),
         kGreen},
    };
    const QFont label = face(Face::interSemiBold, 6, 0.5);
    const QFont value = face(Face::interBold, 9);
    const double lh = lineH(p, label), vh = lineH(p, value);
    const double h = lh + vh + 10;
    // Four strips share the width with three gaps of 5: a width of 555 gives strips of 135.
    const double w = (area.width() - 3 * 5) / 4;
    double x = area.left();
    for (const auto &[name, text, accent] : strips) {
        const QRectF rect(x, doc.y(), w, h);
        PdfDraw::box(p, rect, {kLight, {}, 0, PdfDraw::Corners::all(3)});
        // Painted after the box, so the accent covers its left edge; the text begins at 8 to stay
        // clear of it.
        p.fillRect(QRectF(rect.left(), rect.top(), 3, rect.height()), accent);
        textLine(
            p, QRectF(rect.left() + 8, rect.top() + 5, w - 12, lh), name.toUpper(), label, kLabel);
        textLine(p, QRectF(rect.left() + 8, rect.top() + 5 + lh, w - 12, vh), text, value, kText);
        x += w + 5;
    }
    doc.advance(h);
}

// The height of one lesson row: 5 above, the subject line, 3 between, the topic line, 5 below. It
// has to agree with the fonts and offsets in dersSatir, since gunBolumu reserves space with it
// before a row is drawn.
double satirYuksekligi(QPainter &p)
{
    return 5 + lineH(p, face(Face::interBold, 11)) + 3 + lineH(p, face(Face::interSemiBold, 9)) + 5;
}

// The slot chip takes the left of the first line and the target pill the right; the subject gets
// the width between them. The topic has the second line to itself. The caller must have reserved
// the row's height.
void dersSatir(PdfDocument &doc, const DersBlok &b)
{
    QPainter &p = doc.painter();
    const QRectF area = doc.flowRect();
    const double h = satirYuksekligi(p);
    const QRectF rect(area.left(), doc.y(), area.width(), h);
    // The tint blended over the white page: viewers differ in how they
    // draw translucent gradients.
    QLinearGradient tint(rect.topLeft(), rect.topRight());
    tint.setColorAt(0, blend(b.renk, 0.18));
    tint.setColorAt(1, blend(b.renk, 0.04));
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawPath(PdfDraw::roundedRect(rect, PdfDraw::Corners::all(4)));

    const QColor c = renk(b.renk);
    const QFont chipFont = face(Face::interBold, 7.5);
    const QFont dersFont = face(Face::interBold, 11);
    const QFont hedefFont = face(Face::interBold, 7);
    const double firstH = lineH(p, dersFont);
    const double top = rect.top() + 5;
    double x = rect.left() + 6;
    const double chipW = width(p, b.saat, chipFont) + 10;
    const double chipH = lineH(p, chipFont) + 3;
    // Chip and pill are lower or higher than the subject line depending on the fonts, so both are
    // centred on that line's height.
    const QRectF chip(x, top + (firstH - chipH) / 2, chipW, chipH);
    PdfDraw::box(p, chip, {c, {}, 0, PdfDraw::Corners::all(3)});
    textLine(p, chip, b.saat, chipFont, Qt::white, Qt::AlignCenter);
    x += chipW + 6;
    // `right` marks where the subject must end. The pill moves it left; without a target the
    // subject runs on to the row's padding.
    double right = rect.right() - 6;
    if (b.hedefSoru > 0) {
        const QString text = QStringLiteral("Hedef %1 soru").arg(b.hedefSoru);
        const double w = width(p, text, hedefFont) + 12;
        const double hh = lineH(p, hedefFont) + 3;
        const QRectF pill(right - w, top + (firstH - hh) / 2, w, hh);
        PdfDraw::box(p, pill, {Qt::white, c, 0.6, PdfDraw::Corners::all(10)});
        textLine(p, pill, text, hedefFont, c, Qt::AlignCenter);
        right = pill.left() - 6;
    }
    // Drawn after the pill is placed, because its width depends on the final `right`.
    textLine(p, QRectF(x, top, right - x, firstH), b.ders, dersFont, c);
    const QFont konuFont = face(Face::interSemiBold, 9);
    textLine(p,
             QRectF(rect.left() + 6, top + firstH + 3, rect.width() - 12, lineH(p, konuFont)),
             b.konu,
             konuFont,
             kText);
    doc.advance(h);
}

// Draws a day's title bar and then its rows, which must come already sorted. When a day runs over
// to another page its rows go on there without a second bar.
void gunBolumu(PdfDocument &doc, int gun, const QList<DersBlok> &bloklar)
{
    QPainter &p = doc.painter();
    const double barH = 24;
    // Bar, gap and one row are reserved together, so a title is not left alone at the foot of a
    // page.
    doc.ensureSpace(barH + 4 + satirYuksekligi(p));
    // Read after ensureSpace, which may have moved the cursor to a new page; an earlier position
    // would be stale.
    const QRectF area = doc.flowRect();
    const QRectF bar(area.left(), doc.y(), area.width(), barH);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kCyan);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(PdfDraw::roundedRect(bar, PdfDraw::Corners::all(4)));
    const QRectF square(bar.left() + 6, bar.top() + 3, 18, 18);
    p.setBrush(Qt::white);
    p.drawRoundedRect(square, 3, 3);
    textLine(p, square, QString::number(gun), face(Face::interBold, 9), kNavy, Qt::AlignCenter);
    const QString count = QStringLiteral("%1 ders").arg(bloklar.size());
    const QFont countFont = face(Face::interSemiBold, 9);
    // The count is measured first because the day name may use only what it leaves. The name
    // starts at 32 and the count ends 8 before the edge, so subtracting 60 keeps 20 free between
    // them.
    const double cw = width(p, count, countFont);
    textLine(p, QRectF(bar.right() - 8 - cw, bar.top(), cw, barH), count, countFont, Qt::white);
    textLine(p,
             QRectF(square.right() + 8, bar.top(), bar.width() - cw - 60, barH),
             DersProgramiDurumu::gunAdi(gun).toUpper(),
             face(Face::interBold, 11, 1.1),
             Qt::white);
    doc.advance(barH + 4);
    for (int i = 0; i < bloklar.size(); ++i) {
        // The gap goes between rows, not before the first, whose space was reserved together with
        // the bar.
        if (i > 0)
            doc.advance(3);
        doc.ensureSpace(satirYuksekligi(p));
        dersSatir(doc, bloklar[i]);
    }
}

// Goes through the days in order and skips empty ones, so a free day leaves neither a bar nor a
// gap.
void gunler(PdfDocument &doc, const DersProgrami &program)
{
    bool any = false;
    for (int gun = 1; gun <= 7; ++gun) {
        QList<DersBlok> day;
        for (const DersBlok &b : program.bloklar) {
            if (b.gun == gun)
                day.append(b);
        }
        if (day.isEmpty())
            continue;
        // The slot texts begin with a zero-padded hour, so comparing them as text gives the order
        // of the day.
        std::stable_sort(day.begin(), day.end(), [](const DersBlok &a, const DersBlok &b) {
            return a.saat < b.saat;
        });
        gunBolumu(doc, gun, day);
        doc.advance(8);
        any = true;
    }
    // Tests what was drawn, not whether the list is empty: a programme whose blocks all lie
    // outside days 1..7 gets this message too.
    if (!any) {
        QPainter &p = doc.painter();
        const QFont font = face(Face::interSemiBold, 11);
        const double h = 22 + lineH(p, font) + 22;
        doc.ensureSpace(h);
        const QRectF area = doc.flowRect();
        textLine(p,
                 QRectF(area.left(), doc.y() + 22, area.width(), lineH(p, font)),
                 QStringLiteral("Bu programda ders bloğu yok"),
                 font,
                 kMuted,
                 Qt::AlignCenter);
        doc.advance(h);
    }
}

// Works in two passes. The first places the chips in rows counted from y = 0, which gives the
// height of the box; only then can the space be reserved, the box painted and the chips drawn on
// top of it.
void dagilim(PdfDocument &doc, const QList<DersProgramiPdf::DersOzet> &ozet)
{
    if (ozet.isEmpty())
        return;
    QPainter &p = doc.painter();
    // The side edges are taken before ensureSpace, so the chip rows rely on all pages having the
    // same side margins. The vertical position is read later from doc.y().
    const QRectF area = doc.flowRect();
    const QFont label = face(Face::interBold, 7, 0.5);
    const QFont name = face(Face::interSemiBold, 7);
    const QFont count = face(Face::interBold, 7);
    const QFont pillFont = face(Face::interBold, 5.5);
    const double chipH = lineH(p, name) + 6;
    const double labelW = width(p, QStringLiteral("DERS DAĞILIMI"), label) + 10;
    const double left = area.left() + 8 + labelW;
    const double right = area.right() - 8;

    struct Chip
    {
        QRectF rect;
        // Points into the caller's list, which stays unchanged while the chips exist.
        const DersProgramiPdf::DersOzet *ozet;
    };
    QList<Chip> chips;
    double x = left, y = 0;
    for (const auto &o : ozet) {
        // Padding 6, dot 5, gap 4, name, 6, count, 6. The drawing pass below spends the same sum,
        // with 2 of spare width for each text, so a change in one place needs the same change in
        // the other.
        double w = 6 + 5 + 4 + width(p, o.ders, name) + 6
                   + width(p, QStringLiteral("×%1").arg(o.adet), count) + 6;
        if (o.hedef > 0)
            w += 4 + width(p, QString::number(o.hedef), pillFont) + 8;
        // A very long subject name is held to one full row instead of running out of the box.
        w = std::min(w, right - left);
        // The first test keeps a chip that fills a whole row from wrapping again and leaving an
        // empty row. With 400 available, a chip of 80 at offset 350 would end at 430 and so starts
        // the next row.
        if (x > left && x + w > right) {
            x = left;
            y += chipH + 4;
        }
        chips.append({QRectF(x, y, w, chipH), &o});
        x += w + 4;
    }
    // The last row's offset, one chip height, and 6 above and below. With chips 15 high in two
    // rows, y is 19 and the box 46.
    const double boxH = y + chipH + 12;
    doc.ensureSpace(boxH);
    const QRectF box(area.left(), doc.y(), area.width(), boxH);
    PdfDraw::box(p, box, {kLight, {}, 0, PdfDraw::Corners::all(4)});
    textLine(p,
             QRectF(box.left() + 8, box.top() + 6, labelW, chipH),
             QStringLiteral("DERS DAĞILIMI"),
             label,
             kDistLabel);
    for (const Chip &chip : chips) {
        // The x positions are already those of the page; only the rows need shifting down to where
        // the box landed.
        const QRectF r = chip.rect.translated(0, box.top() + 6);
        const QColor c = renk(chip.ozet->renk);
        PdfDraw::box(p, r, {blend(chip.ozet->renk, 0.12), c, 0.5, PdfDraw::Corners::all(14)});
        double cx = r.left() + 6;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(cx, r.center().y() - 2.5, 5, 5));
        cx += 9;
        const double nw = width(p, chip.ozet->ders, name) + 2;
        textLine(p, QRectF(cx, r.top(), nw, r.height()), chip.ozet->ders, name, kText);
        cx += nw + 4;
        const QString times = QStringLiteral("×%1").arg(chip.ozet->adet);
        const double tw = width(p, times, count) + 2;
        textLine(p, QRectF(cx, r.top(), tw, r.height()), times, count, c);
        cx += tw + 4;
        if (chip.ozet->hedef > 0) {
            const QString total = QString::number(chip.ozet->hedef);
            const double pw = width(p, total, pillFont) + 8;
            // Fixed at 9 high and centred on the chip, hence the 4.5.
            const QRectF pill(cx, r.center().y() - 4.5, pw, 9);
            PdfDraw::box(p, pill, {c, {}, 0, PdfDraw::Corners::all(6)});
            textLine(p, pill, total, pillFont, Qt::white, Qt::AlignCenter);
        }
    }
    doc.advance(boxH);
}

// Three boxes of equal width for counsellor, student and guardian. Their height is reserved as one
// piece, so the row of signatures is not split between pages.
void imzalar(PdfDocument &doc, const DersProgrami &program)
{
    QPainter &p = doc.painter();
    const QFont label = face(Face::interSemiBold, 6, 0.6);
    const QFont name = face(Face::interBold, 9);
    const QFont imza = face(Face::interRegular, 6.5);
    const double lh = lineH(p, label), nh = lineH(p, name);
    const double h = lh + nh + 14;
    doc.ensureSpace(h);
    const QRectF area = doc.flowRect();
    // Three boxes with two gaps of 6.
    const double w = (area.width() - 2 * 6) / 3;
    const QList<std::pair<QString, QString>> fields{
        {QStringLiteral("Hazırlayan Danışman"), program.danismanAd},
        {QStringLiteral("Öğrenci"), program.ogrenciAd},
        {QStringLiteral("Veli / Yetkili"), QString()},
    };
    double x = area.left();
    for (const auto &[title, person] : fields) {
        const QRectF rect(x, doc.y(), w, h);
        PdfDraw::box(p, rect, {{}, kHairline, 0.5, PdfDraw::Corners::all(4)});
        const double imzaW = width(p, QStringLiteral("İmza"), imza);
        const double signRight = rect.right() - 8;
        const double lineLeft = signRight - imzaW - 4 - 60;
        // The name starts 8 inside the box, so taking off 14 ends it 6 before the signature line.
        const double textW = lineLeft - rect.left() - 14;
        // The caption sits above the signature line and takes the box's width.
        textLine(p,
                 QRectF(rect.left() + 8, rect.top() + 7, rect.width() - 16, lh),
                 title.toUpper(),
                 label,
                 kLabel);
        textLine(p,
                 QRectF(rect.left() + 8, rect.top() + 7 + lh, textW, nh),
                 person.isEmpty() ? QStringLiteral("-") : person,
                 name,
                 kText);
        const double lineY = rect.bottom() - 10;
        p.setPen(QPen(kMuted, 0.6));
        p.drawLine(QPointF(lineLeft, lineY), QPointF(lineLeft + 60, lineY));
        textLine(
            p, QRectF(lineLeft + 64, lineY - 8, imzaW, 10), QStringLiteral("İmza"), imza, kMuted);
        x += w + 6;
    }
    doc.advance(h);
}

// Returns a null image when the logo cannot be read; disc then draws "N+" in its place, so the
// document is still made.
QImage logo()
{
    try {
        QImage image(Paths::asset(QStringLiteral("assets/images/logo.png")));
        // Thrown just to reach the handler below, which logs the failure and does not let it out
        // of this function.
        if (image.isNull())
            throw PdfError(QStringLiteral("logo.png okunamadı"));
        DersProgramiPdf::log(QStringLiteral("  ✓ Uygulama logosu yüklendi"));
        return image;
    } catch (const PdfError &e) {
        DersProgramiPdf::log(QStringLiteral("  ⚠️ Uygulama logosu yüklenemedi (ignored): ")
                                 + e.message(),
                             e.message());
    }
    return {};
}

// Writes figures to the log and has no effect on the page. It counts how many day and slot cells
// the programme would fill in a grid of the standard slots.
void yerlesimLogu(const DersProgrami &program)
{
    const QStringList &all = DersProgramiDurumu::saatDilimleri();
    QStringList kept;
    for (const QString &slot : all) {
        if (std::any_of(program.bloklar.begin(), program.bloklar.end(), [&](const DersBlok &b) {
                return b.saat == slot;
            }))
            kept.append(slot);
    }
    // Without a block in a standard slot, the whole list is reported instead of a grid of height
    // 0.
    if (kept.isEmpty())
        kept = all;
    // A set, so two blocks in the same cell count once: five blocks with one such pair log "4 /
    // 5". Blocks with another slot text or a day outside 1..7 are not counted either.
    QSet<QPair<int, QString>> filled;
    for (const DersBlok &b : program.bloklar) {
        if (kept.contains(b.saat) && b.gun >= 1 && b.gun <= 7)
            filled.insert({b.gun, b.saat});
    }
    DersProgramiPdf::log(
        QStringLiteral("  ↳ doc.addPage çağrılıyor (matris=%1sat × 7gün)...").arg(kept.size()));
    DersProgramiPdf::log(QStringLiteral("  ↳ Matrise yerleşen blok sayısı: %1 / %2")
                             .arg(filled.size())
                             .arg(program.bloklar.size()));
}
} // namespace

namespace DersProgramiPdf {

QString tarihStr(const QDateTime &zaman)
{
    return zaman.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
}

// Derived entirely from the programme, so the same student id and time stamp give the same number
// again. The date part is local time.
QString belgeNo(const DersProgrami &program)
{
    const QDateTime t = program.guncelleme.toLocalTime();
    // The sign is dropped, short ids are padded and long ones cut to their first four digits: 42
    // gives "0042", -123456 gives "1234". Different students can therefore share this part.
    const QString id = QString::number(qAbs(program.ogrenciId)).rightJustified(4, u'0').left(4);
    const QString ms = QString::number(program.guncelleme.toMSecsSinceEpoch());
    return QStringLiteral("NV-") + t.toString(QStringLiteral("yyyyMMdd")) + u'-' + id + u'-'
           + ms.right(4);
}

// Groups by subject name, the most frequent first. A subject takes the colour of its first block,
// and subjects with equal counts stay in order of first appearance, because the sort is stable.
QList<DersOzet> ozetler(const QList<DersBlok> &bloklar)
{
    QList<DersOzet> out;
    for (const DersBlok &b : bloklar) {
        auto it = std::find_if(
            out.begin(), out.end(), [&](const DersOzet &o) { return o.ders == b.ders; });
        if (it == out.end()) {
            out.append({b.ders, b.renk, 1, b.hedefSoru});
        } else {
            ++it->adet;
            it->hedef += b.hedefSoru;
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const DersOzet &a, const DersOzet &b) {
        return a.adet > b.adet;
    });
    return out;
}

// Makes a name fit for a file name: letters, digits, "-", "_" and the Turkish letters stay, and a
// run of anything else becomes one underscore. "Ayşe  Nur/K" gives "Ayşe_Nur_K", and an empty name
// stays empty.
QString guvenliAd(const QString &ad)
{
    static const QString turkish = QStringLiteral("çÇğĞıİöÖşŞüÜ");
    QString out;
    out.reserve(ad.size());
    for (const QChar ch : ad) {
        const bool keep = (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')
                          || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-'
                          || turkish.contains(ch);
        if (!keep && out.endsWith(u'_'))
            continue;
        // An underscore from the name itself also joins a preceding one, so "a _b" gives "a_b".
        if (keep && ch == u'_' && out.endsWith(u'_'))
            continue;
        out.append(keep ? ch : QChar(u'_'));
    }
    return out;
}

// The time stamp in milliseconds keeps the files of successive versions of one student's programme
// apart.
QString dosyaAdi(const DersProgrami &program)
{
    return QStringLiteral("ders_programi_") + guvenliAd(program.ogrenciAd) + u'_'
           + QString::number(program.guncelleme.toMSecsSinceEpoch()) + QStringLiteral(".pdf");
}

void log(const QString &mesaj, const QString &hata)
{
    DevLog::write(QStringLiteral("PDF_DERS_PRG"),
                  hata.isEmpty() ? mesaj : mesaj + QStringLiteral(" | hata=") + hata);
}

// Nothing is fetched here: the photo has to be passed in ready, and a null one leads to the
// student's initial. Number, date and file name all follow program.guncelleme, so set it before
// calling.
QByteArray olustur(const DersProgrami &program, const QImage &foto)
{
    QElapsedTimer timer;
    timer.start();
    log(QStringLiteral("🟧 _pdfBytes başladı | öğrenci=%1 | blok=%2")
            .arg(program.ogrenciAd)
            .arg(program.bloklar.size()));
    try {
        const PdfDocumentInfo info{QStringLiteral("Haftalık Çalışma Programı — ")
                                       + program.ogrenciAd,
                                   program.danismanAd,
                                   QStringLiteral("Resmi Çalışma Programı Belgesi"),
                                   QStringLiteral("Nuvela")};
        log(QStringLiteral("  ↳ Inter fontları indiriliyor..."));
        // Has to come before any measuring or drawing, since the layout depends on the widths and
        // heights of these faces.
        PdfFonts::require({Face::interRegular, Face::interBold, Face::interSemiBold});
        log(QStringLiteral("  ✓ Fontlar hazır"));
        if (!program.ogrenciFotoUrl.isEmpty()) {
            log(QStringLiteral("  ↳ Avatar indiriliyor: ") + program.ogrenciFotoUrl);
            if (foto.isNull())
                log(QStringLiteral(
                    "  ⚠️ Avatar yüklenemedi (ignored): görsel hazır değil"));
            else
                log(QStringLiteral("  ✓ Avatar yüklendi"));
        }
        // Built once, so the header and the footer of each page show the same number and date.
        const Ortam ortam{program, belgeNo(program), tarihStr(program.guncelleme), foto, logo()};
        yerlesimLogu(program);
        const QList<DersOzet> ozet = ozetler(program.bloklar);

        const QByteArray bytes = PdfDocument::render(
            info,
            [&](PdfDocument &doc) {
                // Set before addPage so that the first page already has it. The lambda refers to
                // `ortam`, which lives until render has returned.
                doc.setFooter(22, [&](PdfDocument &d, const QRectF &area) {
                    QPainter &p = d.painter();
                    const double ruleY = area.top() + 8;
                    p.setPen(QPen(kNavy, 0.5));
                    p.drawLine(QPointF(area.left(), ruleY), QPointF(area.right(), ruleY));
                    // The last arg calls apply just to the page text, since a member call binds
                    // tighter than +. A "%1" in the other parts would stay as it is.
                    const QString text
                        = QStringLiteral(
                              "Bu belge Nuvela tarafından dijital olarak hazırlanmıştır. · ")
                          + ortam.belgeNo + QStringLiteral(" · ") + ortam.tarih
                          + QStringLiteral(" · Sayfa %1/%2").arg(d.pageNumber()).arg(d.pageCount());
                    textLine(
                        p,
                        QRectF(area.left(), ruleY + 4, area.width(), area.bottom() - ruleY - 4),
                        text,
                        face(Face::interSemiBold, 6.5, 0.3),
                        kNavy,
                        Qt::AlignHCenter | Qt::AlignTop);
                });
                PdfDocument::PageSetup setup;
                // Left, top, right, bottom.
                setup.margins = QMarginsF(20, 18, 20, 22);
                doc.addPage(setup);
                baslik(doc, ortam);
                seritler(doc, program);
                // seritler ends flush with its strips, so the gap before the days is added here,
                // whereas gunler leaves its own gap after each day.
                doc.advance(10);
                gunler(doc, program);
                dagilim(doc, ozet);
                doc.advance(10);
                imzalar(doc, program);
            },
            true);
        log(QStringLiteral("  ✅ PDF üretildi | byte=%1 | süre=%2ms")
                .arg(bytes.size())
                .arg(timer.elapsed()));
        // An empty result is logged but not raised, so the caller has to test for it.
        if (bytes.isEmpty())
            log(QStringLiteral("  ⚠️ UYARI: PDF byte boyutu 0"));
        return bytes;
    } catch (const PdfError &e) {
        // Logged here and rethrown unchanged for the caller to report. Exceptions of other types
        // pass through without this log line.
        log(QStringLiteral("❌ _pdfBytes HATA: ") + e.message(), e.message());
        throw;
    }
}

} // namespace DersProgramiPdf
