/*
 * Describes the clubs page as two panes over one list controller: the first lists the clubs, the
 * second shows the chosen club's header, members and member form. The chosen id lives in one
 * shared number captured by the lambdas of both panes, with 0 for no choice. A tap writes that
 * number and then sets the controller's filter, which the members read turns back into an id. The
 * club's row itself is not kept but looked up in the loaded list at each use, so header, empty
 * text and add button follow that list.
 */
#include "kurum_kulupler_view.h"

#include "core/turkish_text.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_iki_sayfa.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/app_colors.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kKulupler = QStringLiteral("kulupler");
const QString kUyeler = QStringLiteral("uyeler");
// Names the filter that a tap sets and the members read looks up. The form key below has the same
// text but a separate use.
const QString kKulup = QStringLiteral("kulup");
const QString kKulupFormu = QStringLiteral("kulup");
const QString kUyeFormu = QStringLiteral("uye");

// The chosen club among the loaded ones; none when nothing is chosen or it is gone.
std::optional<Json> seciliKulup(KurumListeController &c, qint64 id)
{
    if (id <= 0)
        return std::nullopt;
    // Returns a copy of the row, so what the caller holds does not depend on the list staying
    // loaded. If two rows had the same id, the first would win.
    for (const Json &k : c.liste(kKulupler)()) {
        if (satirId(k) == id)
            return k;
    }
    return std::nullopt;
}

// An empty name sends nothing and says nothing; a name of blanks goes as typed.
std::optional<QString> adiBossa(const Json &govde, std::string_view anahtar)
{
    // The two results must not be mixed up: nullopt lets the body go on, while an optional holding
    // an empty text stops it without a message.
    return json::stringAt(govde, anahtar).isEmpty() ? std::optional<QString>(QString()) : std::nullopt;
}

Form kulupFormu()
{
    QList<Secenek> gunler;
    // The day's name is itself the option's code and has no separate label, which fits detayMetni,
    // where the stored day is printed as it comes. fromUtf8 is needed for letters such as "ş" and
    // "ı".
    for (const char *g : {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"})
        gunler.append({QString::fromUtf8(g), {}});
    Form f;
    f.baslik = QStringLiteral("Yeni Kulüp Ekle");
    f.uyariUstte = true;
    f.alanlar = {
        {.anahtar = QStringLiteral("kulup_adi"), .etiket = QStringLiteral("Kulüp Adı*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("spor"), .secenekler = secenekler(KurumKuluplerView::kategoriler())},
        {.anahtar = QStringLiteral("danisman_adi"), .etiket = QStringLiteral("Danışman Öğretmen")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("toplanti_gunu"), .etiket = QStringLiteral("Toplantı Günü"),
         .secenekler = gunler},
        {.anahtar = QStringLiteral("mekan"), .etiket = QStringLiteral("Mekan")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("max_uye"), .etiket = QStringLiteral("Max Üye"),
         .varsayilan = 30, .baslangic = QStringLiteral("30")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"),
         .satir = 2},
    };
    return f;
}

// The role codes are those of roller(). A code added here alone would be shown as a plain member,
// because that table falls back to "uye".
Form uyeFormu()
{
    Form f;
    f.baslik = QStringLiteral("Üye Ekle");
    f.uyariUstte = true;
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("rol"), .etiket = QStringLiteral("Rol"),
         .secenekler = {{QStringLiteral("uye"), QStringLiteral("Üye")},
                        {QStringLiteral("yonetici"), QStringLiteral("Yönetici")},
                        {QStringLiteral("baskan"), QStringLiteral("Başkan")}}},
    };
    return f;
}

// The club list: its count over the rows, a tap chooses a club.
Sayfa kulupListesi(std::shared_ptr<qint64> secili)
{
    Sayfa s;
    s.liste = kKulupler;
    // The lambda holds the shared pointer, not the number, so each card built after a tap compares
    // its row with the new choice.
    s.kart = [secili](const Json &k) { return KurumKuluplerView::kulupKarti(k, satirId(k) == *secili); };
    s.ust.ikon = MaterialIcon::groups;
    s.ust.listeler = {kKulupler};
    s.ust.gorunum = [](KurumListeController &c) {
        return UstGorunum{QStringLiteral("%1 Kulüp").arg(c.liste(kKulupler)().size()), MaterialIcon::groups, {}, {}};
    };
    s.dokunus = [secili](KurumListeController &c, const Json &k) {
        const qint64 id = satirId(k);
        // A row without a positive id cannot be chosen, since 0 already means no choice; the tap
        // ends before anything is changed.
        if (id <= 0)
            return;
        *secili = id;
        // The id is stored before this call, so whatever the filter sets off already finds the new
        // club in the shared number. The filter carries text: club 7 is set as "7" and read back
        // as 7 in sayfa().
        c.sec(kKulup, QString::number(id));
    };
    s.bosMetin = QStringLiteral("Henüz kulüp eklenmedi");
    s.bosIkon = MaterialIcon::groups;
    return s;
}

// The chosen club's header, its members and the member form.
Sayfa kulupDetayi(std::shared_ptr<qint64> secili)
{
    Sayfa s;
    s.liste = kUyeler;
    s.kart = &KurumKuluplerView::uyeKarti;
    s.ust.listeler = {kKulupler, kUyeler};
    s.ust.eylemli = true;
    s.ust.gorunum = [secili](KurumListeController &c) {
        const std::optional<Json> k = seciliKulup(c, *secili);
        // Two cases arrive here without a row. With no choice the pane is headed "Kulüp Detayı";
        // with an id whose club is not among the loaded rows the title stays blank.
        if (!k)
            return UstGorunum{*secili > 0 ? QString() : QStringLiteral("Kulüp Detayı"), MaterialIcon::groups, {}, {}};
        const QString kod = KurumKuluplerView::kategorisi(*k);
        return UstGorunum{json::stringAt(*k, "kulup_adi"), KurumKuluplerView::kategoriler().ikon(kod),
                          KurumKuluplerView::kategoriler().renk(kod), {}};
    };
    s.ust.metin = [secili](KurumListeController &c) {
        const std::optional<Json> k = seciliKulup(c, *secili);
        // Without a club the empty text below says what to do.
        return k ? KurumKuluplerView::detayMetni(*k) : QString();
    };
    // Three outcomes: no choice asks for one, a club that is found has no members yet, and an id
    // without a loaded row gives no text, as neither sentence would be true of it.
    s.bosMetni = [secili](KurumListeController &c) {
        if (*secili <= 0)
            return QStringLiteral("Detay görmek için bir kulüp seçin");
        return seciliKulup(c, *secili) ? QStringLiteral("Henüz üye eklenmedi") : QString();
    };
    // Without a chosen club the members read says nothing of one.
    s.kartsiz = [secili](KurumListeController &c) { return !seciliKulup(c, *secili); };
    s.bosIkon = MaterialIcon::people;
    // Members are added only to the chosen club.
    s.eylemler = {{.ikon = MaterialIcon::personAdd,
                   .ipucu = QStringLiteral("Üye Ekle"),
                   .form = kUyeFormu,
                   .metin = [](const KurumListeController &) { return QStringLiteral("Üye Ekle"); },
                   .kapali = [secili](const KurumListeController &c) {
                       // The callback receives a const controller while seciliKulup takes a plain
                       // reference. The lookup calls nothing on it but liste() and copies the row
                       // it finds, and it has to stay that way for this cast.
                       return !seciliKulup(const_cast<KurumListeController &>(c), *secili);
                   }}};
    s.formlar.insert(kUyeFormu,
                     {uyeFormu(),
                      {.istek = [](const Json &g) { return KurumIletisimApiService::kulupUyeEkle(g); },
                       // The chosen club's id after the institution's.
                       .hazirla = [secili](Json &govde) -> std::optional<QString> {
                           // Checks the id again at sending, apart from the button's own state, so
                           // that no member goes out with club 0. The empty text stops it
                           // silently, as in adiBossa.
                           if (*secili <= 0)
                               return QString();
                           if (auto bos = adiBossa(govde, "ogrenci_adi"))
                               return bos;
                           // The new body starts with the two ids and the loop adds the other
                           // fields, passing over "kurum_id" because it is already placed. A body
                           // with kurum_id, ogrenci_adi, sinif and rol thus gains kulup_id and
                           // loses nothing. A form field named "kulup_id" would overwrite the
                           // chosen club, so uyeFormu must not have one.
                           Json out{{"kurum_id", govde["kurum_id"]}, {"kulup_id", *secili}};
                           for (auto i = govde.begin(); i != govde.end(); ++i) {
                               if (i.key() != "kurum_id")
                                   out[i.key()] = i.value();
                           }
                           // Replaced only now, as the loop above was still reading from the old
                           // body.
                           govde = std::move(out);
                           return std::nullopt;
                       },
                       .bildirim = Bildirim::notrUst,
                       .sessiz = true},
                      {}});
    return s;
}
} // namespace

// The club form takes its choices from this same table, so a category added here reaches the form,
// the cards and the detail header together.
const KodTablosu &KurumKuluplerView::kategoriler()
{
    static const KodTablosu t = KodTablosu::digerli(
        {
            {QStringLiteral("spor"), QStringLiteral("Spor"), Renkler::yesil, MaterialIcon::sportsSoccer},
            {QStringLiteral("sanat"), QStringLiteral("Sanat"), Renkler::mor, MaterialIcon::palette},
            {QStringLiteral("bilim"), QStringLiteral("Bilim"), Renkler::mavi, MaterialIcon::science},
            {QStringLiteral("sosyal"), QStringLiteral("Sosyal"), Renkler::turuncu, MaterialIcon::people},
            {QStringLiteral("kultur"), QStringLiteral("Kültür"), Renkler::kirmizi, MaterialIcon::theaterComedy},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), Renkler::gri, MaterialIcon::extension},
        },
        MaterialIcon::extension);
    return t;
}

// The last argument is the entry for roles outside the table and repeats the "uye" row; change
// both together, or unknown roles will stop looking like members.
const KodTablosu &KurumKuluplerView::roller()
{
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("baskan"), QStringLiteral("Başkan"), Renkler::kehribar, {}},
            {QStringLiteral("yonetici"), QStringLiteral("Yönetici"), Renkler::mavi, {}},
            {QStringLiteral("uye"), QStringLiteral("Üye"), Renkler::gri, {}},
        },
        {QStringLiteral("uye"), QStringLiteral("Üye"), Renkler::gri, {}});
    return t;
}

QString KurumKuluplerView::kategorisi(const Json &kulup)
{
    const Json &k = json::member(kulup, "kategori");
    // Just a null becomes "diger"; other values are passed on as text, and the table then decides
    // how an unknown code looks.
    return k.is_null() ? QStringLiteral("diger") : json::toString(k);
}

QString KurumKuluplerView::detayMetni(const Json &kulup)
{
    // The hour is added only when there is one: "Salı" with "15:00" reads "Salı 15:00", and
    // without an hour just "Salı".
    QString toplanti = metinYaDaTire(kulup, "toplanti_gunu");
    if (const QString saat = json::stringAt(kulup, "toplanti_saati"); !saat.isEmpty())
        toplanti += u' ' + saat;
    // The three texts go in through a single arg() call. Chained calls would search the text
    // already inserted, so an adviser's name containing "%2" would be replaced by the meeting.
    return QStringLiteral("Danışman: %1\nToplantı: %2\nMekan: %3")
        .arg(metinYaDaTire(kulup, "danisman_adi"), toplanti, metinYaDaTire(kulup, "mekan"));
}

Kart KurumKuluplerView::kulupKarti(const Json &kulup, bool secildi)
{
    const QString kod = kategorisi(kulup);
    const QColor renk = kategoriler().renk(kod);
    Kart k;
    k.id = satirId(kulup);
    k.rozet = kategoriler().ikon(kod);
    k.rozetRenk = renk;
    k.baslik = json::stringAt(kulup, "kulup_adi");
    // A default QColor is invalid and stands for no colour, so the category's colour on title and
    // background marks the chosen card alone.
    k.baslikRenk = secildi ? renk : QColor();
    // A club without a limit is counted against 30, the number the form also starts from: 12
    // members give "12/30 üye".
    k.satirlar = {{{{{}, QStringLiteral("%1/%2 üye").arg(json::intAt(kulup, "uye_sayisi"))
                                                    .arg(json::intAt(kulup, "max_uye", 30)), {}}}}};
    k.dugme = MaterialIcon::chevronRight;
    k.dugmeRenk = Renkler::gri;
    k.zemin = secildi ? renk : QColor();
    return k;
}

Kart KurumKuluplerView::uyeKarti(const Json &uye)
{
    const QString rol = json::stringAt(uye, "rol");
    const QString ad = json::stringAt(uye, "ogrenci_adi");
    Kart k;
    k.id = satirId(uye);
    // An empty name gets "?" so that the avatar is not blank. Qt's own toUpper() ignores the
    // language and would make "I" of a leading "i", where Turkish needs "İ".
    k.basHarfler = ad.isEmpty() ? QStringLiteral("?") : TurkishText::upper(ad.left(1));
    k.fotoRenk = roller().renk(rol);
    k.baslik = ad;
    k.satirlar = {{{{{}, json::stringAt(uye, "sinif"), {}}}}};
    k.cip = roller().etiket(rol);
    k.cipRenk = roller().renk(rol);
    return k;
}

Sayfa KurumKuluplerView::sayfa(std::shared_ptr<qint64> secili)
{
    Sayfa s;
    s.baslik = QStringLiteral("Kulüpler & Aktiviteler");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    // The clubs, then the chosen club's members (all of them while none is chosen).
    s.okumalar = {
        {.liste = kKulupler,
         .istek = [](const Baglam &b) { return KurumIletisimApiService::kuluplerGetir(b.kurumId); }},
        {.liste = kUyeler, .istek = [](const Baglam &b) {
             // The filter is absent until the first tap. Its text comes from a positive number in
             // kulupListesi, so toLongLong() has no failure to handle here.
             const std::optional<QString> kulup = b.filtre(kKulup);
             return KurumIletisimApiService::kulupUyelerGetirById(
                 b.kurumId, kulup ? std::optional<qint64>(kulup->toLongLong()) : std::nullopt);
         }},
    };
    s.eylemler = {{.ikon = MaterialIcon::groupAdd, .ipucu = QStringLiteral("Yeni Kulüp Ekle"), .form = kKulupFormu}};
    s.formlar.insert(kKulupFormu,
                     {kulupFormu(),
                      {.istek = [](const Json &g) { return KurumIletisimApiService::kulupEkle(g); },
                       .hazirla = [](Json &govde) { return adiBossa(govde, "kulup_adi"); },
                       .bildirim = Bildirim::notrUst,
                       .sessiz = true},
                      {}});
    // Both panes must receive the same pointer, or a tap in the first would not be seen by the
    // second. The capture keeps the number alive as long as this function is held. The controller
    // is moved into the new widget, so nothing after that may use c; the parent takes ownership of
    // the widget in the usual Qt way.
    s.govde = [secili](std::shared_ptr<KurumListeController> c, QWidget *parent) -> QWidget * {
        return new OfisIkiSayfa(std::move(c), {.esik = 600, .birinciGenislik = 280, .birinciPay = 2, .ikinciPay = 1,
                                                     .aralik = 0, .ayirici = true, .birinciIcerigeGore = true},
                                kulupListesi(secili), kulupDetayi(secili), parent);
    };
    s.bildirimUstte = true;
    return s;
}

// Each view creates its own number, so two open pages choose independently and a new page starts
// with no club chosen.
KurumKuluplerView::KurumKuluplerView(QWidget *parent)
    : OfisSayfaView(sayfa(std::make_shared<qint64>(0)), parent)
{
    setObjectName(QStringLiteral("kurumKuluplerView"));
}
