/*
 * Describes the library page as data and hands it to OfisSayfaView through the constructor. Two
 * reads fill the book and loan lists, and each tab names its list and the function that turns a
 * row into a card. Card buttons carry an action key that sayfa() must register under the same text
 * in satirEylemleri; the add button finds its form in formlar the same way. Row actions build a
 * JSON body and send it through KurumTesisApiService. The view keeps no state of its own, and the
 * overdue check reads Clock at each call.
 */
#include "kurum_kutuphane_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kKitaplar = QStringLiteral("kitaplar");
const QString kOduncler = QStringLiteral("oduncler");
const QString kKategori = QStringLiteral("kategori");
const QColor kKutuphaneAcikKirmizi{0xFFFFEBEE};

QString kitapMetni(const Json &r, const char *anahtar)
{
    return json::toString(json::member(r, anahtar));
}

// Builds the add-book form. The copy count starts at 1 with 0 as its lower bound. The category
// starts at "genel", which must stay a code of kategoriler(), since the options come from that
// table.
Form kitapFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Kitap Ekle");
    f.basari = QStringLiteral("Kitap eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("kitap_adi"), .etiket = QStringLiteral("Kitap Adı*")},
        {.anahtar = QStringLiteral("yazar"), .etiket = QStringLiteral("Yazar")},
        {.anahtar = QStringLiteral("raf_no"), .etiket = QStringLiteral("Raf No")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("adet"), .etiket = QStringLiteral("Adet"),
         .varsayilan = 1, .baslangic = QStringLiteral("1"), .enAz = 0},
        {.tur = AlanTuru::secim, .anahtar = kKategori, .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("genel"), .secenekler = secenekler(KurumKutuphaneView::kategoriler())},
    };
    // Works on the fields already in the form, so it has to come after f.alanlar is filled; the
    // star in "Kitap Adı*" marks a field for it.
    yildizlilarZorunlu(f);
    return f;
}

// Row action behind the lend button of a book card: it asks for the pupil in a form, then reshapes
// the body before the send.
SatirEylemi oduncVerme()
{
    Form f;
    f.baslik = QStringLiteral("Ödünç Ver");
    f.onay = QStringLiteral("Ödünç Ver");
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
    };
    yildizlilarZorunlu(f);
    f.ustMetin = [](const Json &kitap) { return QStringLiteral("Kitap: %1").arg(kitapMetni(kitap, "kitap_adi")); };
    SatirEylemi e;
    // Copies the form, so later changes to f would not reach the action.
    e.form = f;
    e.gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::kutuphaneOduncVer(g); },
                  .basari = QStringLiteral("Kitap ödünç verildi"),
                  // The book's id goes as `kitap_id`, after the institution.
                  .hazirla = [](Json &g) -> std::optional<QString> {
                      // Fills a new object from g and replaces g last, since g is both source and
                      // target. Keys not copied here, the row's `id` among them, do not go out:
                      // {kurum_id 5, id 12, ogrenci_adi "Ali", sinif "7A"} becomes {kurum_id 5,
                      // kitap_id 12, ogrenci_adi "Ali", sinif "7A"}.
                      Json out{{"kurum_id", json::member(g, "kurum_id")}, {"kitap_id", json::member(g, "id")}};
                      out["ogrenci_adi"] = json::member(g, "ogrenci_adi");
                      out["sinif"] = json::member(g, "sinif");
                      g = std::move(out);
                      return std::nullopt;
                  }};
    return e;
}
} // namespace

const KodTablosu &KurumKutuphaneView::kategoriler()
{
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("genel"), QStringLiteral("Genel"), {}, {}},
        {QStringLiteral("roman"), QStringLiteral("Roman"), {}, {}},
        {QStringLiteral("hikaye"), QStringLiteral("Hikaye"), {}, {}},
        {QStringLiteral("bilim"), QStringLiteral("Bilim"), {}, {}},
        {QStringLiteral("tarih"), QStringLiteral("Tarih"), {}, {}},
        {QStringLiteral("felsefe"), QStringLiteral("Felsefe"), {}, {}},
        {QStringLiteral("egitim"), QStringLiteral("Eğitim"), {}, {}},
    });
    return t;
}

bool KurumKutuphaneView::gecikti(const Json &odunc)
{
    const QString metin = kitapMetni(odunc, "son_iade_tarihi").trimmed();
    // Ten characters are taken as a bare date: due on the 10th, a loan becomes overdue on the
    // 11th. A ten-character text that is no date ends here as not overdue, without trying the
    // forms below.
    if (metin.size() == 10) {
        const QDate gun = QDate::fromString(metin, QStringLiteral("yyyy-MM-dd"));
        // Due at the end of that day.
        return gun.isValid() && Clock::now().date() > gun;
    }
    // Tried in turn: with seconds, without seconds, then ISO. A later form is tried only when the
    // one before failed, and an empty text fails them all.
    QDateTime an = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!an.isValid())
        an = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!an.isValid())
        an = QDateTime::fromString(metin, Qt::ISODate);
    return an.isValid() && an < Clock::now();
}

Kart KurumKutuphaneView::kitapKarti(const Json &r)
{
    // Needed as a number for the stock checks, while the box shows the same field as text. With 0
    // of 5 left the card shows "0/5" in red and has no lend button; with 3 of 5 it shows "3/5" in
    // green and offers lending.
    const qint64 mevcut = json::toInt(json::member(r, "mevcut_adet"));
    Kart k;
    k.id = satirId(r);
    k.kutu = 52;
    k.plaka = true;
    k.kutuUst = kitapMetni(r, "mevcut_adet") + u'/' + kitapMetni(r, "adet");
    k.rozetRenk = mevcut > 0 ? Renkler::yesil : Renkler::kirmizi;
    k.baslik = kitapMetni(r, "kitap_adi");
    const QString raf = kitapMetni(r, "raf_no");
    k.satirlar = {{{{{}, kitapMetni(r, "yazar") + QStringLiteral(" • Raf: ") + (raf.isEmpty() ? QStringLiteral("-") : raf), {}}}}};
    // The last text of a button is its action key, so "odunc" and "sil" must match the inserts in
    // sayfa().
    if (mevcut > 0)
        k.altDugmeler.append({QStringLiteral("Ödünç Ver"), MaterialIcon::send, Renkler::mavi, QStringLiteral("odunc")});
    k.altDugmeler.append({QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi, QStringLiteral("sil")});
    k.silEylemi = QStringLiteral("sil");
    return k;
}

Kart KurumKutuphaneView::oduncKarti(const Json &r)
{
    // Asked once and kept, so the icon, its colour, the due line and the background agree even if
    // the due moment passes while the card is built.
    const bool gec = gecikti(r);
    Kart k;
    k.id = satirId(r);
    k.rozet = gec ? MaterialIcon::warning : MaterialIcon::book;
    k.rozetRenk = gec ? Renkler::kirmizi : Renkler::yesil;
    k.baslik = kitapMetni(r, "kitap_adi");
    k.satirlar = {{{{{}, QStringLiteral("%1 (%2)").arg(kitapMetni(r, "ogrenci_adi"), kitapMetni(r, "sinif")), {}}}},
                  {{{{}, QStringLiteral("Son iade: ") + kitapMetni(r, "son_iade_tarihi"), gec ? Renkler::kirmizi : QColor()}}}};
    if (gec)
        k.zemin = kKutuphaneAcikKirmizi;
    k.altDugmeler = {{QStringLiteral("İade Al"), MaterialIcon::assignmentReturn, Renkler::mavi, QStringLiteral("iade")}};
    return k;
}

Sayfa KurumKutuphaneView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Kütüphane Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::sirayla;
    // Search text and category go to the book read alone; loans are asked for by institution.
    // tamSayilar stores a number from the reply under a name that a tab's `toplam` refers to.
    s.okumalar = {
        {.liste = kKitaplar,
         .istek = [](const Baglam &b) {
             return KurumTesisApiService::kutuphanekitaplar(b.kurumId, b.filtre(QStringLiteral("arama")), b.filtre(kKategori));
         },
         .tamSayilar = {{"toplam_kitap", QStringLiteral("toplam_kitap")}}},
        {.liste = kOduncler,
         .istek = [](const Baglam &b) { return KurumTesisApiService::kutuphaneOdunc(b.kurumId); },
         .tamSayilar = {{"geciken_sayi", QStringLiteral("geciken_sayi")}}},
    };
    // Tab order matters, as the category filter below tests for index 0. The loans badge takes the
    // reply's overdue count, so it can differ from the number of cards, which are the rows whose
    // `durum` is "odunc".
    s.sekmeler = {
        {.baslik = QStringLiteral("Kitaplar"), .ikon = MaterialIcon::book, .liste = kKitaplar, .sayiRozeti = true,
         .kart = kitapKarti, .bosMetin = QStringLiteral("Kitap bulunamadı"), .toplam = QStringLiteral("toplam_kitap")},
        {.baslik = QStringLiteral("Ödünç"), .ikon = MaterialIcon::swapVert, .liste = kOduncler, .sayiRozeti = true,
         .kart = oduncKarti, .bosMetin = QStringLiteral("Aktif ödünç kaydı yok"), .toplam = QStringLiteral("geciken_sayi"),
         .satirlar = [](const QList<Json> &oduncler) {
             QList<Json> out;
             for (const Json &o : oduncler) {
                 if (json::stringAt(o, "durum") == u"odunc")
                     out.append(o);
             }
             return out;
         }},
    };
    // The parameter name has to be the one the book read passes to b.filtre().
    s.arama = {.ipucu = QStringLiteral("Kitap ara..."), .parametre = QStringLiteral("arama")};
    s.filtreler = {{.ad = kKategori,
                    .degerler = filtreDegerleri(kategoriler()),
                    .baslik = QStringLiteral("Kategori"),
                    .acilir = true,
                    .gorunur = [](KurumListeController &c) { return c.seciliSekme() == 0; }}};
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Kitap Ekle"), .form = QStringLiteral("kitap")}};
    s.formlar.insert(QStringLiteral("kitap"),
                     {kitapFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::kutuphaneKitapEkle(g); }}, {}});
    s.satirEylemleri.insert(QStringLiteral("odunc"), oduncVerme());
    // This action sits on loan cards, so the `id` it sends is the loan's; the "sil" body below has
    // the same shape but carries a book's id.
    s.satirEylemleri.insert(
        QStringLiteral("iade"),
        {.soru = {.baslik = QStringLiteral("İade alınsın mı?"),
                  .metin = [](const Json &r) {
                      return QStringLiteral("\"%1\" kitabı %2 öğrencisinden iade alınacak.")
                          .arg(kitapMetni(r, "kitap_adi"), kitapMetni(r, "ogrenci_adi"));
                  },
                  .dugme = QStringLiteral("İade Al"),
                  .yikici = false},
         // The institution's id goes first; the send fills it in.
         .govde = [](const Json &r) { return Json{{"kurum_id", 0}, {"id", satirId(r)}}; },
         .gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::kutuphaneIade(g); },
                      .basari = QStringLiteral("Kitap iade alındı")}});
    s.satirEylemleri.insert(
        QStringLiteral("sil"),
        {.soru = {.baslik = QStringLiteral("Kitabı Sil"),
                  .metin = [](const Json &r) {
                      return QStringLiteral("\"%1\" silinecek. Bu kitabı silmek istediğinize emin misiniz?")
                          .arg(kitapMetni(r, "kitap_adi"));
                  }},
         .govde = [](const Json &r) { return Json{{"kurum_id", 0}, {"id", satirId(r)}}; },
         .gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::kutuphaneKitapSil(g); },
                      .basari = QStringLiteral("Kitap silindi")}});
    s.bosIkon = MaterialIcon::localLibrary;
    return s;
}

KurumKutuphaneView::KurumKutuphaneView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumKutuphaneView"));
}
