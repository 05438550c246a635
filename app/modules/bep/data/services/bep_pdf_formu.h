#pragma once

#include "bep_pdf_bloklari.h"

namespace bep::detail {

// The records the form is drawn from.
struct Girdi
{
    const QList<BepAmac> &amaclar;
    const Bep &bep;
    const QHash<qint64, Ders> &dersler;
    const QList<BepDestekHizmeti> &hizmetler;
    const QHash<qint64, KisaDonemAmac> &kisalar;
    const Ogrenci &ogrenci;
    const QList<BepUyesi> &uyeler;
    const QHash<qint64, UzunDonemAmac> &uzunlar;
};

// Lays the form out on one document; every step draws at the flow cursor
// and leaves it below what it drew.
class BepPdfFormu : private BepPdfBloklari
{
public:
    BepPdfFormu(PdfDocument &doc, const PdfService::Tema &tema, const Girdi &g)
        : BepPdfBloklari(doc, tema)
        , m_g(g)
    {}

    void ciz();

private:
    // --- cover ---
    void kapak();
    void kapakKarti(QRectF kart);

    // One cover row; returns its height.
    double kapakSatir(
        QPointF konum, double genislik, const QString &etiket, const QString &deger, bool ciz);

    // --- header and footer of body pages ---
    void ustAltBilgiKur();

    // --- section I ---
    void ogrenciBilgileri();

    // --- section II ---
    void egitselPerformans();

    // --- section III ---
    void bepPlani();
    QString dersAdi(qint64 dersId, const BepAmac &ilk) const;
    void dersTablosu(qint64 dersId, const QList<const BepAmac *> &satirlar);

    // --- section IV ---
    void destekHizmetleriTablo();
    void aileBilgilendirme();
    void digerKararlar();
    void genelDegerlendirme();

    // --- section V and approval ---
    void uyelerTablo();
    void uygundur();

    const Girdi &m_g;
};

} // namespace bep::detail
