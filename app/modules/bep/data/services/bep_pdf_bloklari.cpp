/*
 * Draws the building blocks of the plan's form on a PdfDocument: section bars, text boxes, notes
 * and tables. Blocks drawn here directly follow one pattern: measure the height, reserve it with
 * ensureSpace, read the cursor, draw, then move the cursor by that height. The order matters,
 * because reserving space may change the page and with it m_doc.y(). Tables are first filled with
 * rows and then drawn in one go.
 */
#include "bep_pdf_bloklari.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bep::detail {

QString yaDaTire(const QString &s)
{
    return s.isEmpty() ? u"-"_s : s;
}

QFont BepPdfBloklari::yazi(double punto, bool kalin, double aralik) const
{
    return m_tema.yazi(punto, kalin, aralik);
}

// The bar is one text line plus 14, which is the 7 above and 7 below taken off again for the text
// rectangle. The title is limited to one line, so the height does not depend on its length.
void BepPdfBloklari::bolumBaslik(const QString &metin)
{
    const QFont f = yazi(12, true, 0.5);
    const double h = satir(f) + 14;
    m_doc.ensureSpace(h + 60); // never alone at the foot of a page
    const QRectF kutu(akis().left(), m_doc.y(), akis().width(), h);
    PdfDraw::box(p(), kutu, {renk::lacivert, {}, 0, PdfDraw::Corners::all(2)});
    PdfDraw::text(p(),
                  kutu.adjusted(10, 7, -10, -7),
                  metin,
                  f,
                  renk::beyaz,
                  Qt::AlignLeft | Qt::AlignVCenter,
                  1);
    m_doc.advance(h);
}

// Unlike the section bar, this heading may wrap: its height is measured at the flow width less the
// side padding of 8 + 8. The extra 40 reserved keeps room for the start of what follows.
void BepPdfBloklari::altBaslik(const QString &metin)
{
    const QFont f = yazi(10.5, true);
    const double ic = akis().width() - 16;
    const double h = PdfDraw::textSize(p(), metin, f, ic).height() + 8;
    m_doc.ensureSpace(h + 40);
    const QRectF kutu(akis().left(), m_doc.y(), akis().width(), h);
    PdfDraw::box(p(), kutu, {renk::acik, renk::gri, 0.5, {}});
    PdfDraw::text(p(), kutu.adjusted(8, 4, -8, -4), metin, f, renk::lacivert);
    m_doc.advance(h);
}

void BepPdfBloklari::metinKutusu(const QStringList &paragraflar, const KutuStili &stil)
{
    const QFont f = yazi(9.5);
    const double ic = akis().width() - 16;
    const double satirYuksekligi = satir(f);
    struct Satir
    {
        QString metin;
        double alt; // space under the line
    };
    QList<Satir> satirlar;
    for (const QString &paragraf : paragraflar) {
        // The text is split into lines up front, at the same width it is drawn with, so a page
        // break can fall between two lines of a paragraph.
        const QStringList parcalar = PdfDraw::lines(p(), paragraf, f, ic);
        for (qsizetype i = 0; i < parcalar.size(); ++i)
            satirlar.append({parcalar.at(i),
                             i + 1 == parcalar.size() ? stil.paragrafAraligi : stil.satirAraligi});
    }
    if (stil.paragrafAraligi == 0 && !satirlar.isEmpty())
        satirlar.last().alt = 0;

    qsizetype i = 0;
    bool ilk = true;
    // Each pass draws the part of the box that fits on one page. The body runs at least once, so
    // an empty list still gives a box, of height 16 or enAzYukseklik if that is larger.
    do {
        m_doc.ensureSpace(16 + satirYuksekligi);
        const double ust = m_doc.y();
        double y = ust + 8;
        const double sinir = akis().bottom() - 8;
        // The second condition lets the first line of a page through even if it is too tall for
        // it. Without it such a line would never be consumed and the outer loop would not end.
        while (i < satirlar.size() && (y + satirYuksekligi <= sinir || y == ust + 8)) {
            PdfDraw::text(p(),
                          QRectF(akis().left() + 8, y, ic, satirYuksekligi),
                          satirlar.at(i).metin,
                          f,
                          renk::metin,
                          Qt::AlignLeft | Qt::AlignTop,
                          1);
            y += satirYuksekligi + satirlar.at(i).alt;
            ++i;
        }
        // From the top edge to the last line plus the bottom padding. Two lines of height 12
        // without gaps give 8 + 24 + 8 = 40.
        double yukseklik = y + 8 - ust;
        // The minimum height applies just when the whole text fitted into the first part; a box
        // split over pages is as high as its lines in each part.
        if (ilk && i == satirlar.size())
            yukseklik = std::max(yukseklik, stil.enAzYukseklik);
        // The frame comes after the text because its height is known only now. It has no fill, so
        // it does not cover the lines.
        PdfDraw::box(p(),
                     QRectF(akis().left(), ust, akis().width(), yukseklik),
                     {{}, stil.cizgi, stil.cizgiKalinligi, {}});
        m_doc.setY(ust + yukseklik);
        ilk = false;
        if (i < satirlar.size())
            m_doc.continueOnNewPage();
    } while (i < satirlar.size());
}

// The text wraps at the flow width less the padding, and the box then shrinks to the measured
// width: a text 100 wide with dolgu 6 gives a box 112 wide.
void BepPdfBloklari::yerTutucu(const QString &metin, double punto, double dolgu)
{
    const QFont f = yazi(punto);
    const QSizeF boyut = PdfDraw::textSize(p(), metin, f, akis().width() - 2 * dolgu);
    const double h = boyut.height() + 2 * dolgu;
    m_doc.ensureSpace(h);
    const QRectF kutu(akis().left(), m_doc.y(), boyut.width() + 2 * dolgu, h);
    PdfDraw::box(p(), kutu, {{}, renk::gri, 1, {}});
    PdfDraw::text(p(), kutu.adjusted(dolgu, dolgu, -dolgu, -dolgu), metin, f, renk::soluk);
    m_doc.advance(h);
}

// The label and the note are runs of one paragraph, so they wrap together. The whole height is
// reserved at once, as this box is not split like metinKutusu.
void BepPdfBloklari::altNot(const QString &metin)
{
    const QList<PdfRun> parcalar{{u"Eğitim ortamı düzenlemeleri: "_s, yazi(9.5, true), renk::metin},
                                 {metin, yazi(9.5), renk::metin}};
    const double ic = akis().width() - 16;
    const double h = PdfDraw::paragraphHeight(p(), parcalar, ic) + 16;
    m_doc.ensureSpace(h);
    const QRectF kutu(akis().left(), m_doc.y(), akis().width(), h);
    PdfDraw::box(p(), kutu, {renk::notZemin, renk::notCizgi, 1, {}});
    PdfDraw::paragraph(p(), kutu.adjusted(8, 8, -8, -8), parcalar);
    m_doc.advance(h);
}

PdfTable BepPdfBloklari::tablo(QList<double> oranlar) const
{
    PdfTable t(std::move(oranlar));
    t.setRules(renk::gri, 0.5);
    return t;
}

PdfCell BepPdfBloklari::hucre(const QString &metin,
                              const QFont &f,
                              Qt::Alignment hiza,
                              const QColor &c) const
{
    return PdfCell::text(metin, f, c, hiza);
}

void BepPdfBloklari::baslikSatiri(PdfTable &t,
                                  const QStringList &basliklar,
                                  double punto,
                                  Qt::Alignment hiza)
{
    QList<PdfCell> hucreler;
    for (const QString &b : basliklar)
        hucreler << hucre(b, yazi(punto, true), hiza, renk::lacivert);
    t.addHeaderRow(hucreler, renk::acik);
}

// The header row is added first and takes baslikMin as its least height, the value rows govdeMin.
// An empty value shows as "-", while labels are printed as given. Nothing reaches the page before
// draw().
void BepPdfBloklari::alanTablosu(QList<double> oranlar,
                                 const QList<std::pair<QString, QString>> &satirlar,
                                 double baslikMin,
                                 double govdeMin)
{
    PdfTable t = tablo(std::move(oranlar));
    t.setMinRowHeights(baslikMin, govdeMin);
    baslikSatiri(t, {u"Alan"_s, u"Değer"_s}, 9.5, Qt::AlignLeft | Qt::AlignVCenter);
    for (const auto &[etiket, deger] : satirlar)
        t.addRow({hucre(etiket, yazi(9.5)), hucre(yaDaTire(deger), yazi(9.5))});
    t.draw(m_doc);
}

} // namespace bep::detail
