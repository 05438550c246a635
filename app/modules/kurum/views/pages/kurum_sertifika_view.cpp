/*
 * Builds the certificates page as plain data and hands it to the OfisSayfaView base, which the
 * constructor calls with the result of sayfa(). One read fills the "sertifikalar" list, and the
 * summary tiles, the card and the detail dialog are all worked out from the rows of that list.
 * Colour, icon and label of a type come from the single table in turler(), so card, detail, tiles
 * and form choices agree. The create form writes under the same keys that the card and the detail
 * read back.
 */
#include "kurum_sertifika_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_hazirlik.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Serves both as the type given to rows without one and as the code of the table's fallback entry,
// so the two must stay the same string.
const QString kSertifikaDiger = QStringLiteral("diger");

// The row's type; a row without one is "diger".
QString sertifikaTuru(const Json &r)
{
    return json::stringAt(r, "sertifika_turu", kSertifikaDiger);
}

// Turns one row into a tile. An unknown type code needs no check here, since the table answers it
// with its fallback icon and colour.
Kart sertifikaKarti(const Json &r)
{
    const QString tur = sertifikaTuru(r);
    const QColor renk = KurumSertifikaView::turler().renk(tur);
    Kart k;
    k.id = satirId(r);
    k.rozet = KurumSertifikaView::turler().ikon(tur);
    k.rozetRenk = renk;
    k.plaka = true;
    k.plakaDaire = true;
    // A tile: the badge over a title of two lines at most, all centred.
    k.ortali = true;
    k.baslikSatiri = 2;
    k.baslik = json::stringAt(r, "sertifika_adi");
    k.satirlar = {{{{{}, json::stringAt(r, "ogrenci_adi"), {}}}},
                  {{{{}, json::stringAt(r, "sinif"), Renkler::gri}}}};
    // The date chip takes the type's colour, the same one the badge carries.
    k.cipler = {{{}, json::stringAt(r, "verilme_tarihi"), renk}};
    // Somewhat taller than its content, which stands in the middle.
    k.ekBoy = 36;
    k.acilir = true;
    return k;
}

Detay sertifikaDetayi(const Json &r)
{
    const QString tur = sertifikaTuru(r);
    Detay d;
    d.baslik = json::stringAt(r, "sertifika_adi");
    d.rozet = KurumSertifikaView::turler().ikon(tur);
    d.rozetRenk = KurumSertifikaView::turler().renk(tur);
    d.altBaslik = json::stringAt(r, "ogrenci_adi");
    d.altBaslikKalin = true;
    d.satirlar.append({MaterialIcon::school, json::stringAt(r, "sinif"), {}});
    // The class row is appended without a condition, so it is at index 0 and index 1 is whatever
    // comes next, with or without a description.
    d.ayracOnce = 1;
    // Description, number and signatory are optional and leave no line when empty. The date line
    // is added in every case.
    if (const QString aciklama = json::stringAt(r, "aciklama"); !aciklama.isEmpty())
        d.satirlar.append({MaterialIcon::description, aciklama, {}});
    d.satirlar.append({MaterialIcon::calendarToday, QStringLiteral("Tarih: ") + json::stringAt(r, "verilme_tarihi"), {}});
    if (const QString no = json::stringAt(r, "sertifika_no"); !no.isEmpty())
        d.satirlar.append({MaterialIcon::numbers, QStringLiteral("No: ") + no, {}});
    if (const QString imza = json::stringAt(r, "imza_yetkili"); !imza.isEmpty())
        d.satirlar.append({MaterialIcon::person, QStringLiteral("İmza: ") + imza, {}});
    // A centred dialog; "Kapat" only closes it.
    d.pencere = true;
    d.eylemler = {{.etiket = QStringLiteral("Kapat")}};
    return d;
}

Form sertifikaFormu()
{
    Form f;
    f.baslik = QStringLiteral("Sertifika Oluştur");
    f.onay = QStringLiteral("Oluştur");
    f.uyariUstte = true;
    // The form has no date field; the date is supplied on submit by the hook set in sayfa(). The
    // type starts at "basari", which has to remain a code of turler().
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.anahtar = QStringLiteral("sertifika_adi"), .etiket = QStringLiteral("Sertifika Adı*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("sertifika_turu"), .etiket = QStringLiteral("Tür"),
         .baslangic = QStringLiteral("basari"), .secenekler = secenekler(KurumSertifikaView::turler())},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
        {.anahtar = QStringLiteral("imza_yetkili"), .etiket = QStringLiteral("İmza Yetkilisi")},
    };
    // Works on the fields already in the form, so it has to come after alanlar is assigned; the
    // labels ending in "*" are the ones meant.
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

// The table is built on the first call and returned by reference, so every caller shares one
// instance.
const KodTablosu &KurumSertifikaView::turler()
{
    // The competition code is spelt with a dotless ı, as the service keeps it.
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("basari"), QStringLiteral("Başarı"), Renkler::yesil, MaterialIcon::emojiEvents},
            {QStringLiteral("katilim"), QStringLiteral("Katılım"), Renkler::mavi, MaterialIcon::people},
            {QStringLiteral("yarısma"), QStringLiteral("Yarışma"), Renkler::mor, MaterialIcon::flag},
            {QStringLiteral("proje"), QStringLiteral("Proje"), Renkler::turuncu, MaterialIcon::work},
            {QStringLiteral("rozet"), QStringLiteral("Rozet"), Renkler::kehribar, MaterialIcon::militaryTech},
            {kSertifikaDiger, QStringLiteral("Diğer"), Renkler::gri, MaterialIcon::cardGiftcard},
        },
        {kSertifikaDiger, QStringLiteral("Diğer"), Renkler::gri, MaterialIcon::cardGiftcard});
    return t;
}

Sayfa KurumSertifikaView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Başarı Sertifikaları");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.bildirimUstte = true;
    s.liste = QStringLiteral("sertifikalar");
    s.okumalar = {{s.liste, [](const Baglam &b) { return KurumEgitimApiService::sertifikalarGetir(b.kurumId); }}};
    // One tile per type, 0 too; a code outside the table has none.
    for (const QString &kod : turler().kodlar()) {
        // The code is captured by value because the lambda outlives the loop variable. Going
        // through sertifikaTuru makes a row with no type count on the "diger" tile.
        s.ozet.append({.etiket = turler().etiket(kod), .renk = turler().renk(kod), .ikon = turler().ikon(kod),
                       .liste = s.liste, .say = [kod](const Json &r) { return sertifikaTuru(r) == kod; },
                       .renkli = true});
    }
    s.kart = sertifikaKarti;
    s.detay = sertifikaDetayi;
    // Two columns, a narrow window's too.
    s.izgara = 180;
    s.izgaraSutunu = 2;
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Sertifika Oluştur"), .form = QStringLiteral("ekle")}};
    // The key "ekle" must equal the .form value of the add action above, which is how the button
    // finds this form.
    s.formlar.insert(QStringLiteral("ekle"),
                     {sertifikaFormu(),
                      {.istek = [](const Json &g) { return KurumEgitimApiService::sertifikaEkle(g); },
                       .basari = QStringLiteral("Sertifika oluşturuldu"),
                       .hazirla = bugunTarihli("verilme_tarihi")},
                      {}});
    s.bosMetin = QStringLiteral("Henüz sertifika oluşturulmadı");
    s.bosIkon = MaterialIcon::emojiEvents;
    return s;
}

KurumSertifikaView::KurumSertifikaView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumSertifikaView"));
}
