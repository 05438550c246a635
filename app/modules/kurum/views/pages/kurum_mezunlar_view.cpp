/*
 * Describes the graduates page as data for OfisSayfaView: one list with a search, year chips,
 * three figures and an add form. A single read, narrowed by year and search text, brings both the
 * graduates and the spread over the years from which the chips are made. mezunKarti() turns each
 * graduate into a card whose further lines depend on which fields are filled, and the figures are
 * taken from the same loaded list.
 */
#include "kurum_mezunlar_view.h"

#include "core/clock.h"
#include "core/turkish_text.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kMezunListesi = QStringLiteral("mezunlar");
const QString kMezunYillari = QStringLiteral("yil_dagilimi");

QString mezunMetni(const Json &r, std::string_view anahtar)
{
    return json::stringAt(r, anahtar);
}

Kart mezunKarti(const Json &r)
{
    const QString ad = mezunMetni(r, "ad_soyad");
    Kart k;
    k.id = satirId(r);
    // TurkishText::upper is there for letters such as "i", whose Turkish capital is "İ" where
    // QString::toUpper gives "I". An empty name shows "?".
    k.basHarfler = ad.isEmpty() ? QStringLiteral("?") : TurkishText::upper(ad.left(1));
    k.fotoRenk = Renkler::mavi;
    k.baslik = ad;
    k.satirlar.append({{{{}, mezunMetni(r, "mezuniyet_yili") + QStringLiteral(" • ") + mezunMetni(r, "sinif"), {}}}});
    // The lines of the opened part are added one by one, so empty fields leave no blank rows. The
    // university decides on its line, while for the work line below either the job or the company
    // is enough.
    if (!mezunMetni(r, "universite").isEmpty())
        k.acilan.append({{{MaterialIcon::school, mezunMetni(r, "universite") + QStringLiteral(" - ") + mezunMetni(r, "bolum"),
                           Renkler::mavi}}});
    if (!mezunMetni(r, "meslek").isEmpty() || !mezunMetni(r, "sirket").isEmpty())
        k.acilan.append({{{MaterialIcon::work, mezunMetni(r, "meslek") + QStringLiteral(" @ ") + mezunMetni(r, "sirket"),
                           Renkler::yesil}}});
    if (!mezunMetni(r, "sehir").isEmpty())
        k.acilan.append({{{MaterialIcon::place, mezunMetni(r, "sehir"), Renkler::kirmizi}}});
    // Mail and phone share one line, which is added when at least one of them is filled.
    Satir iletisim;
    if (!mezunMetni(r, "email").isEmpty())
        iletisim.parcalar.append({MaterialIcon::mail, mezunMetni(r, "email"), {}});
    if (!mezunMetni(r, "telefon").isEmpty())
        iletisim.parcalar.append({MaterialIcon::phone, mezunMetni(r, "telefon"), {}});
    if (!iletisim.parcalar.isEmpty())
        k.acilan.append(iletisim);
    if (!mezunMetni(r, "basari_hikayesi").isEmpty())
        k.acilan.append({{{MaterialIcon::star, QStringLiteral("Başarı Hikayesi: ") + mezunMetni(r, "basari_hikayesi"), {}}}, 4});
    return k;
}

Form mezunFormu()
{
    // sayfa() builds this form along with the page, so the year offered is the one at that moment,
    // not at the opening of the dialog.
    const int yil = Clock::now().date().year();
    Form f;
    f.baslik = QStringLiteral("Mezun Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad_soyad"), .etiket = QStringLiteral("Ad Soyad*")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("mezuniyet_yili"), .etiket = QStringLiteral("Mezuniyet Yılı"),
         .varsayilan = yil, .baslangic = QString::number(yil), .enFazla = 4},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Son Sınıf"), .yanYana = true},
        {.anahtar = QStringLiteral("universite"), .etiket = QStringLiteral("Üniversite")},
        {.anahtar = QStringLiteral("bolum"), .etiket = QStringLiteral("Bölüm")},
        {.anahtar = QStringLiteral("meslek"), .etiket = QStringLiteral("Meslek")},
        {.anahtar = QStringLiteral("sirket"), .etiket = QStringLiteral("Şirket"), .yanYana = true},
        {.anahtar = QStringLiteral("sehir"), .etiket = QStringLiteral("Şehir")},
        {.anahtar = QStringLiteral("email"), .etiket = QStringLiteral("E-posta")},
        {.anahtar = QStringLiteral("telefon"), .etiket = QStringLiteral("Telefon")},
    };
    yildizlilarZorunlu(f);
    return f;
}

// Makes the test by which a figure counts rows: the field must not be empty. The key is captured
// by value because the returned function outlives this call.
std::function<bool(const Json &)> mezunDolu(std::string anahtar)
{
    return [anahtar](const Json &r) { return !json::stringAt(r, anahtar).isEmpty(); };
}
} // namespace

Sayfa KurumMezunlarView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Mezun Takibi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.bildirimUstte = true;
    s.liste = kMezunListesi;
    // One reply feeds two lists: the graduates go to kMezunListesi, and the reply's `yil_dagilimi`
    // goes to kMezunYillari through ekHedefler. The names "yil" and "arama" must match the filter
    // and the search parameter set below.
    s.okumalar = {{.liste = kMezunListesi,
                   .istek = [](const Baglam &b) {
                       return KurumIletisimApiService::mezunlarFiltreli(b.kurumId, b.filtre(QStringLiteral("yil")),
                                                                        b.filtre(QStringLiteral("arama")));
                   },
                   .ekHedefler = {{kMezunYillari, "yil_dagilimi"}}}};
    s.arama = {.ipucu = QStringLiteral("Mezun, üniversite veya şirket ara..."), .parametre = QStringLiteral("arama")};
    // Starts with the fixed kTumu chip; the others come from the rows of kMezunYillari, with
    // `mezuniyet_yili` as the code and the count in the label, as in "2020 (14)".
    Filtre yil{QStringLiteral("yil"), {{kTumu, kTumu, Renkler::mavi}}};
    yil.degerListesi = kMezunYillari;
    yil.kodAnahtari = "mezuniyet_yili";
    yil.degerEtiketi = [](const Json &r) {
        return QStringLiteral("%1 (%2)").arg(json::stringAt(r, "mezuniyet_yili"), json::stringAt(r, "sayi"));
    };
    s.filtreler = {yil};
    // The figures under the search field and the year chips.
    s.ozetAltta = true;
    // The three figures on one light blue band.
    s.ozetBandi = Renkler::mavi;
    // The figures are taken from the loaded list, so they follow the year and search in force. The
    // third tests `meslek` alone: a graduate with a company but no job has a work line on the card
    // yet is not counted here.
    s.ozet = {
        {.etiket = QStringLiteral("Toplam Mezun"), .renk = Renkler::mavi, .ikon = MaterialIcon::people, .liste = kMezunListesi},
        {.etiket = QStringLiteral("Üniversiteli"), .renk = Renkler::mavi, .ikon = MaterialIcon::school,
         .liste = kMezunListesi, .say = mezunDolu("universite")},
        {.etiket = QStringLiteral("Çalışan"), .renk = Renkler::mavi, .ikon = MaterialIcon::work, .liste = kMezunListesi,
         .say = mezunDolu("meslek")},
    };
    s.kart = mezunKarti;
    s.eylemler = {{.ikon = MaterialIcon::personAdd, .ipucu = QStringLiteral("Mezun Ekle"), .form = QStringLiteral("ekle")}};
    // The key "ekle" is what the add button above names as its form.
    s.formlar.insert(QStringLiteral("ekle"),
                     {mezunFormu(),
                      {.istek = [](const Json &g) { return KurumIletisimApiService::mezunEkle(g); },
                       .basari = QStringLiteral("Mezun eklendi")},
                      {}});
    s.bosMetin = QStringLiteral("Mezun bulunamadı");
    s.bosIkon = MaterialIcon::school;
    return s;
}

KurumMezunlarView::KurumMezunlarView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumMezunlarView"));
}
