#include "pdf_service.h"

#include "bep_pdf_formu.h"
#include "modules/bep/core/logger/app_logger.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_fonts.h"

#include <QFontDatabase>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bep {

namespace {

const QString kaynak = u"PdfService"_s;

} // namespace

QFont PdfService::Tema::yazi(double punto, bool kalin, double harfAraligi) const
{
    QFont f(aile);
    f.setWeight(kalin ? QFont::Bold : QFont::Normal);
    f.setPointSizeF(punto);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    if (harfAraligi != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, harfAraligi);
    return f;
}

const QStringList &PdfService::fontVarliklari()
{
    static const QStringList yollar{u"assets/bep/fonts/NotoSans-Regular.ttf"_s,
                                    u"assets/bep/fonts/NotoSans-Bold.ttf"_s,
                                    u"assets/bep/fonts/NotoSans-Italic.ttf"_s,
                                    u"assets/bep/fonts/NotoSans-BoldItalic.ttf"_s};
    return yollar;
}

const PdfService::Tema &PdfService::tema()
{
    if (m_tema)
        return *m_tema;
    Tema t;
    try {
        for (const QString &yol : fontVarliklari()) {
            const QString aile = PdfFonts::family(yol);
            if (t.aile.isEmpty())
                t.aile = aile;
        }
    } catch (const PdfError &e) {
        logger().uyari(kaynak,
                       u"NotoSans yüklenemedi, varsayılan font kullanılacak: "_s + e.message(),
                       LogKategori::rapor);
        t.aile = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        t.varsayilan = true;
    }
    m_tema = t;
    return *m_tema;
}

QByteArray PdfService::olustur(const QList<BepAmac> &amaclar,
                               const Bep &bep,
                               const QHash<qint64, Ders> &dersler,
                               const QList<BepDestekHizmeti> &destekHizmetleri,
                               const QHash<qint64, KisaDonemAmac> &kisalar,
                               const Ogrenci &ogrenci,
                               const QList<BepUyesi> &uyeler,
                               const QHash<qint64, UzunDonemAmac> &uzunlar)
{
    logger().info(kaynak,
                  u"BEP PDF üretiliyor (id="_s + (bep.id ? QString::number(*bep.id) : u"-"_s)
                      + u')',
                  LogKategori::rapor);
    const Tema &t = tema();
    const detail::Girdi girdi{
        amaclar, bep, dersler, destekHizmetleri, kisalar, ogrenci, uyeler, uzunlar};
    const PdfDocumentInfo bilgi{
        u"BEP - "_s + ogrenci.adSoyad, u"BEP Hazırlama Uygulaması"_s, {}, {}};
    return PdfDocument::render(
        bilgi, [&](PdfDocument &doc) { detail::BepPdfFormu(doc, t, girdi).ciz(); }, true);
}

QCoro::Task<QByteArray> PdfService::bepPdf(QList<BepAmac> amaclar,
                                           Bep bep,
                                           QHash<qint64, Ders> dersler,
                                           QList<BepDestekHizmeti> destekHizmetleri,
                                           QHash<qint64, KisaDonemAmac> kisalar,
                                           Ogrenci ogrenci,
                                           QList<BepUyesi> uyeler,
                                           QHash<qint64, UzunDonemAmac> uzunlar)
{
    co_return olustur(amaclar, bep, dersler, destekHizmetleri, kisalar, ogrenci, uyeler, uzunlar);
}

QString PdfService::belgeAdi(const QString &ogrenciAdi, const QString &egitimYili)
{
    // Every white space counts, no-break spaces and the like too.
    static const QRegularExpression bosluklar(u"\\s+"_s,
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression izinsiz(u"[^A-Za-z0-9_\\-ğüşıöçĞÜŞİÖÇ]"_s);
    QString ad = ogrenciAdi;
    ad.replace(bosluklar, u"_"_s);
    ad.remove(izinsiz);
    QString yil = egitimYili;
    yil.replace(u'/', u'-');
    return u"BEP_"_s + ad + u'_' + yil + u".pdf"_s;
}

} // namespace bep
