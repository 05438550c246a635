/*
 * Describes the school bus page as data: two lists, vehicles and students, each with its own tab
 * and card, plus two forms that add to them. The vehicle filter ties the lists together, because
 * the student read passes the chosen vehicle to the service while the vehicle read ignores it. A
 * vehicle card's button sets that filter and moves to the students tab. The lists, the filter, the
 * forms and the row action find each other by string keys, so a key has to change everywhere at
 * once.
 */
#include "kurum_servis_view.h"

#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// This name is used by the vehicle read, its tab, the choices of the assign form and the values of
// the filter. All four depend on the same loaded list.
const QString kAraclar = QStringLiteral("araclar");
const QString kServisOgrencileri = QStringLiteral("ogrenciler");
const QString kAracFiltresi = QStringLiteral("arac");

// Converts the member to text whatever its JSON type, so numbers such as ogrenci_sayisi and
// kapasite can be joined into the card's strings.
QString servisMetni(const Json &r, const char *anahtar)
{
    return json::toString(json::member(r, anahtar));
}

Form aracEkleFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Araç Ekle");
    f.basari = QStringLiteral("Araç eklendi");
    // The capacity's 30 is given twice, as a number for the value and as text for what the field
    // first shows. It is also the figure doluluk() assumes for a vehicle without a capacity, so
    // the three should move together.
    f.alanlar = {
        {.anahtar = QStringLiteral("plaka"), .etiket = QStringLiteral("Plaka*")},
        {.anahtar = QStringLiteral("marka"), .etiket = QStringLiteral("Marka")},
        {.anahtar = QStringLiteral("model"), .etiket = QStringLiteral("Model")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kapasite"), .etiket = QStringLiteral("Kapasite"),
         .varsayilan = 30, .baslangic = QStringLiteral("30"), .enAz = 0},
        {.anahtar = QStringLiteral("sofor_adi"), .etiket = QStringLiteral("Şoför Adı")},
        {.anahtar = QStringLiteral("sofor_telefon"), .etiket = QStringLiteral("Şoför Telefon")},
        {.anahtar = QStringLiteral("guzergah_adi"), .etiket = QStringLiteral("Güzergah Adı")},
    };
    yildizlilarZorunlu(f);
    return f;
}

Form ogrenciAtaFormu()
{
    Form f;
    f.baslik = QStringLiteral("Öğrenci Ata");
    f.onay = QStringLiteral("Ata");
    f.basari = QStringLiteral("Öğrenci atandı");
    // The vehicle choices are not fixed here: they come from the loaded vehicle list, labelled by
    // plate, with a text of their own for when that list is empty.
    f.alanlar = {
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("arac_id"), .etiket = QStringLiteral("Araç Seç"),
         .secenekListesi = kAraclar, .secenekEtiketi = "plaka",
         .bosListeMetni = QStringLiteral("Önce araç eklemeniz gerekiyor")},
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.anahtar = QStringLiteral("veli_telefon"), .etiket = QStringLiteral("Veli Telefon")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("adres"), .etiket = QStringLiteral("Adres"), .satir = 2},
    };
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

// The result is a share, not a percentage, and has no upper limit: 15 students on 30 seats give
// 0.5, and 33 on 30 give 1.1.
double KurumServisView::doluluk(const Json &arac)
{
    const double ogrenci = json::toDouble(json::member(arac, "ogrenci_sayisi"));
    const double kapasite = json::has(arac, "kapasite") ? json::toDouble(json::member(arac, "kapasite")) : 30.0;
    // Written as a negation so that a NaN capacity lands here too, along with zero and negative
    // ones, and the division below never sees them.
    if (!(kapasite > 0))
        return ogrenci > 0 ? 1.0 : 0.0;
    return ogrenci / kapasite;
}

// Both limits are exclusive. With 30 seats, 21 students (0.7) are still green, 27 (0.9) are orange
// and 28 (about 0.93) are red.
QColor KurumServisView::dolulukRengi(double doluluk)
{
    if (doluluk > 0.9)
        return Renkler::kirmizi;
    if (doluluk > 0.7)
        return Renkler::turuncu;
    return Renkler::yesil;
}

Kart KurumServisView::aracKarti(const Json &r)
{
    // Worked out once and used for the badge colour, the bar and the bar's colour, so the three
    // cannot disagree.
    const double oran = doluluk(r);
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::directionsBus;
    k.rozetRenk = dolulukRengi(oran);
    k.baslik = servisMetni(r, "plaka");
    k.satirlar = {{{{{}, servisMetni(r, "guzergah_adi") + QStringLiteral(" • ") + servisMetni(r, "sofor_adi"), {}}}}};
    k.sagMetin = servisMetni(r, "ogrenci_sayisi") + u'/' + servisMetni(r, "kapasite");
    const QString tel = servisMetni(r, "sofor_telefon");
    k.acilan = {
        {{{{}, QStringLiteral("Marka/Model: ") + servisMetni(r, "marka") + u' ' + servisMetni(r, "model"), {}}}},
        {{{{}, QStringLiteral("Şoför Tel: ") + (tel.isEmpty() ? QStringLiteral("-") : tel), {}}}},
    };
    k.pay = oran;
    k.payRenk = k.rozetRenk;
    k.payAcilinca = true;
    k.altDugmelerAcilinca = true;
    // The last value is the key under which sayfa() registers the row action; a different spelling
    // would leave the button without its handler.
    k.altDugmeler = {{QStringLiteral("Öğrencileri Gör"), MaterialIcon::people, {}, QStringLiteral("ogrenciler")}};
    return k;
}

Kart KurumServisView::ogrenciKarti(const Json &r)
{
    // Read ahead of the card because an empty stop is replaced by a text saying that none is
    // given.
    const QString durak = servisMetni(r, "durak_adi");
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::person;
    k.rozetRenk = Renkler::mavi;
    k.baslik = servisMetni(r, "ogrenci_adi");
    k.satirlar = {
        {{{{}, servisMetni(r, "sinif") + QStringLiteral(" • ") + servisMetni(r, "plaka"), {}}}},
        {{{{}, durak.isEmpty() ? QStringLiteral("Durak belirtilmemiş") : durak, {}}}},
    };
    k.sagMetin = servisMetni(r, "veli_telefon");
    return k;
}

Sayfa KurumServisView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Servis Takibi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::sirayla;
    s.okumalar = {
        // The vehicles do not follow the vehicle chosen.
        {.liste = kAraclar,
         .istek = [](const Baglam &b) { return KurumTesisApiService::servislerGetir(b.kurumId); },
         .bagli = {QStringLiteral("-")}},
        {.liste = kServisOgrencileri,
         .istek = [](const Baglam &b) {
             // The filter's current value goes straight to the service, and .bagli names the same
             // filter so that this read is tied to it.
             return KurumTesisApiService::servisOgrenciGetir(b.kurumId, b.filtre(kAracFiltresi));
         },
         .bagli = {kAracFiltresi}},
    };
    // The order matters: the filter's visibility test and the row action below both refer to the
    // students tab as index 1.
    s.sekmeler = {
        {.baslik = QStringLiteral("Araçlar"), .ikon = MaterialIcon::directionsBus, .liste = kAraclar,
         .sayiRozeti = true, .kart = aracKarti, .bosMetin = QStringLiteral("Henüz servis aracı eklenmedi")},
        {.baslik = QStringLiteral("Öğrenciler"), .ikon = MaterialIcon::people, .liste = kServisOgrencileri,
         .kart = ogrenciKarti, .bosMetin = QStringLiteral("Öğrenci bulunamadı")},
    };
    s.filtreler = {{.ad = kAracFiltresi,
                    .degerler = {{kTumu, QStringLiteral("Tüm Araçlar"), {}}},
                    .baslik = QStringLiteral("Araca Göre Filtrele"),
                    .acilir = true,
                    .degerListesi = kAraclar,
                    .etiketAnahtari = "plaka",
                    .gorunur = [](KurumListeController &c) {
                        // The filter belongs to the students tab alone, and without any vehicles
                        // there would be nothing to choose between.
                        return c.seciliSekme() == 1 && !c.liste(kAraclar)().isEmpty();
                    },
                    .yoksaIlki = true}};
    s.eylemler = {{.ikon = MaterialIcon::add,
                   .ipucu = QStringLiteral("Ekle"),
                   .menu = {{.etiket = QStringLiteral("Araç Ekle"), .form = QStringLiteral("arac")},
                            {.etiket = QStringLiteral("Öğrenci Ata"), .form = QStringLiteral("ogrenci")}}}};
    s.formlar.insert(QStringLiteral("arac"),
                     {aracEkleFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::servisEkle(g); }}, {}});
    s.formlar.insert(QStringLiteral("ogrenci"),
                     {ogrenciAtaFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::servisOgrenciEkle(g); },
                       // The vehicle's id goes as the number it is.
                       .hazirla = [](Json &g) -> std::optional<QString> {
                           // Overwrites the chosen value in the body with an integer before
                           // servisOgrenciEkle receives it. The other fields go as the form gives
                           // them.
                           g["arac_id"] = json::toInt(json::member(g, "arac_id"));
                           return std::nullopt;
                       }},
                      {}});
    // The vehicle's students: its id chosen in the filter, on the students tab.
    s.satirEylemleri.insert(QStringLiteral("ogrenciler"),
                            {.sayfada = [](KurumListeController &c, const Json &arac) {
                                 // The filter holds its value as text, so the numeric id is
                                 // converted. It is set before the tab changes, so the students
                                 // tab is entered with the vehicle already chosen.
                                 c.sec(kAracFiltresi, QString::number(satirId(arac)));
                                 c.seciliSekme = 1;
                             }});
    s.bosIkon = MaterialIcon::directionsBus;
    return s;
}

KurumServisView::KurumServisView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumServisView"));
}
