#include "bep_pdf_formu.h"

#include "core/turkish_text.h"
#include "modules/bep/data/models/amac_secenekleri.h"
#include "modules/bep/data/models/tarih.h"

#include <QLinearGradient>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bep::detail {

namespace {

const QString bosKapak = u".............."_s;
const QString ustBilgiMetni
    = u"BİREYSELLEŞTİRİLMİŞ EĞİTİM PROGRAMI: TÜM ÖĞRETMENLER İÇİN YOL HARİTASI"_s;

// Forces a line break inside a table cell.
const QChar satirSonu = QChar::LineSeparator;

bool bosMu(const QString &s)
{
    return s.trimmed().isEmpty();
}

QString uzunTarih(const std::optional<QDateTime> &t)
{
    return t ? tarih::uzun(*t) : u"-"_s;
}

QString etiketler(const QList<AmacSecenegi> &tablo, const QStringList &kodlar)
{
    QStringList out;
    for (const QString &kod : kodlar)
        out << amacSecenekleri::etiket(tablo, kod);
    return out.isEmpty() ? u"-"_s : out.join(u", "_s);
}

QString olcutMetni(const QString &olcut)
{
    if (olcut.isEmpty())
        return u"-"_s;
    if (olcut == u"100")
        return u"%100"_s + satirSonu + u"(5/5)"_s;
    if (olcut == u"80")
        return u"%80"_s + satirSonu + u"(4/5)"_s;
    if (olcut == u"60")
        return u"%60"_s + satirSonu + u"(3/5)"_s;
    return u'%' + olcut;
}

QString tarihAraligi(const BepAmac &a)
{
    if (!a.baslamaTarihi)
        return u"-"_s;
    QString s = tarih::kisa(*a.baslamaTarihi);
    if (a.bitisTarihi)
        s += satirSonu + tarih::kisa(*a.bitisTarihi);
    return s;
}

QString performansMetni(const QString &p)
{
    if (p.isEmpty())
        return u"-"_s;
    return p == u"+" ? u"Yeterli (+)"_s : u"Geliştirilmeli (-)"_s;
}

// A stored text of the goal row, else the catalogue's, else `yoksa`.
template<typename T>
QString
metinBul(const QString &saklanan, const QHash<qint64, T> &katalog, qint64 id, const QString &yoksa)
{
    if (!saklanan.isEmpty())
        return saklanan;
    const auto it = katalog.constFind(id);
    return it != katalog.cend() ? it->metin : yoksa;
}

} // namespace

void BepPdfFormu::ciz()
{
    kapak();
    ustAltBilgiKur();
    m_doc.addPage({QPageLayout::Portrait, {28, 32, 28, 32}, true});

    bolumBaslik(u"I — ÖĞRENCİ BİLGİLERİ"_s);
    bosluk(8);
    ogrenciBilgileri();
    bosluk(16);

    bolumBaslik(u"II — EĞİTSEL PERFORMANS FORMU"_s);
    bosluk(8);
    egitselPerformans();
    bosluk(16);

    bolumBaslik(u"III — BİREYSELLEŞTİRİLMİŞ EĞİTİM PLANI"_s);
    bosluk(8);
    bepPlani();
    if (!bosMu(m_g.bep.egitimOrtamiDuzenlemeleri)) {
        bosluk(8);
        altNot(m_g.bep.egitimOrtamiDuzenlemeleri);
    }
    bosluk(16);

    bolumBaslik(u"IV — BEP GELİŞTİRME BİRİM KARARLARI"_s);
    bosluk(8);
    altBaslik(u"A. Okul İçi Diğer Eğitim Hizmetleri"_s);
    bosluk(4);
    destekHizmetleriTablo();
    bosluk(12);
    altBaslik(u"B. Aile Bilgilendirme Süreci"_s);
    bosluk(4);
    aileBilgilendirme();
    bosluk(12);
    altBaslik(u"C. Diğer Kararlar"_s);
    bosluk(4);
    digerKararlar();
    bosluk(12);
    genelDegerlendirme();
    bosluk(16);

    bolumBaslik(u"V — BEP GELİŞTİRME BİRİM ÜYELERİ"_s);
    bosluk(8);
    uyelerTablo();
    bosluk(18);
    uygundur();
}

void BepPdfFormu::kapak()
{
    m_doc.addPage({QPageLayout::Portrait, {0, 0, 0, 0}, false});
    const QRectF sayfa = m_doc.pageRect();
    QLinearGradient gecis(sayfa.topLeft(), sayfa.bottomRight());
    gecis.setColorAt(0, renk::lacivert);
    gecis.setColorAt(1, renk::mavi);
    p().fillRect(sayfa, gecis);

    const QRectF alan = sayfa.adjusted(48, 48, -48, -48);
    double y = alan.top();
    const auto yaz = [&](const QString &metin, const QFont &f, const QColor &c) {
        y += PdfDraw::text(p(), QRectF(alan.left(), y, alan.width(), 200), metin, f, c);
    };
    yaz(u"T.C."_s, yazi(12, true), renk::beyaz);
    y += 4;
    yaz(u"MİLLÎ EĞİTİM BAKANLIĞI"_s, yazi(12, true), renk::beyaz);
    y += 4;
    yaz(u"Özel Eğitim ve Rehberlik Hizmetleri Genel Müdürlüğü"_s, yazi(10), renk::beyaz);
    y += 40;
    p().fillRect(QRectF(alan.left(), y, 70, 3), renk::beyaz);
    y += 3 + 14;
    yaz(u"BİREYSELLEŞTİRİLMİŞ"_s, yazi(24, true, 1.2), renk::beyaz);
    yaz(u"EĞİTİM PROGRAMI"_s, yazi(24, true, 1.2), renk::beyaz);
    y += 6;
    yaz(u"DOSYASI"_s, yazi(18, false, 4), renk::beyaz);
    y += 50;
    kapakKarti(QRectF(alan.left(), y, alan.width(), 0));

    const QString olusturma = u"Oluşturma: "_s
                              + QLocale(QLocale::Turkish, QLocale::Turkey)
                                    .toString(m_g.bep.olusturmaTarihi, u"d MMMM yyyy HH:mm"_s);
    PdfDraw::text(p(), alan, olusturma, yazi(9), renk::beyaz, Qt::AlignLeft | Qt::AlignBottom, 1);
    PdfDraw::text(p(),
                  alan,
                  u"EK-1"_s,
                  yazi(11, true, 1.5),
                  renk::beyaz,
                  Qt::AlignRight | Qt::AlignBottom,
                  1);
}

void BepPdfFormu::kapakKarti(QRectF kart)
{
    const double ic = kart.width() - 44;
    const Ogrenci &o = m_g.ogrenci;
    const auto deger = [](const QString &s) {
        return s.isEmpty() ? bosKapak : s;
    };
    const QList<std::pair<QString, QString>> ust{{u"ADI SOYADI"_s, deger(o.adSoyad)},
                                                 {u"OKULU"_s, deger(o.okulAdi)},
                                                 {u"NUMARASI"_s, deger(o.okulNo)}};
    const QList<std::pair<QString, QString>> alt{
        {u"EĞİTİM-ÖĞRETİM YILI"_s, deger(m_g.bep.egitimYili)},
        {u"KADEME"_s, kademe::etiket(m_g.bep.kademe)},
        {u"DURUM"_s, bepDurum::etiket(m_g.bep.durum)}};

    const QFont baslik = yazi(13, true, 2);
    double yukseklik = 22 + satir(baslik) + 12;
    for (const auto &[etiket, deger] : ust + alt)
        yukseklik += kapakSatir(QPointF(), ic, etiket, deger, false);
    yukseklik += 10 + 0.5 + 6 + 22;
    kart.setHeight(yukseklik);
    PdfDraw::box(p(), kart, {renk::beyaz, {}, 0, PdfDraw::Corners::all(6)});

    double y = kart.top() + 22;
    const double x = kart.left() + 22;
    y += PdfDraw::text(p(), QRectF(x, y, ic, 100), u"ÖĞRENCİNİN"_s, baslik, renk::lacivert);
    y += 12;
    for (const auto &[etiket, deger] : ust)
        y += kapakSatir(QPointF(x, y), ic, etiket, deger, true);
    y += 10;
    p().fillRect(QRectF(x, y, ic, 0.5), renk::gri);
    y += 0.5 + 6;
    for (const auto &[etiket, deger] : alt)
        y += kapakSatir(QPointF(x, y), ic, etiket, deger, true);
}

double BepPdfFormu::kapakSatir(
    QPointF konum, double genislik, const QString &etiket, const QString &deger, bool ciz)
{
    const QFont etiketYazi = yazi(10.5);
    const QFont degerYazi = yazi(11, true);
    const QString solMetin = etiket + u" :"_s;
    const double sagGenislik = genislik - 130;
    const double yukseklik
        = std::max(PdfDraw::textSize(p(), solMetin, etiketYazi, 130).height(),
                   PdfDraw::textSize(p(), deger, degerYazi, sagGenislik).height());
    if (ciz) {
        const double y = konum.y() + 5;
        PdfDraw::text(p(),
                      QRectF(konum.x(), y, 130, yukseklik),
                      solMetin,
                      etiketYazi,
                      renk::soluk,
                      Qt::AlignLeft | Qt::AlignVCenter);
        PdfDraw::text(p(),
                      QRectF(konum.x() + 130, y, sagGenislik, yukseklik),
                      deger,
                      degerYazi,
                      renk::metin,
                      Qt::AlignLeft | Qt::AlignVCenter);
    }
    return yukseklik + 10;
}

void BepPdfFormu::ustAltBilgiKur()
{
    const QFont f = yazi(8.5, true);
    const double metinYuksekligi = satir(f);
    m_doc.setHeader(
        metinYuksekligi + 6 + 1 + 8, [this, f, metinYuksekligi](PdfDocument &, const QRectF &alan) {
            PdfDraw::text(p(),
                          QRectF(alan.left(), alan.top(), alan.width(), metinYuksekligi),
                          ustBilgiMetni,
                          f,
                          renk::soluk,
                          Qt::AlignLeft | Qt::AlignTop,
                          1);
            p().fillRect(QRectF(alan.left(), alan.top() + metinYuksekligi + 6, alan.width(), 1),
                         renk::gri);
        });
    const QFont alt = yazi(8.5);
    const double altYukseklik = satir(alt);
    m_doc.setFooter(1 + 6 + altYukseklik, [this, alt](PdfDocument &doc, const QRectF &alan) {
        p().fillRect(QRectF(alan.left(), alan.top(), alan.width(), 1), renk::gri);
        const QRectF satirAlani = alan.adjusted(0, 7, 0, 0);
        PdfDraw::text(p(),
                      satirAlani,
                      u"EK-1 • "_s + m_g.bep.egitimYili,
                      alt,
                      renk::soluk,
                      Qt::AlignLeft | Qt::AlignTop,
                      1);
        PdfDraw::text(p(),
                      satirAlani,
                      u"Sayfa "_s + QString::number(doc.pageNumber()) + u" / "_s
                          + QString::number(doc.pageCount()),
                      alt,
                      renk::soluk,
                      Qt::AlignRight | Qt::AlignTop,
                      1);
    });
}

void BepPdfFormu::ogrenciBilgileri()
{
    const Ogrenci &o = m_g.ogrenci;
    const Bep &b = m_g.bep;
    QStringList ram;
    if (!bosMu(o.ramKararTarihi))
        ram << u"Tarih: "_s + o.ramKararTarihi;
    if (!bosMu(o.ramKararNo))
        ram << u"No: "_s + o.ramKararNo;
    alanTablosu(
        {1.4, 2.6},
        {{u"Adı-Soyadı"_s, o.adSoyad},
         {u"Sınıfı"_s, o.sinif},
         {u"Okul Numarası"_s, o.okulNo},
         {u"Doğum Tarihi"_s, uzunTarih(o.dogumTarihi)},
         {u"İl/İlçe Özel Eğitim Hizmetleri Yerleştirme Kurul Kararı"_s, ram.join(u" • "_s)},
         {u"Özel Eğitim İhtiyacına Yönelik Aldığı Eğitsel Tanı"_s, o.tani},
         {u"Daha Önce Aldığı Okul İçi/Dışı Destek Eğitim Hizmetleri (+ süresi)"_s,
          o.oncekiDestekEgitim},
         {u"Hâlen Aldığı Okul Dışı Destek Eğitim Hizmetleri (+ süresi)"_s, o.mevcutDestekEgitim},
         {u"Kullandığı Destek Materyalleri / Cihazlar"_s, o.destekMateryalleri},
         {u"Önemli Sağlık Bilgileri (alerji, ilaç, sakıncalı gıda...)"_s, o.saglikBilgileri},
         {u"Eğitim Ortamına İlişkin Düzenlemeler"_s, b.egitimOrtamiDuzenlemeleri},
         {u"BEP Başlangıç Tarihi"_s, uzunTarih(b.baslamaTarihi)},
         {u"BEP Bitiş Tarihi"_s, uzunTarih(b.bitisTarihi)}},
        22,
        18);
    bosluk(10);
    altBaslik(u"Aile ile İlgili Bilgiler"_s);
    bosluk(4);
    alanTablosu({1.0, 2.0},
                {{u"Veli (Anne/Baba/Vasi)"_s, o.veliAdi},
                 {u"Telefon"_s, o.veliTelefon},
                 {u"Ev Adresi"_s, o.evAdresi},
                 {u"İş Adresi"_s, o.isAdresi}},
                0,
                0);
}

void BepPdfFormu::egitselPerformans()
{
    const KutuStili stil{renk::gri, 0.5, 2, 0, 0};
    altBaslik(u"Öğrencinin Gelişim Öyküsü ve Eğitsel Performansı"_s);
    bosluk(4);
    metinKutusu({bosMu(m_g.bep.egitselPerformans) ? u"—"_s : m_g.bep.egitselPerformans}, stil);
    if (!bosMu(m_g.bep.davranisProblemi)) {
        bosluk(8);
        altBaslik(u"Davranış Problemi Tanımı"_s);
        bosluk(4);
        metinKutusu({m_g.bep.davranisProblemi}, stil);
    }
}

void BepPdfFormu::bepPlani()
{
    if (m_g.amaclar.isEmpty()) {
        yerTutucu(u"Plana eklenmiş amaç bulunmuyor."_s, 10, 10);
        return;
    }
    // Lessons in the order of their first row, long goals likewise.
    QList<qint64> dersSirasi;
    QHash<qint64, QList<qint64>> uzunSirasi;
    QHash<std::pair<qint64, qint64>, QList<const BepAmac *>> gruplar;
    for (const BepAmac &a : m_g.amaclar) {
        if (!uzunSirasi.contains(a.dersId))
            dersSirasi << a.dersId;
        QList<qint64> &uzunlar = uzunSirasi[a.dersId];
        if (!uzunlar.contains(a.uzunDonemAmacId))
            uzunlar << a.uzunDonemAmacId;
        gruplar[{a.dersId, a.uzunDonemAmacId}] << &a;
    }
    for (qint64 dersId : dersSirasi) {
        QList<const BepAmac *> satirlar;
        for (qint64 uzunId : uzunSirasi.value(dersId))
            satirlar += gruplar.value({dersId, uzunId});
        dersTablosu(dersId, satirlar);
    }
}

QString BepPdfFormu::dersAdi(qint64 dersId, const BepAmac &ilk) const
{
    if (!ilk.dersAd.isEmpty())
        return ilk.dersAd;
    const auto it = m_g.dersler.constFind(dersId);
    return it != m_g.dersler.cend() ? it->ad : u"Gelişim Alanı/Ders"_s;
}

void BepPdfFormu::dersTablosu(qint64 dersId, const QList<const BepAmac *> &satirlar)
{
    const QFont bantYazi = yazi(10, true);
    const QString bantMetni
        = u"GELİŞİM ALANI / DERS: "_s + TurkishText::upper(dersAdi(dersId, *satirlar.first()));
    const double bantYuksekligi
        = PdfDraw::textSize(p(), bantMetni, bantYazi, akis().width() - 16).height() + 8;
    m_doc.ensureSpace(bantYuksekligi + 4 + 80);
    const QRectF bant(akis().left(), m_doc.y(), akis().width(), bantYuksekligi);
    PdfDraw::box(p(), bant, {renk::mavi, {}, 0, {}});
    PdfDraw::text(p(), bant.adjusted(8, 4, -8, -4), bantMetni, bantYazi, renk::beyaz);
    m_doc.advance(bantYuksekligi + 4);

    PdfTable t = tablo({2.5, 2.7, 1.0, 2.2, 1.7, 1.4, 1.7, 1.3, 1.3});
    baslikSatiri(t,
                 {u"Uzun Dönemli Amaç"_s,
                  u"Kısa Dönemli Amaç"_s,
                  u"Ölçüt"_s,
                  u"Öğretim Yöntem ve Teknikleri"_s,
                  u"Kullanılacak Materyaller"_s,
                  u"Başlama / Bitiş"_s,
                  u"Değerlendirme Yöntem ve Teknikleri"_s,
                  u"Değerlendirme Tarihleri"_s,
                  u"Performans (+/-)"_s},
                 8.5,
                 Qt::AlignCenter);
    const QFont f = yazi(8);
    const auto h = [&](const QString &s) {
        return hucre(s, f, Qt::AlignLeft | Qt::AlignTop);
    };
    std::optional<qint64> oncekiUzun;
    for (const BepAmac *a : satirlar) {
        const QString uzun = oncekiUzun == a->uzunDonemAmacId
                                 ? u"\""_s
                                 : metinBul(a->uzunDonemMetin,
                                            m_g.uzunlar,
                                            a->uzunDonemAmacId,
                                            u"(uzun amaç bulunamadı)"_s);
        oncekiUzun = a->uzunDonemAmacId;
        t.addRow(
            {h(uzun),
             h(metinBul(a->kisaDonemMetin, m_g.kisalar, a->kisaDonemAmacId, u"-"_s)),
             h(olcutMetni(a->olcut)),
             h(etiketler(amacSecenekleri::ogretimYontemiSecenekleri(), a->ogretimYontemleri)),
             h(etiketler(amacSecenekleri::materyalSecenekleri(), a->materyaller)),
             h(tarihAraligi(*a)),
             h(etiketler(amacSecenekleri::degerlendirmeSecenekleri(), a->degerlendirmeYontemleri)),
             h(a->degerlendirmeTarihi ? tarih::kisa(*a->degerlendirmeTarihi) : u"-"_s),
             h(performansMetni(a->performans))});
    }
    t.draw(m_doc);
    bosluk(10);
}

void BepPdfFormu::destekHizmetleriTablo()
{
    if (m_g.hizmetler.isEmpty()) {
        yerTutucu(u"Yok"_s, 9.5, 8);
        return;
    }
    PdfTable t = tablo({1.6, 1.6, 1.0, 1.6});
    baslikSatiri(
        t,
        {u"Hizmet Türü"_s, u"Gelişim Alanı / Ders"_s, u"Haftalık Süre"_s, u"Sorumlu Kişi(ler)"_s},
        9.5,
        Qt::AlignCenter);
    const QFont f = yazi(9.5);
    for (const BepDestekHizmeti &h : m_g.hizmetler)
        t.addRow({hucre(yaDaTire(h.hizmetTuru), f),
                  hucre(yaDaTire(h.alanDers), f),
                  hucre(yaDaTire(h.haftalikSure), f),
                  hucre(yaDaTire(h.sorumlu), f)});
    t.draw(m_doc);
}

void BepPdfFormu::aileBilgilendirme()
{
    const Bep &b = m_g.bep;
    PdfTable t = tablo({1.6, 2.4});
    const QFont f = yazi(9.5);
    const QList<std::pair<QString, QString>> satirlar{
        {u"Aile öğrencinin gelişimi ile ilgili hangi sıklıkla bilgilendirilecek?"_s,
         b.aileBilgilendirmeSikligi},
        {u"Aile öğrencinin gelişimi ile ilgili hangi yolla bilgilendirilecek?"_s,
         b.aileBilgilendirmeYontemi},
        {u"Aile eğitimi yapılacak mı?"_s, b.aileEgitimiYapilacak ? u"Evet"_s : u"Hayır"_s},
        {u"Aile eğitimi hangi yolla yapılacak?"_s, b.aileEgitimiYontemi}};
    for (const auto &[soru, cevap] : satirlar)
        t.addRow({hucre(soru, f), hucre(yaDaTire(cevap), f)});
    t.draw(m_doc);
}

void BepPdfFormu::digerKararlar()
{
    QStringList kararlar;
    for (const QString &parca :
         m_g.bep.digerKararlar.split(QRegularExpression(u"\\r\\n|\\r|\\n"_s)))
        if (const QString s = parca.trimmed(); !s.isEmpty())
            kararlar << QString::number(kararlar.size() + 1) + u". "_s + s;
    if (kararlar.isEmpty())
        yerTutucu(u"—"_s, 9.5, 8);
    else
        metinKutusu(kararlar, {renk::gri, 1, 0, 3, 0});
    bosluk(8);
    const std::optional<QDateTime> &toplanti = m_g.bep.sonrakiToplantiTarihi;
    const QList<PdfRun> satir{
        {u"Bir Sonraki BEP Geliştirme Birimi Toplantı Tarihi : "_s, yazi(9.5, true), renk::metin},
        {toplanti ? tarih::uzun(*toplanti) : u"..../..../20....."_s, yazi(9.5), renk::metin}};
    const double h = PdfDraw::paragraphHeight(p(), satir, akis().width());
    m_doc.ensureSpace(h);
    PdfDraw::paragraph(p(), QRectF(akis().left(), m_doc.y(), akis().width(), h), satir);
    m_doc.advance(h);
}

void BepPdfFormu::genelDegerlendirme()
{
    altBaslik(u"Genel BEP Değerlendirmesi"_s);
    bosluk(4);
    const QString &metin = m_g.bep.genelDegerlendirme;
    metinKutusu({bosMu(metin) ? u"—"_s : metin}, {renk::gri, 1, 2, 0, 40});
}

void BepPdfFormu::uyelerTablo()
{
    PdfTable t = tablo({2.4, 2.0, 1.4});
    t.setMinRowHeights(0, 30);
    baslikSatiri(t, {u"Unvanı"_s, u"Adı Soyadı"_s, u"İmza"_s}, 10, Qt::AlignCenter);
    const QFont f = yazi(10);
    for (const BepUyesi &u : m_g.uyeler)
        t.addRow({hucre(yaDaTire(u.unvan), f), hucre(yaDaTire(u.adSoyad), f), hucre(QString(), f)});
    t.draw(m_doc);
}

void BepPdfFormu::uygundur()
{
    const QList<std::tuple<QString, QFont, QColor, double>> satirlar{
        {u"UYGUNDUR"_s, yazi(10, true), renk::lacivert, 14},
        {u"Okul Müdürü"_s, yazi(9.5), renk::metin, 4},
        {u"....../......./20......."_s, yazi(9), renk::soluk, 0}};
    double genislik = 0, yukseklik = 20;
    for (const auto &[metin, f, c, alt] : satirlar) {
        genislik = std::max(genislik, PdfDraw::textWidth(p(), metin, f));
        yukseklik += satir(f) + alt;
    }
    genislik += 20;
    m_doc.ensureSpace(yukseklik);
    const QRectF kutu(akis().right() - genislik, m_doc.y(), genislik, yukseklik);
    PdfDraw::box(p(), kutu, {{}, renk::gri, 1, {}});
    double y = kutu.top() + 10;
    for (const auto &[metin, f, c, alt] : satirlar) {
        PdfDraw::text(p(),
                      QRectF(kutu.left(), y, kutu.width(), satir(f)),
                      metin,
                      f,
                      c,
                      Qt::AlignHCenter | Qt::AlignTop,
                      1);
        y += satir(f) + alt;
    }
    m_doc.advance(yukseklik);
}

} // namespace bep::detail
