/*
 * Describes a page for planning parent meetings and for approving or rejecting them, and leaves
 * the running of it to the base view. Rows read for the chosen day and status become cards through
 * kart() and a fuller view through detay(); a second read supplies the month's figures. Buttons,
 * row actions and the form find each other by text keys such as "onayla", "reddet" and "planla",
 * so a key has to change in all its places at once. The planning form's values pass through
 * planHazirla(), which rebuilds the body before it is sent.
 */
#include "kurum_veli_gorusme_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// The one source for a meeting type's label, colour and icon: cards look types up here and the
// form takes its choices from the same table, so a type added here appears in both.
const KodTablosu &gorusmeTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("yuz_yuze"), QStringLiteral("Yüz Yüze"), Renkler::mavi, MaterialIcon::people},
            {QStringLiteral("telefon"), QStringLiteral("Telefon"), Renkler::yesil, MaterialIcon::phone},
            {QStringLiteral("video"), QStringLiteral("Video Görüşme"), Renkler::mor, MaterialIcon::videocam},
        },
        MaterialIcon::people, Renkler::mavi);
    return t;
}

// Reads a missing status as pending. In kart() this one value decides both the chip and the
// buttons, so such a row can still be approved or rejected.
QString gorusmeDurumu(const Json &r)
{
    return json::stringAt(r, "durum", QStringLiteral("bekliyor"));
}

// Shared by the card and the detail so that they agree; a row without sure_dk reads "30 dk", the
// same length the planning form starts with.
QString sureMetni(const Json &r)
{
    return json::stringAt(r, "sure_dk", QStringLiteral("30")) + QStringLiteral(" dk");
}

// The topics as texts; none when the member is not a list.
QStringList konular(const Json &r)
{
    QStringList out;
    if (const Json &k = json::member(r, "konular"); k.is_array()) {
        for (const Json &v : k)
            out.append(json::toString(v));
    }
    return out;
}

// Builds both answers to a pending meeting: they send the same request and differ in the onay
// flag, the success text and the question asked before a rejection.
SatirEylemi onayEylemi(bool onay)
{
    SatirEylemi e;
    // The flag is captured by value because the function object outlives this call.
    e.govde = [onay](const Json &r) {
        Json g = Json::object();
        g["kurum_id"] = 0;
        g["id"] = satirId(r);
        g["onay"] = onay;
        return g;
    };
    e.gonderim.istek = [](const Json &g) { return KurumIletisimApiService::veliGorusmeOnayla(g); };
    e.gonderim.bildirim = Bildirim::notrAlt;
    e.gonderim.basari = onay ? QStringLiteral("Görüşme onaylandı") : QStringLiteral("Görüşme reddedildi");
    if (!onay) {
        // A rejection cannot be undone: it asks first, naming the parent.
        e.soru.baslik = QStringLiteral("Görüşme Reddedilsin mi?");
        e.soru.metin = [](const Json &r) {
            return QStringLiteral("%1 ile planlanan görüşme reddedilecek. Bu işlem geri alınamaz.")
                .arg(metinYaDaTire(r, "veli_adi"));
        };
        e.soru.dugme = QStringLiteral("Reddet");
    }
    return e;
}
} // namespace

namespace KurumYonetim {

// Built once on the first call and kept for the whole run, so the returned reference stays valid.
// The filter chips and the cards both take their labels and colours from it.
const KodTablosu &KurumVeliGorusmeView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
        {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı"), Renkler::mavi, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), Renkler::yesil, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal"), Renkler::kirmizi, {}},
        {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), Renkler::kirmizi, {}},
    });
    return t;
}

// Shows the time but not the date, since the list holds a single day's meetings; detay() gives the
// date as well.
Kart KurumVeliGorusmeView::kart(const Json &r)
{
    const QString durum = gorusmeDurumu(r);
    const QString tip = json::stringAt(r, "gorusme_tipi", QStringLiteral("yuz_yuze"));
    Kart k;
    k.id = satirId(r);
    k.rozet = gorusmeTipleri().ikon(tip);
    k.rozetRenk = gorusmeTipleri().renk(tip);
    k.baslik = metinYaDaTire(r, "veli_adi");
    k.satirlar.append({{{{}, metinYaDaTire(r, "ogrenci_adi") + QStringLiteral(" (") + metinYaDaTire(r, "sinif") + u')', {}}}});
    Satir zaman{{{MaterialIcon::accessTime, metinYaDaTire(r, "gorusme_saati"), {}},
                 {MaterialIcon::timer, sureMetni(r), {}}}};
    // The teacher is optional and gets no placeholder, unlike the parent and the student, which
    // show a dash when missing.
    if (json::has(r, "ogretmen_adi"))
        zaman.parcalar.append({MaterialIcon::person, json::stringAt(r, "ogretmen_adi"), {}});
    k.satirlar.append(zaman);
    // At most three topics fit on the card: of five, the first three are shown and detay() lists
    // them all. A shorter list is taken whole.
    for (const QString &konu : konular(r).mid(0, 3))
        k.cipler.append({{}, konu, Renkler::gri});
    k.cip = durumlar().etiket(durum);
    k.cipRenk = durumlar().renk(durum);
    // Only a pending meeting can be answered, so any other status leaves the card without buttons.
    // The last value of each button is its key in sayfa()'s satirEylemleri.
    if (durum == u"bekliyor") {
        k.altDugmeler = {{QStringLiteral("Reddet"), MaterialIcon::close, Renkler::kirmizi, QStringLiteral("reddet")},
                         {QStringLiteral("Onayla"), MaterialIcon::check, Renkler::yesil, QStringLiteral("onayla")}};
    }
    k.acilir = true;
    return k;
}

Detay KurumVeliGorusmeView::detay(const Json &r)
{
    Detay d;
    d.baslik = metinYaDaTire(r, "veli_adi");
    d.satirlar = {
        {MaterialIcon::school, QStringLiteral("Öğrenci: ") + metinYaDaTire(r, "ogrenci_adi"), {}},
        {MaterialIcon::calendarToday, QStringLiteral("Tarih: ") + metinYaDaTire(r, "gorusme_tarihi"), {}},
        {MaterialIcon::accessTime, QStringLiteral("Saat: ") + metinYaDaTire(r, "gorusme_saati"), {}},
        {MaterialIcon::timer, QStringLiteral("Süre: ") + sureMetni(r), {}},
    };
    if (json::has(r, "ogretmen_adi"))
        d.satirlar.append({MaterialIcon::person, QStringLiteral("Öğretmen: ") + json::stringAt(r, "ogretmen_adi"), {}});
    // The heading is set together with the chips, so a meeting without topics gets no bare
    // "Konular:".
    if (const QStringList k = konular(r); !k.isEmpty()) {
        d.cipBasligi = QStringLiteral("Konular:");
        for (const QString &konu : k)
            d.cipler.append({{}, konu, Renkler::gri});
    }
    return d;
}

// Builds a new body from the form's values, filling in defaults for the time, type and length. It
// always returns nullopt, so it never has a message to report.
std::optional<QString> KurumVeliGorusmeView::planHazirla(Json &govde)
{
    // Starts as an array so that a form without topics sends an empty list and not null.
    Json liste = Json::array();
    // Splitting drops empty parts, and the trim below drops those made of spaces: "Ders durumu, ,
    // Davranış" gives two topics, "Ders durumu" and "Davranış".
    for (const QString &konu : json::stringAt(govde, "konular").split(u',', Qt::SkipEmptyParts)) {
        if (!konu.trimmed().isEmpty())
            liste.push_back(konu.trimmed().toStdString());
    }
    const QString sure = json::stringAt(govde, "sure_dk");
    Json g = Json::object();
    g["kurum_id"] = json::member(govde, "kurum_id");
    g["veli_adi"] = json::stringAt(govde, "veli_adi").toStdString();
    g["ogrenci_adi"] = json::stringAt(govde, "ogrenci_adi").toStdString();
    g["gorusme_tarihi"] = json::member(govde, "gorusme_tarihi");
    g["gorusme_saati"] = json::stringAt(govde, "gorusme_saati", QStringLiteral("10:00")).toStdString();
    const QString tip = json::stringAt(govde, "gorusme_tipi");
    g["gorusme_tipi"] = (tip.isEmpty() ? QStringLiteral("yuz_yuze") : tip).toStdString();
    // The form holds the length as text and the body carries a number: "45" becomes 45, and an
    // empty choice becomes 30.
    g["sure_dk"] = sure.isEmpty() ? 30 : sure.toInt();
    g["konular"] = std::move(liste);
    // The old body is replaced only after its last value has been read; keys not copied above are
    // dropped here.
    govde = std::move(g);
    return std::nullopt;
}

Sayfa KurumVeliGorusmeView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Veli Görüşmeleri");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    s.liste = QStringLiteral("gorusmeler");
    s.sira = Sira::birlikte;
    s.gunAdimi = GunAdimi::gun;
    s.okumalar = {
        {.liste = s.liste,
         .istek = [](const Baglam &b) {
             // Both the day and the chosen status go into the request, so the service does the
             // narrowing. The filter name must match the one registered in s.filtreler.
             return KurumIletisimApiService::veliGorusmeListele(b.kurumId, b.gunMetni(), b.filtre(QStringLiteral("durum")));
         }},
        // The month's figures follow neither the day nor the filter.
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumIletisimApiService::veliGorusmeIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .bagli = {QStringLiteral("istatistik")}},
    };
    s.ozet = {
        {QStringLiteral("Bu Ay"), Renkler::mavi, MaterialIcon::calendarMonth, QStringLiteral("aylik.toplam")},
        {QStringLiteral("Bekleyen"), Renkler::turuncu, MaterialIcon::hourglassEmpty, QStringLiteral("aylik.bekleyen")},
        {QStringLiteral("Tamamlanan"), Renkler::yesil, MaterialIcon::checkCircle, QStringLiteral("aylik.tamamlanan")},
    };
    QList<FiltreDegeri> chipler = {{kTumu, kTumu, Renkler::gri}};
    // These codes must exist in durumlar(), which supplies each chip's label and colour.
    for (const char *kod : {"bekliyor", "onaylandi", "tamamlandi", "iptal"}) {
        const QString k = QString::fromLatin1(kod);
        chipler.append({k, durumlar().etiket(k), durumlar().renk(k)});
    }
    s.filtreler = {{QStringLiteral("durum"), chipler}};
    s.kart = kart;
    s.detay = detay;
    // The keys are the ones kart() puts on its two buttons.
    s.satirEylemleri = {{QStringLiteral("onayla"), onayEylemi(true)}, {QStringLiteral("reddet"), onayEylemi(false)}};
    s.eylemler = {{MaterialIcon::add, QStringLiteral("Görüşme Planla"), QStringLiteral("planla")}};
    s.bosDugmesi = {QStringLiteral("Görüşme Planla"), MaterialIcon::add, {}, QStringLiteral("planla")};
    Form f;
    f.baslik = QStringLiteral("Görüşme Planla");
    f.onay = QStringLiteral("Kaydet");
    f.basari = QStringLiteral("Görüşme planlandı");
    QList<Secenek> tipler;
    for (const QString &kod : gorusmeTipleri().kodlar())
        tipler.append({kod, gorusmeTipleri().etiket(kod)});
    QList<Secenek> sureler;
    // Each length is stored as text, 45 giving the value "45" and the label "45 dakika"; the
    // field's starting value "30" has to match one of them.
    for (const int dk : {15, 30, 45, 60})
        sureler.append({QString::number(dk), QStringLiteral("%1 dakika").arg(dk)});
    f.alanlar = {
        {.anahtar = QStringLiteral("veli_adi"), .etiket = QStringLiteral("Veli Adı")},
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("gorusme_tipi"), .etiket = QStringLiteral("Görüşme Tipi"),
         .baslangic = QStringLiteral("yuz_yuze"), .secenekler = tipler},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("gorusme_saati"), .etiket = QStringLiteral("Saat"),
         .baslangic = QStringLiteral("10:00")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("sure_dk"), .etiket = QStringLiteral("Süre"),
         .baslangic = QStringLiteral("30"), .secenekler = sureler, .yanYana = true},
        {.anahtar = QStringLiteral("konular"), .etiket = QStringLiteral("Konular"),
         .ipucu = QStringLiteral("Virgülle ayırın: Ders durumu, Davranış")},
    };
    Gonderim g;
    g.istek = [](const Json &govde) { return KurumIletisimApiService::veliGorusmeEkle(govde); };
    // The form has no date field. This is the key under which planHazirla() looks for the
    // meeting's day, so the two names must stay equal.
    g.gunAnahtari = "gorusme_tarihi";
    g.hazirla = planHazirla;
    // Both the toolbar action and the empty page's button open the form by this key.
    s.formlar.insert(QStringLiteral("planla"), {f, g, {}});
    s.bosMetin = QStringLiteral("Bu tarihte görüşme bulunmuyor");
    s.bosIkon = MaterialIcon::eventBusy;
    return s;
}

KurumVeliGorusmeView::KurumVeliGorusmeView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumVeliGorusmeView"));
}

} // namespace KurumYonetim
