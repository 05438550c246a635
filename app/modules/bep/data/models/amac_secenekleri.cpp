/*
 * Keeps the fixed choices offered for a goal row's settings, each pairing a Turkish label with the
 * short code that stands for it in storage. Each table is a function-local static: it is built on
 * the first call, and later calls return a reference to the same list, which stays valid until the
 * program shuts down. etiket() works in the other direction for display, turning a stored code
 * back into its label with the help of the table the caller passes in.
 */
#include "amac_secenekleri.h"

namespace bep::amacSecenekleri {

// The codes are digits held as text and are compared as text, so "80" finds its entry while "080"
// does not. The fraction belongs to the label alone: 4/5 is shown, "80" is stored.
const QList<AmacSecenegi> &olcutSecenekleri()
{
    static const QList<AmacSecenegi> tablo{
        {QStringLiteral("%60 (3/5)"), QStringLiteral("60")},
        {QStringLiteral("%80 (4/5)"), QStringLiteral("80")},
        {QStringLiteral("%100 (5/5)"), QStringLiteral("100")},
    };
    return tablo;
}

// The code is the bare sign, so a lookup of "+" gives "Yeterli (+)". Text in any other form, such
// as "Yeterli", matches no code here.
const QList<AmacSecenegi> &performansSecenekleri()
{
    static const QList<AmacSecenegi> tablo{
        {QStringLiteral("Yeterli (+)"), QStringLiteral("+")},
        {QStringLiteral("Geliştirilmeli (-)"), QStringLiteral("-")},
    };
    return tablo;
}

// These codes are saved several to a column, joined with commas by BepAmac::toMap, so a code must
// not contain a comma or it would come back as two. Some labels differ by a few letters only
// ("Ayrık Denemelerle", "Ayrık Denemeli") yet have separate codes, so they must not be merged.
const QList<AmacSecenegi> &ogretimYontemiSecenekleri()
{
    static const QList<AmacSecenegi> tablo{
        {QStringLiteral("Akran Aracılı Öğretim"), QStringLiteral("akranAracili")},
        {QStringLiteral("Ayrık Denemelerle Öğretim Yöntemi"), QStringLiteral("ayrikDenemelerle")},
        {QStringLiteral("Ayrık Denemeli Öğretim Yöntemi"), QStringLiteral("ayrikDenemeli")},
        {QStringLiteral("Bekleme Süreli Öğretim"), QStringLiteral("beklemeSureli")},
        {QStringLiteral("Bilgisayar Destekli Öğretim"), QStringLiteral("bilgisayarDestekli")},
        {QStringLiteral("Çıkarımda Bulunma"), QStringLiteral("cikarimdaBulunma")},
        {QStringLiteral("Çoklu Duyuya Dayalı Öğretim"), QStringLiteral("cokluDuyuyaDayali")},
        {QStringLiteral("Doğrudan Öğretim"), QStringLiteral("dogrudan")},
        {QStringLiteral("Eş Zamanlı İpucuyla Öğretim"), QStringLiteral("esZamanliIpucuyla")},
        {QStringLiteral("Etkinlik Temelli Öğretim"), QStringLiteral("etkinlikTemelli")},
        {QStringLiteral("Fırsat Öğretimi"), QStringLiteral("firsatOgretimi")},
        {QStringLiteral("Geçiş Merkezli Öğretim"), QStringLiteral("gecisMerkezli")},
        {QStringLiteral("Gözlem"), QStringLiteral("gozlem")},
        {QStringLiteral("İpucunun Giderek Azaltılması"), QStringLiteral("ipucununGiderekAzaltildigi")},
        {QStringLiteral("Oyun Temelli Öğretim"), QStringLiteral("oyunTemelli")},
        {QStringLiteral("Problem Çözme Yöntemi"), QStringLiteral("problemCozmeYontemi")},
        {QStringLiteral("Proje Yöntemi"), QStringLiteral("projeYontemi")},
        {QStringLiteral("Sabit Bekleme Süreli Öğretim"), QStringLiteral("sabitBeklemeSureli")},
        {QStringLiteral("Soru-Cevap"), QStringLiteral("soruCevap")},
        {QStringLiteral("Yanlışsız Öğretim"), QStringLiteral("yanlissizOgretim")},
    };
    return tablo;
}

// The comma rule of the teaching methods holds here too, since materials are joined into one
// column in the same way. Labels may be reworded freely, but changing a code leaves plans already
// saved with the old one showing the raw code instead of a label.
const QList<AmacSecenegi> &materyalSecenekleri()
{
    static const QList<AmacSecenegi> tablo{
        {QStringLiteral("Abaküs"), QStringLiteral("abakus")},
        {QStringLiteral("Ahşap Bloklar"), QStringLiteral("ahsapBloklar")},
        {QStringLiteral("Akıllı Tahta"), QStringLiteral("akilliTahta")},
        {QStringLiteral("Birim Küpler"), QStringLiteral("birimKupler")},
        {QStringLiteral("Boncuk"), QStringLiteral("boncuk")},
        {QStringLiteral("Cetvel"), QStringLiteral("cetvel")},
        {QStringLiteral("Çalışma Kağıdı"), QStringLiteral("calismaKagidi")},
        {QStringLiteral("Çubuk"), QStringLiteral("cubuk")},
        {QStringLiteral("Etkinlik Çizelgesi"), QStringLiteral("etkinlikCizelgesi")},
        {QStringLiteral("Etkinlik Kutuları"), QStringLiteral("etkinlikKutulari")},
        {QStringLiteral("Geometrik Şekiller"), QStringLiteral("geometrikSekiller")},
        {QStringLiteral("Hesap Makinesi"), QStringLiteral("hesapMakinesi")},
        {QStringLiteral("İlişki Eşleme Kartları"), QStringLiteral("iliskiEslemeKartlari")},
        {QStringLiteral("Kareli Kağıt"), QStringLiteral("kareliKagit")},
        {QStringLiteral("Örüntü Blokları"), QStringLiteral("oruntuBloklari")},
        {QStringLiteral("Resimli Kartlar"), QStringLiteral("resimliKartlar")},
        {QStringLiteral("Sayı Eşleme Kartları"), QStringLiteral("sayiEslemeKartlari")},
        {QStringLiteral("Sayı Kartları"), QStringLiteral("sayiKartlari")},
        {QStringLiteral("Tangram"), QStringLiteral("tangram")},
    };
    return tablo;
}

// "gozlem" and "soruCevap" also occur among the teaching methods, so a code is unique only within
// its own table. The spelling "oz_degerlendirme" departs from the camel case of its neighbours and
// must be used exactly so, because lookups compare the whole string.
const QList<AmacSecenegi> &degerlendirmeSecenekleri()
{
    static const QList<AmacSecenegi> tablo{
        {QStringLiteral("Gözlem"), QStringLiteral("gozlem")},
        {QStringLiteral("Soru-Cevap"), QStringLiteral("soruCevap")},
        {QStringLiteral("Birebir Çalışma"), QStringLiteral("birebirCalisma")},
        {QStringLiteral("Performans Değerlendirme"), QStringLiteral("performansDegerlendirme")},
        {QStringLiteral("Proje Değerlendirme"), QStringLiteral("projeDegerlendirme")},
        {QStringLiteral("Portfolyo Değerlendirme"), QStringLiteral("portfolyoDegerlendirme")},
        {QStringLiteral("Kontrol Listesi"), QStringLiteral("kontrolListesi")},
        {QStringLiteral("Derecelendirme Ölçeği"), QStringLiteral("derecelendirmeOlcegi")},
        {QStringLiteral("Öz Değerlendirme"), QStringLiteral("oz_degerlendirme")},
        {QStringLiteral("Akran Değerlendirme"), QStringLiteral("akranDegerlendirme")},
    };
    return tablo;
}

// Linear search by exact, case-sensitive comparison; codes are unique within each table above, so
// the order of entries does not affect the result. With olcutSecenekleri(), "60" gives "%60
// (3/5)".
QString etiket(const QList<AmacSecenegi> &tablo, const QString &kod)
{
    for (const AmacSecenegi &s : tablo)
        if (s.kod == kod)
            return s.etiket;
    // An unknown code is shown rather than lost: "75" comes back as "75", and an empty code as
    // empty text, since no table above has an entry for it.
    return kod;
}

} // namespace bep::amacSecenekleri
