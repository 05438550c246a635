/*
 * Describes the laboratory page as data for OfisSayfaView: a grid of labs, the bookings of one
 * day, and a form for adding each. The reads fill the lab and booking lists, and the card
 * functions turn their rows into tiles and cards, taking icons, labels and colours from the two
 * code tables. The lab list also supplies the choices of the booking form. On sending a booking,
 * saatDenetimi() checks the hours and rezervasyonGovdesi() rebuilds the body, with the day taken
 * from the page instead of a field.
 */
#include "kurum_lab_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"
#include "widgets/role_color_scheme.h"

using namespace Ofis;

namespace {
const QString kLablar = QStringLiteral("lablar");
const QString kRezervasyonlar = QStringLiteral("rezervasyonlar");

QString labMetni(const Json &r, const char *anahtar)
{
    return json::toString(json::member(r, anahtar));
}

// The whole hours from `ilk` to `son`, "08:00" and on.
QList<Secenek> saatler(int ilk, int son)
{
    // Both ends are included: saatler(8, 17) gives ten entries, "08:00" to "17:00", and an `ilk`
    // above `son` gives none. The zero padding must stay, as saatDenetimi() compares these texts:
    // "09:00" sorts before "10:00", while "9:00" would sort after it.
    QList<Secenek> out;
    for (int s = ilk; s <= son; ++s)
        out.append({QStringLiteral("%1:00").arg(s, 2, 10, QLatin1Char('0')), {}});
    return out;
}

// Builds the add-lab form. The type starts at "bilgisayar", which must stay a code of
// labTurleri(), and the capacity at 30. The starred fields are handled last, once the list of
// fields is complete.
Form labFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Lab Ekle");
    f.basari = QStringLiteral("Laboratuvar eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("lab_adi"), .etiket = QStringLiteral("Lab Adı*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("lab_turu"), .etiket = QStringLiteral("Lab Türü"),
         .baslangic = QStringLiteral("bilgisayar"), .secenekler = secenekler(KurumLabView::labTurleri())},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kapasite"), .etiket = QStringLiteral("Kapasite"),
         .varsayilan = 30, .baslangic = QStringLiteral("30"), .enAz = 0},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum")},
        {.anahtar = QStringLiteral("sorumlu_adi"), .etiket = QStringLiteral("Sorumlu")},
    };
    yildizlilarZorunlu(f);
    return f;
}

// Builds the booking form. The lab choice takes its options from the loaded kLablar list, labelled
// by `lab_adi`, with a hint for an empty list. Start hours run from 8 to 17 and end hours from 9
// to 18, so each start has a later end to pick.
Form rezervasyonFormu()
{
    Form f;
    f.baslik = QStringLiteral("Rezervasyon Yap");
    f.onay = QStringLiteral("Rezerve Et");
    f.basari = QStringLiteral("Rezervasyon yapıldı");
    f.alanlar = {
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("lab_id"), .etiket = QStringLiteral("Lab Seç"),
         .secenekListesi = kLablar, .secenekEtiketi = "lab_adi",
         .bosListeMetni = QStringLiteral("Önce laboratuvar eklemeniz gerekiyor")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("baslangic_saati"), .etiket = QStringLiteral("Başlangıç"),
         .baslangic = QStringLiteral("09:00"), .secenekler = saatler(8, 17)},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("bitis_saati"), .etiket = QStringLiteral("Bitiş"),
         .baslangic = QStringLiteral("10:00"), .secenekler = saatler(9, 18), .yanYana = true},
        {.anahtar = QStringLiteral("ogretmen_adi"), .etiket = QStringLiteral("Öğretmen Adı")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.anahtar = QStringLiteral("ders"), .etiket = QStringLiteral("Ders")},
    };
    f.denetle = KurumLabView::saatDenetimi;
    return f;
}

// The booking's body in its order, the day shown first after the lab.
std::optional<QString> rezervasyonGovdesi(Json &g)
{
    // The new object is filled before g is replaced, and keys not listed here are dropped. `tarih`
    // is no field of the form: it arrives under the name given as gunAnahtari in sayfa(), so the
    // two must match. toInt makes the lab's id go out as a number.
    Json out = Json::object();
    out["kurum_id"] = json::member(g, "kurum_id");
    out["lab_id"] = json::toInt(json::member(g, "lab_id"));
    out["tarih"] = json::member(g, "tarih");
    for (const char *k : {"baslangic_saati", "bitis_saati", "ogretmen_adi", "sinif", "ders"})
        out[k] = json::member(g, k);
    g = std::move(out);
    return std::nullopt;
}
} // namespace

const KodTablosu &KurumLabView::labTurleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("bilgisayar"), QStringLiteral("Bilgisayar Lab"), {}, MaterialIcon::computer},
            {QStringLiteral("fen"), QStringLiteral("Fen Lab"), {}, MaterialIcon::science},
            {QStringLiteral("kimya"), QStringLiteral("Kimya Lab"), {}, MaterialIcon::biotech},
            {QStringLiteral("fizik"), QStringLiteral("Fizik Lab"), {}, MaterialIcon::timer},
            {QStringLiteral("biyoloji"), QStringLiteral("Biyoloji Lab"), {}, MaterialIcon::forest},
            {QStringLiteral("dil"), QStringLiteral("Dil Lab"), {}, MaterialIcon::translate},
            {QStringLiteral("muzik"), QStringLiteral("Müzik Odası"), {}, MaterialIcon::mic},
            {QStringLiteral("sanat"), QStringLiteral("Sanat Atölyesi"), {}, MaterialIcon::palette},
            {QStringLiteral("spor"), QStringLiteral("Spor Salonu"), {}, MaterialIcon::sports},
            {QStringLiteral("toplanti"), QStringLiteral("Toplantı Odası"), {}, MaterialIcon::meetingRoom},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, MaterialIcon::place},
        },
        MaterialIcon::place);
    return t;
}

const KodTablosu &KurumLabView::rezervasyonDurumlari()
{
    // The second argument is the entry to fall back on for a code outside the list. It matches
    // rezervasyonKarti(), which takes a booking without a status as "bekliyor".
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("onaylandi"), QStringLiteral("Onaylı"), Renkler::yesil, {}},
            {QStringLiteral("iptal"), QStringLiteral("İptal"), Renkler::kirmizi, {}},
            {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
        },
        {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}});
    return t;
}

// Returns the message to show, or an empty text when the hours are in order. Equal hours are
// refused too: "10:00" to "10:00" gives the message, "09:00" to "10:00" passes.
QString KurumLabView::saatDenetimi(const Girdi &g)
{
    // "HH:00" texts compare as their hours do.
    return g.value(QStringLiteral("bitis_saati")) <= g.value(QStringLiteral("baslangic_saati"))
               ? QStringLiteral("Bitiş saati başlangıçtan sonra olmalı")
               : QString();
}

Kart KurumLabView::labKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.ortali = true;
    // A row without `lab_turu` counts as "diger" and gets that type's icon.
    k.rozet = labTurleri().ikon(json::stringAt(r, "lab_turu", QStringLiteral("diger")));
    k.rozetRenk = RoleColorScheme::of(UserRole::kurum).primary;
    k.baslik = labMetni(r, "lab_adi");
    k.baslikSatiri = 2;
    k.satirlar = {{{{{}, QStringLiteral("Kapasite: ") + labMetni(r, "kapasite"), {}}}}};
    if (const QString konum = labMetni(r, "konum"); !konum.isEmpty())
        k.satirlar.append({{{{}, konum, {}}}});
    // Lets the tile open the details, which labDetayi() builds and sayfa() sets as s.detay.
    k.acilir = true;
    return k;
}

Detay KurumLabView::labDetayi(const Json &r)
{
    Detay d;
    d.baslik = labMetni(r, "lab_adi");
    const QString tur = labMetni(r, "lab_turu");
    // A lab without a place or a person in charge keeps the line with a dash here, whereas the
    // tile leaves its place line out.
    d.satirlar = {
        {{}, QStringLiteral("Tür: ") + labTurleri().etiket(tur), {}},
        {{}, QStringLiteral("Kapasite: ") + labMetni(r, "kapasite"), {}},
        {{}, QStringLiteral("Konum: ") + (json::has(r, "konum") ? labMetni(r, "konum") : QStringLiteral("-")), {}},
        {{}, QStringLiteral("Sorumlu: ") + (json::has(r, "sorumlu_adi") ? labMetni(r, "sorumlu_adi") : QStringLiteral("-")), {}},
    };
    // The equipment takes two lines, heading and text, and both are left out when the text is
    // empty.
    if (const QString donanim = labMetni(r, "donanim"); !donanim.isEmpty()) {
        d.satirlar.append({{}, QStringLiteral("Donanım:"), {}});
        d.satirlar.append({{}, donanim, {}});
    }
    return d;
}

Kart KurumLabView::rezervasyonKarti(const Json &r)
{
    const QString durum = json::stringAt(r, "durum", QStringLiteral("bekliyor"));
    const QString baslangic = labMetni(r, "baslangic_saati");
    Kart k;
    k.id = satirId(r);
    k.kutu = 56;
    k.plaka = true;
    // Keeps hours and minutes for the box: "09:00:00" becomes "09:00", and a shorter text stays as
    // it is.
    k.kutuUst = baslangic.left(5);
    k.rozetRenk = rezervasyonDurumlari().renk(durum);
    k.baslik = labMetni(r, "lab_adi");
    k.satirlar = {{{{{}, baslangic + QStringLiteral(" - ") + labMetni(r, "bitis_saati"), {}}}},
                  {{{{}, labMetni(r, "ogretmen_adi") + QStringLiteral(" • ") + labMetni(r, "sinif"), {}}}}};
    k.cip = rezervasyonDurumlari().etiket(durum);
    // Reuses the status colour, so it must stay after the line that sets rozetRenk.
    k.cipRenk = k.rozetRenk;
    k.cipDolu = true;
    return k;
}

Sayfa KurumLabView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Laboratuvar Rezervasyon");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::sirayla;
    // The lab list serves both the tiles and the lab choice of the booking form. Bookings are read
    // for a single day, the one b.gunMetni() gives.
    s.okumalar = {
        {.liste = kLablar, .istek = [](const Baglam &b) { return KurumTesisApiService::lablarGetir(b.kurumId); }},
        {.liste = kRezervasyonlar,
         .istek = [](const Baglam &b) { return KurumTesisApiService::labRezervasyonGetir(b.kurumId, b.gunMetni()); }},
    };
    s.sekmeler = {
        {.baslik = QStringLiteral("Lablar"), .ikon = MaterialIcon::science, .liste = kLablar, .sayiRozeti = true,
         .kart = labKarti, .bosMetin = QStringLiteral("Henüz laboratuvar eklenmedi"), .izgara = 160, .izgaraSutunu = 2},
        {.baslik = QStringLiteral("Rezervasyonlar"), .ikon = MaterialIcon::calendarMonth, .liste = kRezervasyonlar,
         .kart = rezervasyonKarti, .bosMetin = QStringLiteral("Bu tarihte rezervasyon yok")},
    };
    s.gunAdimi = GunAdimi::secici;
    s.gunAraligi = {-30, 365};
    // An index into s.sekmeler: the day step belongs to the second tab, the bookings. Reordering
    // the tabs means changing this number.
    s.gunAdimiSekmesi = 1;
    s.detay = labDetayi;
    // One add button opens a menu of two entries; each `form` text must be a key of s.formlar
    // below.
    s.eylemler = {{.ikon = MaterialIcon::add,
                   .ipucu = QStringLiteral("Ekle"),
                   .menu = {{.etiket = QStringLiteral("Lab Ekle"), .form = QStringLiteral("lab")},
                            {.etiket = QStringLiteral("Rezervasyon Yap"), .form = QStringLiteral("rezervasyon")}}}};
    s.formlar.insert(QStringLiteral("lab"),
                     {labFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::labEkle(g); }}, {}});
    s.formlar.insert(QStringLiteral("rezervasyon"),
                     {rezervasyonFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::labRezervasyonEkle(g); },
                       .hazirla = rezervasyonGovdesi,
                       .gunAnahtari = "tarih"},
                      {}});
    s.bosIkon = MaterialIcon::science;
    return s;
}

KurumLabView::KurumLabView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumLabView"));
}
