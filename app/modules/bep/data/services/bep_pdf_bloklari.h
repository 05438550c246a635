#pragma once

#include "pdf_service.h"

#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_draw.h"
#include "services/pdf/pdf_table.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>

namespace bep::detail {

namespace renk {
inline const QColor lacivert(0x00, 0x20, 0x60);
inline const QColor mavi(0x00, 0x32, 0x82);
inline const QColor gri(0xB7, 0xBD, 0xC7);
inline const QColor acik(0xEE, 0xF1, 0xF8);
inline const QColor soluk(0x55, 0x55, 0x55);
inline const QColor notZemin(0xFF, 0xFB, 0xE6);
inline const QColor notCizgi(0xE6, 0xD9, 0xA2);
inline const QColor metin(Qt::black);
inline const QColor beyaz(Qt::white);
} // namespace renk

// `s`, or "-" when it is empty.
QString yaDaTire(const QString &s);

// The drawing steps the plan's form is made of: section bars, text boxes and
// tables, each drawn at the flow cursor of the document and leaving it below.
class BepPdfBloklari
{
protected:
    BepPdfBloklari(PdfDocument &doc, const PdfService::Tema &tema)
        : m_doc(doc)
        , m_tema(tema)
    {}

    QFont yazi(double punto, bool kalin = false, double aralik = 0) const;
    QPainter &p() { return m_doc.painter(); }
    double satir(const QFont &f) { return PdfDraw::lineHeight(p(), f); }
    QRectF akis() const { return m_doc.flowRect(); }
    void bosluk(double dy) { m_doc.advance(dy); }

    void bolumBaslik(const QString &metin);
    void altBaslik(const QString &metin);

    struct KutuStili
    {
        QColor cizgi = renk::gri;
        double cizgiKalinligi = 1;
        double satirAraligi = 0;    // extra space between the lines of a paragraph
        double paragrafAraligi = 0; // space under every paragraph
        double enAzYukseklik = 0;
    };

    // A full-width bordered box of paragraphs (padding 8, text 9.5) that
    // continues on the next page when it does not fit.
    void metinKutusu(const QStringList &paragraflar, const KutuStili &stil);

    // A placeholder box as wide as its text.
    void yerTutucu(const QString &metin, double punto, double dolgu);

    // The yellow note box: "Eğitim ortamı düzenlemeleri: " and `metin`.
    void altNot(const QString &metin);

    PdfTable tablo(QList<double> oranlar) const;
    PdfCell hucre(const QString &metin,
                  const QFont &f,
                  Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter,
                  const QColor &c = renk::metin) const;
    void baslikSatiri(PdfTable &t, const QStringList &basliklar, double punto, Qt::Alignment hiza);

    // A two-column "Alan" / "Değer" table of label and value rows.
    void alanTablosu(QList<double> oranlar,
                     const QList<std::pair<QString, QString>> &satirlar,
                     double baslikMin,
                     double govdeMin);

    PdfDocument &m_doc;
    const PdfService::Tema &m_tema;
};

} // namespace bep::detail
