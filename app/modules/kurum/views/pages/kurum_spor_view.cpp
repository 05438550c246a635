/*
 * Describes the sports page as four tabs: facilities, teams, matches and statistics. Four requests
 * fill it, and the statistics answer also supplies the list of upcoming matches shown in the last
 * tab. Match rows are sorted into planned and played by musabakaSatirlari, which marks them with
 * underscore keys that the grouping and the card then read. Adding a facility is the one form here
 * that sends data; the buttons on facility and team cards just show a message, which sayfa()
 * registers under the key the button carries.
 */
#include "kurum_spor_view.h"

#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Each read stores its rows under one of these names, and the tab showing them has to use the same
// name.
const QString kTesisler = QStringLiteral("tesisler");
const QString kTakimlar = QStringLiteral("takimlar");
const QString kMusabakalar = QStringLiteral("musabakalar");
const QString kSporIstatistik = QStringLiteral("istatistik");
const QString kYaklasan = QStringLiteral("yaklasan");
const QString kTesisFormu = QStringLiteral("tesis");
const QColor kSporSariKoyu{0xFFFBC02D}; // yellow 700
const QColor kSporCamgobegi{0xFF00BCD4};
const QColor kSporAcikMavi{0xFFE3F2FD};
const QColor kSporAcikTuruncu{0xFFFFE0B2};
const QColor kSporAcikYesil{0xFFC8E6C9};

// The stand-in row of an empty part of the matches tab, and its heading's key.
constexpr const char *kYerTutucu = "_bos";
constexpr const char *kKisim = "_kisim";

// Gives the fallback when the key is missing: a dash by default, or an empty text where the caller
// passes {}.
QString sporMetni(const Json &r, const char *anahtar, const QString &eksik = QStringLiteral("-"))
{
    return json::has(r, anahtar) ? json::toString(json::member(r, anahtar)) : eksik;
}

// Lowers the case first, so "Futbol" and "FUTBOL" both match. The three names contain no letter i,
// so the Turkish dotted and dotless forms do not matter here.
IconGlyph bransIkonu(const QString &brans)
{
    const QString b = brans.toLower();
    if (b == u"futbol")
        return MaterialIcon::sportsSoccer;
    if (b == u"basketbol")
        return MaterialIcon::sportsBasketball;
    if (b == u"voleybol")
        return MaterialIcon::sportsVolleyball;
    return MaterialIcon::sports;
}

// Uses the same three names as bransIkonu; a branch added to one needs adding to the other, or its
// badge mixes a specific icon with the grey of an unknown branch.
QColor bransRengi(const QString &brans)
{
    const QString b = brans.toLower();
    if (b == u"futbol")
        return Renkler::yesil;
    if (b == u"basketbol")
        return Renkler::turuncu;
    if (b == u"voleybol")
        return Renkler::mavi;
    return Renkler::gri;
}

// The codes are the values of a match's "sonuc" field. The table is built on the first call and
// then reused.
const KodTablosu &sonuclar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("galibiyet"), QStringLiteral("Galibiyet"), Renkler::yesil, MaterialIcon::emojiEvents},
            {QStringLiteral("beraberlik"), QStringLiteral("Beraberlik"), Renkler::turuncu, MaterialIcon::removeCircle},
            {QStringLiteral("maglubiyet"), QStringLiteral("Mağlubiyet"), Renkler::kirmizi, MaterialIcon::thumbDown},
        },
        MaterialIcon::sports);
    return t;
}

// A card's button that only informs, at once; it sends nothing.
SatirEylemi bilgiVeren(std::function<QString(const Json &)> metin)
{
    // The text is built from the row at the moment of the tap. No id is required, since the
    // message is all that happens.
    return {.idGerekir = false, .sayfada = [metin](KurumListeController &, const Json &r) {
                OfisBildirim::bilgi(metin(r), OfisBildirim::Yer::alt);
            }};
}

// The type choices come from the same table the cards use, so a saved code finds its label and
// icon again. The starting value "futbol" has to remain in that table. Capacity defaults to 0 and
// cannot go below it.
Form tesisFormu()
{
    Form f;
    f.baslik = QStringLiteral("Tesis Ekle");
    f.basari = QStringLiteral("Tesis eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Tesis Adı"), .zorunlu = QStringLiteral("Tesis Adı zorunludur")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"), .etiket = QStringLiteral("Tip"),
         .baslangic = QStringLiteral("futbol"), .secenekler = secenekler(KurumSporView::tesisTipleri())},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kapasite"), .etiket = QStringLiteral("Kapasite"),
         .varsayilan = 0, .enAz = 0},
    };
    return f;
}

// Makes a row that looks like a match to the list but carries a text under kYerTutucu, by which
// musabakaKarti recognises it. The section mark places it under the right heading.
Json yerTutucu(const char *kisim, const char *metin, IconGlyph ikon)
{
    Json r{{kKisim, kisim}, {kYerTutucu, metin}};
    // The icon travels as a word inside the JSON row, and musabakaKarti turns it back into a
    // glyph. Two words are known: "history", and "sports" for anything else.
    r["_ikon"] = ikon == MaterialIcon::history ? "history" : "sports";
    return r;
}

// Missing fields stay empty here, where the match cards show a dash. No id is set on the card.
Kart yaklasanKarti(const Json &r)
{
    Kart k;
    k.rozet = MaterialIcon::sports;
    k.rozetRenk = Renkler::mavi;
    k.baslik = QStringLiteral("vs ") + sporMetni(r, "rakip", {});
    k.satirlar = {{{{{}, sporMetni(r, "tarih", {}) + QStringLiteral(" • ") + sporMetni(r, "takim_adi", {}), {}}}}};
    return k;
}

Sayfa istatistikSayfasi()
{
    Sayfa s = sekmeGovdesi();
    // The labels hold Turkish letters as UTF-8 bytes, so fromUtf8 is needed; Latin-1 would garble
    // "Mağlubiyet". A dotted path reaches into a nested object, as "musabaka_ozet.galibiyet" does.
    const auto sayi = [](const char *etiket, QColor renk, IconGlyph ikon, const char *yol, bool renkli) {
        return OzetKart{.etiket = QString::fromUtf8(etiket), .renk = renk, .ikon = ikon, .yol = QString::fromUtf8(yol),
                        .harita = kSporIstatistik, .renkli = renkli};
    };
    s.ozet = {
        sayi("Takım", Renkler::mavi, MaterialIcon::groups, "takim_sayisi", false),
        sayi("Sporcu", Renkler::yesil, MaterialIcon::person, "sporcu_sayisi", false),
        sayi("Galibiyet", Renkler::yesil, MaterialIcon::emojiEvents, "musabaka_ozet.galibiyet", true),
        sayi("Beraberlik", Renkler::turuncu, MaterialIcon::removeCircle, "musabaka_ozet.beraberlik", true),
        sayi("Mağlubiyet", Renkler::kirmizi, MaterialIcon::thumbDown, "musabaka_ozet.maglubiyet", true),
    };
    // This list has no request of its own: the statistics read in sayfa() fills it from
    // "yaklasan_musabakalar".
    s.bolumler = {{.baslik = QStringLiteral("Yaklaşan Müsabakalar"), .liste = kYaklasan, .kart = yaklasanKarti,
                   .bosMetin = QStringLiteral("Yaklaşan müsabaka yok")}};
    return s;
}
} // namespace

// Serves both the facility cards and the add form's choices. The first three codes are also branch
// names, but teams go through bransIkonu and bransRengi, so a change here does not reach them.
const KodTablosu &KurumSporView::tesisTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("futbol"), QStringLiteral("Futbol Sahası"), Renkler::yesil, MaterialIcon::sportsSoccer},
            {QStringLiteral("basketbol"), QStringLiteral("Basketbol Sahası"), Renkler::turuncu, MaterialIcon::sportsBasketball},
            {QStringLiteral("voleybol"), QStringLiteral("Voleybol Sahası"), Renkler::mavi, MaterialIcon::sportsVolleyball},
            {QStringLiteral("tenis"), QStringLiteral("Tenis Kortu"), kSporSariKoyu, MaterialIcon::sportsTennis},
            {QStringLiteral("yuzme"), QStringLiteral("Yüzme Havuzu"), kSporCamgobegi, MaterialIcon::pool},
            {QStringLiteral("spor_salonu"), QStringLiteral("Spor Salonu"), Renkler::mor, MaterialIcon::fitnessCenter},
        },
        MaterialIcon::stadium);
    return t;
}

Kart KurumSporView::tesisKarti(const Json &r)
{
    const QString tip = json::stringAt(r, "tip");
    // Today's bookings colour the chip: 0 gives a green "0 rez.", 3 gives an orange "3 rez.".
    const qint64 rez = json::toInt(json::member(r, "bugunki_rezervasyon"));
    Kart k;
    k.id = satirId(r);
    k.rozet = tesisTipleri().ikon(tip);
    k.rozetRenk = tesisTipleri().renk(tip);
    k.baslik = sporMetni(r, "ad");
    k.satirlar = {{{{{}, tesisTipleri().etiket(tip) + QStringLiteral(" • Kapasite: ")
                             + QString::number(json::toInt(json::member(r, "kapasite"))), {}}}}};
    k.cip = QString::number(rez) + QStringLiteral(" rez.");
    k.cipRenk = rez > 0 ? Renkler::turuncu : Renkler::yesil;
    // Anything but an array is replaced by an empty one, so the loop simply does not run. The
    // conditional yields a temporary that the range loop keeps alive to its end.
    for (const Json &o : json::member(r, "ozellikler").is_array() ? json::member(r, "ozellikler") : Json::array())
        k.cipler.append({{}, json::toString(o), Renkler::gri});
    // The last member of each button is a key of satirEylemleri in sayfa(); renaming it in one
    // place disconnects the button.
    k.altDugmeler = {
        {QStringLiteral("Rezervasyonlar"), MaterialIcon::calendarMonth, {}, QStringLiteral("rezervasyonlar")},
        {QStringLiteral("Rezerve Et"), MaterialIcon::addCircle, {}, QStringLiteral("rezerve")},
    };
    return k;
}

Kart KurumSporView::takimKarti(const Json &r)
{
    const QString brans = json::stringAt(r, "brans");
    Kart k;
    k.id = satirId(r);
    k.rozet = bransIkonu(brans);
    k.rozetRenk = bransRengi(brans);
    k.baslik = sporMetni(r, "ad");
    k.satirlar = {{{{{}, brans + QStringLiteral(" • ") + QString::number(json::toInt(json::member(r, "oyuncu_sayisi")))
                             + QStringLiteral(" oyuncu"), {}}}}};
    // A team without a coach still gets this line, with a text saying that none is assigned.
    k.acilan = {{{{MaterialIcon::person, sporMetni(r, "antrenor", QStringLiteral("Antrenör atanmamış")) + QStringLiteral(" — Antrenör"), {}}}}};
    // The phone has no such fallback: without the key the line is left out.
    if (json::has(r, "antrenor_telefon"))
        k.acilan.append({{{MaterialIcon::phone, json::stringAt(r, "antrenor_telefon") + QStringLiteral(" — Telefon"), {}}}});
    k.altDugmelerAcilinca = true;
    k.altDugmeler = {
        {QStringLiteral("Oyuncular"), MaterialIcon::groups, {}, QStringLiteral("oyuncular")},
        {QStringLiteral("Oyuncu Ekle"), MaterialIcon::personAdd, {}, QStringLiteral("oyuncuEkle")},
    };
    return k;
}

Kart KurumSporView::musabakaKarti(const Json &r)
{
    Kart k;
    if (json::has(r, kYerTutucu)) {
        k.rozet = json::stringAt(r, "_ikon") == u"history" ? MaterialIcon::history : MaterialIcon::sports;
        k.rozetRenk = Renkler::gri;
        k.plaka = true;
        k.baslik = json::stringAt(r, kYerTutucu);
        k.baslikRenk = Renkler::gri;
        return k;
    }
    const bool planli = json::stringAt(r, "durum") == u"planli";
    k.id = satirId(r);
    k.baslik = QStringLiteral("vs ") + sporMetni(r, "rakip");
    k.satirlar = {{{{{}, sporMetni(r, "takim_adi"), {}}}},
                  {{{{}, sporMetni(r, "tarih") + QStringLiteral(" • ") + sporMetni(r, "konum"), {}}}}};
    if (planli) {
        k.zemin = kSporAcikMavi;
        k.rozet = MaterialIcon::calendarMonth;
        k.rozetRenk = Renkler::mavi;
        k.cip = sporMetni(r, "musabaka_tipi");
        k.cipRenk = Renkler::mavi;
        return k;
    }
    const QString sonuc = json::stringAt(r, "sonuc");
    k.rozet = sonuclar().ikon(sonuc);
    // A result missing from the table is set to grey explicitly, and the score below takes the
    // same colour.
    k.rozetRenk = sonuclar().icerir(sonuc) ? sonuclar().renk(sonuc) : Renkler::gri;
    // Our score stands first: biz_skor 3 and rakip_skor 1 give "3 - 1", whether the match was at
    // home or away.
    k.deger = QStringLiteral("%1 - %2").arg(json::toInt(json::member(r, "biz_skor"))).arg(json::toInt(json::member(r, "rakip_skor")));
    k.degerRenk = k.rozetRenk;
    return k;
}

// Keeps all planned matches and the first five completed ones, in the order received, and drops
// any other status. With 2 planned, 7 completed and 1 of another status, 2 + 5 = 7 rows remain. No
// sorting by date happens here, so which five are kept depends on the order of the input.
QList<Json> KurumSporView::musabakaSatirlari(const QList<Json> &musabakalar)
{
    QList<Json> planli, oynanan;
    for (const Json &m : musabakalar) {
        const QString durum = json::stringAt(m, "durum");
        // Marks a copy, because the input list is constant and its rows must stay as they came.
        Json r = m;
        if (durum == u"planli") {
            r[kKisim] = "planli";
            planli.append(std::move(r));
        } else if (durum == u"tamamlandi" && oynanan.size() < 5) {
            r[kKisim] = "gecmis";
            oynanan.append(std::move(r));
        }
    }
    if (planli.isEmpty())
        planli.append(yerTutucu("planli", "Yaklaşan müsabaka yok", MaterialIcon::sports));
    if (oynanan.isEmpty())
        oynanan.append(yerTutucu("gecmis", "Geçmiş müsabaka yok", MaterialIcon::history));
    // Planned rows go first, which keeps each section's rows together for the grouping.
    return planli + oynanan;
}

Sayfa KurumSporView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Spor Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Tesisler")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::birlikte;
    // The last read is kept whole, for the summary paths, and its "yaklasan_musabakalar" part is
    // also stored as a list of its own.
    s.okumalar = {
        {.liste = kTesisler, .istek = [](const Baglam &b) { return KurumTesisApiService::sporTesisler(b.kurumId); }},
        {.liste = kTakimlar, .istek = [](const Baglam &b) { return KurumTesisApiService::sporTakimlar(b.kurumId); }},
        {.liste = kMusabakalar, .istek = [](const Baglam &b) { return KurumTesisApiService::sporMusabakalar(b.kurumId); }},
        {.liste = kSporIstatistik,
         .istek = [](const Baglam &b) { return KurumTesisApiService::sporIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .ekHedefler = {{kYaklasan, "yaklasan_musabakalar"}},
         .satir = {}},
    };
    // The empty facilities tab offers a button that opens the add form, while the one for teams
    // shows a message. The statistics tab brings a whole page of its own in place of a card
    // function.
    s.sekmeler = {
        {.baslik = QStringLiteral("Tesisler"), .ikon = MaterialIcon::stadium, .liste = kTesisler, .kart = tesisKarti,
         .bosMetin = QStringLiteral("Spor tesisi bulunmuyor"), .bosDugmesi = QStringLiteral("Ekle"),
         .bosDugmesiIkonu = MaterialIcon::add, .bosFormu = kTesisFormu},
        {.baslik = QStringLiteral("Takımlar"), .ikon = MaterialIcon::groups, .liste = kTakimlar, .kart = takimKarti,
         .bosMetin = QStringLiteral("Takım bulunmuyor"), .bosDugmesi = QStringLiteral("Ekle"),
         .bosDugmesiIkonu = MaterialIcon::add, .bosBilgisi = QStringLiteral("Takım ekleme ekranı geliştiriliyor")},
        {.baslik = QStringLiteral("Müsabakalar"), .ikon = MaterialIcon::sportsSoccer, .liste = kMusabakalar,
         .kart = musabakaKarti,
         .grup = [](const Json &r) {
             return json::stringAt(r, kKisim) == u"planli"
                        ? Grup{QStringLiteral("planli"), QStringLiteral("Yaklaşan Müsabakalar")}
                        : Grup{QStringLiteral("gecmis"), QStringLiteral("Geçmiş Müsabakalar")};
         },
         .satirlar = musabakaSatirlari},
        {.baslik = QStringLiteral("İstatistik"), .ikon = MaterialIcon::analytics, .liste = kSporIstatistik,
         .sayfa = istatistikSayfasi},
    };
    s.yuzen = {.etiket = QStringLiteral("Rezervasyon"), .ikon = MaterialIcon::event,
               .bilgi = QStringLiteral("Rezervasyon ekranı geliştiriliyor")};
    // The key matches the bosFormu of the facilities tab, which is how its empty-state button
    // finds this form.
    s.formlar.insert(kTesisFormu,
                     {tesisFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::sporTesisEkle(g); },
                       .basari = QStringLiteral("Tesis eklendi"),
                       .basariBasligi = QStringLiteral("Başarılı")},
                      {}});
    // These four keys match the buttons on the facility and team cards. The message names the row,
    // with a dash where the name is missing.
    s.satirEylemleri.insert(QStringLiteral("rezervasyonlar"), bilgiVeren([](const Json &r) -> QString {
                                return sporMetni(r, "ad") + QStringLiteral(" rezervasyonları görüntülenecek");
                            }));
    s.satirEylemleri.insert(QStringLiteral("rezerve"),
                            bilgiVeren([](const Json &) { return QStringLiteral("Rezervasyon ekranı geliştiriliyor"); }));
    s.satirEylemleri.insert(QStringLiteral("oyuncular"), bilgiVeren([](const Json &r) -> QString {
                                return sporMetni(r, "ad") + QStringLiteral(" oyuncuları görüntülenecek");
                            }));
    s.satirEylemleri.insert(QStringLiteral("oyuncuEkle"), bilgiVeren([](const Json &r) -> QString {
                                return sporMetni(r, "ad") + QStringLiteral(" takımına oyuncu ekleme ekranı geliştiriliyor");
                            }));
    s.bosMetin = QStringLiteral("Kayıt yok");
    return s;
}

KurumSporView::KurumSporView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumSporView"));
}
