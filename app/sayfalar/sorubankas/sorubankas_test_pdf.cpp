/*
 * Draws a list of questions as a printable PDF and builds the file names it goes by. The entry
 * point checks the fonts, sets the footer and margins, opens a page and hands the document to a
 * writer, which puts down the header, the questions in list order and, on request, the answer key
 * with any solutions. The writer's steps share the document's vertical position: they draw at the
 * current height and then advance past what they drew, so the order of calls is the order on
 * paper.
 */
#include "sorubankas_test_pdf.h"

#include "core/turkish_text.h"

#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_draw.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_fonts.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr double kMargin = 28;
constexpr double kFooterHeight = 18;
constexpr double kIndent = 14;

using Face = PdfFonts::Face;

// The letter of an option by its zero-based place: 0 gives A, 25 gives Z, and 26 starts again at
// A.
QString harf(qsizetype index)
{
    return QString(QChar(u'A' + char16_t(index % 26)));
}

struct Yazici
{
    // Held by reference, so a writer must not outlive the document it draws on.
    PdfDocument &doc;
    QFont regular10 = PdfFonts::font(Face::interRegular, 10);
    QFont bold11 = PdfFonts::font(Face::interBold, 11);

    QPainter &p() { return doc.painter(); }

    // One text that never breaks across pages; `indent` from the flow's left.
    void
    metin(const QString &text, const QFont &font, double indent, double after, const QString &what)
    {
        const QRectF flow = doc.flowRect();
        const double width = flow.width() - indent;
        const double height = PdfDraw::textSize(p(), text, font, width).height();
        // Text taller than a whole page would not fit even on a fresh one, so it is refused before
        // any of it is drawn. The message opens with `what`, which tells the user which text to
        // shorten.
        if (height > flow.height())
            throw PdfError(what + QStringLiteral(" bir sayfaya sığmıyor; metni kısaltın."));
        // Must come before doc.y() is read below, because a page change moves the drawing
        // position.
        doc.ensureSpace(height);
        PdfDraw::text(
            p(), QRectF(flow.left() + indent, doc.y(), width, height), text, font, Qt::black);
        doc.advance(height + after);
    }

    // Advances by the thickness alone, so callers add the gap they want below the line.
    void cizgi(double thickness)
    {
        const QRectF flow = doc.flowRect();
        p().save();
        p().setPen(QPen(Qt::black, thickness));
        p().drawLine(QPointF(flow.left(), doc.y()), QPointF(flow.right(), doc.y()));
        p().restore();
        doc.advance(thickness);
    }

    void ustBilgi(const QString &baslik, qsizetype adet)
    {
        metin(baslik, PdfFonts::font(Face::interBold, 16), 0, 4, QStringLiteral("Test başlığı"));
        const QRectF flow = doc.flowRect();
        const double h = PdfDraw::lineHeight(p(), regular10);
        const QRectF row(flow.left(), doc.y(), flow.width(), h);
        // The count and the name fields share one row, aligned to opposite edges; the position
        // advances once, after both.
        PdfDraw::text(p(),
                      row,
                      QString::number(adet) + QStringLiteral(" soru"),
                      regular10,
                      Qt::black,
                      Qt::AlignLeft | Qt::AlignTop,
                      1);
        PdfDraw::text(p(),
                      row,
                      QStringLiteral("Ad Soyad: ") + QString(20, u'_') + QStringLiteral("  No: ")
                          + QString(7, u'_'),
                      regular10,
                      Qt::black,
                      Qt::AlignRight | Qt::AlignTop,
                      1);
        doc.advance(h + 8);
        cizgi(1);
        doc.advance(12);
    }

    // `q` counts from 1. The text and each option reserve their room separately, so a page may
    // turn between them.
    void soru(const Soru &s, int q)
    {
        const QString numara = QString::number(q);
        metin(numara + QStringLiteral(". ") + s.soruMetni,
              bold11,
              0,
              4,
              QStringLiteral("Soru ") + numara);
        switch (s.tip) {
        case SoruTip::coktanSecmeli:
            for (qsizetype i = 0; i < s.secenekler.size(); ++i)
                metin(harf(i) + QStringLiteral(") ") + s.secenekler[i],
                      regular10,
                      kIndent,
                      2,
                      QStringLiteral("Soru ") + numara + QStringLiteral(" seçeneği"));
            break;
        case SoruTip::dogruYanlis:
            metin(QStringLiteral("(   ) Doğru     (   ) Yanlış"), regular10, kIndent, 0, {});
            break;
        case SoruTip::acikUclu:
        case SoruTip::boslukDoldurma: {
            // The 40 units are reserved and passed first, so the answer line lies at the bottom of
            // the blank space left for writing.
            doc.ensureSpace(40);
            const QRectF flow = doc.flowRect();
            doc.advance(40);
            p().save();
            p().setPen(QPen(Qt::black, 0.5));
            p().drawLine(QPointF(flow.left() + kIndent, doc.y()), QPointF(flow.right(), doc.y()));
            p().restore();
            break;
        }
        }
        doc.advance(12);
    }

    void anahtar(const QList<Soru> &sorular)
    {
        doc.continueOnNewPage();
        const QFont heading = PdfFonts::font(Face::interRegular, 24);
        metin(QStringLiteral("CEVAP ANAHTARI"), heading, 0, 2.83, {});
        cizgi(1);
        doc.advance(14.17 + 8);

        const QFont bold = bold11;
        const double lineH = PdfDraw::lineHeight(p(), bold);
        // One line plus 4 above and 4 below, the same padding the text rectangle takes off when it
        // is drawn.
        const double boxH = lineH + 8;
        double x = doc.flowRect().left();
        // The tallest box of the current row, which decides how far down the next row starts.
        double rowH = boxH;
        doc.ensureSpace(boxH);
        for (qsizetype i = 0; i < sorular.size(); ++i) {
            // A missing or blank answer still gets its box, so a third question without one reads
            // "3. -".
            const QString cevap = sorular[i].dogruCevap.value_or(QString()).trimmed();
            const QString text = QString::number(i + 1) + QStringLiteral(". ")
                                 + (cevap.isEmpty() ? QStringLiteral("-") : cevap);
            const QRectF flow = doc.flowRect();
            // The box has room to spare for its text; an answer wider than
            // the page wraps inside a taller box. Nothing is cut.
            const double inner = std::ceil(PdfDraw::textWidth(p(), text, bold)) + 2;
            // The 16 is the padding of 8 on either side: a text 20.3 wide gives an inner width of
            // 23 and a box of 39. The height below is measured at w - 16, the width the text is
            // drawn in, so these numbers must change together.
            const double w = std::min(inner + 16, flow.width());
            const double h = std::max(boxH,
                                      PdfDraw::textSize(p(), text, bold, w - 16).height() + 8);
            // Starts a new row when the box would pass the right edge; 0.01 absorbs rounding. In a
            // flow 500 wide, a box of 39 leaves x at 51, so one of 460 would end at 511 and wraps.
            // The second test keeps a full-width box that already begins a row from leaving an
            // empty row above it.
            if (x + w > flow.right() + 0.01 && x > flow.left()) {
                x = flow.left();
                doc.advance(rowH + 6);
                rowH = boxH;
                if (doc.ensureSpace(h))
                    x = doc.flowRect().left();
            }
            rowH = std::max(rowH, h);
            const QRectF box(x, doc.y(), w, h);
            PdfDraw::box(p(), box, {QColor(), Qt::black, 0.5, {}});
            PdfDraw::text(p(),
                          box.adjusted(8, 4, -8, -4),
                          text,
                          bold,
                          Qt::black,
                          Qt::AlignLeft | Qt::AlignVCenter,
                          0);
            x += w + 12;
        }
        // The loop advances only when a row wraps, so the last row is passed here.
        doc.advance(rowH);

        // Without a single non-blank solution the key ends after the boxes, with no empty heading.
        bool cozumVar = false;
        for (const Soru &s : sorular)
            cozumVar = cozumVar || !s.cozumMetni.value_or(QString()).trimmed().isEmpty();
        if (!cozumVar)
            return;
        doc.advance(16 + 8.5);
        metin(QStringLiteral("Çözümler"), PdfFonts::font(Face::interRegular, 18), 0, 0, {});
        cizgi(0.2);
        doc.advance(14.17);
        for (qsizetype i = 0; i < sorular.size(); ++i) {
            const QString cozum = sorular[i].cozumMetni.value_or(QString()).trimmed();
            if (cozum.isEmpty())
                continue;
            // The number is the question's place in the test, not a count of solutions: if only
            // the first and third have one, the headings read 1 and 3.
            const QString numara = QString::number(i + 1);
            metin(numara + QStringLiteral(". Soru"), bold, 0, 0, {});
            metin(cozum,
                  regular10,
                  0,
                  8,
                  QStringLiteral("Soru ") + numara + QStringLiteral(" çözümü"));
        }
    }
};
} // namespace

namespace SoruTestPdf {

QByteArray olustur(const QString &baslik, const QList<Soru> &sorular, bool cevapli)
{
    // Comes before the writer is built, since its font members are created along with it.
    PdfFonts::require({Face::interRegular, Face::interBold});
    PdfDocumentInfo info;
    info.title = baslik;
    return PdfDocument::render(
        info,
        [&](PdfDocument &doc) {
            doc.setFooter(kFooterHeight, [](PdfDocument &d, const QRectF &area) {
                PdfDraw::text(d.painter(),
                              area.adjusted(0, 8, 0, 0),
                              QStringLiteral("Sayfa %1/%2").arg(d.pageNumber()).arg(d.pageCount()),
                              PdfFonts::font(Face::interRegular, 8),
                              QColor(0x9E, 0x9E, 0x9E),
                              Qt::AlignHCenter | Qt::AlignTop,
                              1);
            });
            PdfDocument::PageSetup setup;
            setup.margins = QMarginsF(kMargin, kMargin, kMargin, kMargin);
            doc.addPage(setup);
            Yazici yazici{doc};
            yazici.ustBilgi(baslik, sorular.size());
            for (qsizetype i = 0; i < sorular.size(); ++i)
                yazici.soru(sorular[i], int(i + 1));
            if (cevapli)
                yazici.anahtar(sorular);
        },
        true);
}

// Trimmed after the cut to 80 characters, because the cut can leave a space at the end.
QString guvenliAd(const QString &baslik)
{
    return TurkishText::safeFileName(baslik, QStringLiteral("Test")).left(80).trimmed();
}

// The ending is added after the cut, so a long title cannot push it off.
QString paylasimAdi(const QString &baslik, bool cevapli)
{
    return guvenliAd(baslik)
           + (cevapli ? QStringLiteral("_cevapli.pdf") : QStringLiteral("_soru.pdf"));
}

// The milliseconds keep apart the names of files saved from the same title at different moments.
QString kayitAdi(const QString &baslik, bool cevapli, qint64 msSinceEpoch)
{
    return guvenliAd(baslik) + (cevapli ? QStringLiteral("_cevapli_") : QStringLiteral("_soru_"))
           + QString::number(msSinceEpoch) + QStringLiteral(".pdf");
}

} // namespace SoruTestPdf
