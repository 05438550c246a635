/*
 * Describes the visitor log as data for OfisSayfaView: what to read, how a visit becomes a card
 * and a detail sheet, and which form and row action it offers. sayfa() ties the parts together by
 * text keys: readings fill named lists, the page, the banner and the sheet of those inside pick a
 * list by that name, and buttons pick a form or an action by theirs. iceride() decides how a card
 * looks and whether it offers checking out. The functions keep no state; they work from the row or
 * the controller handed in.
 */
#include "kurum_ziyaretci_view.h"

#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {
const QColor kZiyaretciAcikTuruncu{0xFFFFF3E0};
// List names shared by the readings in sayfa() and by whatever shows those lists; a reading and
// its reader must use the same one.
const QString kZiyaretler = QStringLiteral("ziyaretler");
const QString kIcerdekiler = QStringLiteral("icerdekiler");

// For fields that have a place even without a value: an empty text becomes "-", so the line is not
// left blank.
QString ziyaretMetni(const Json &r, const char *anahtar)
{
    const QString s = json::toString(json::member(r, anahtar));
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// Tells a missing or null member from one with a value; an empty text counts as a value. The tests
// run in this order so that the subscript is reached only on an object that has the key.
bool ziyaretUyesiVar(const Json &r, const char *anahtar)
{
    return r.is_object() && r.contains(anahtar) && !r[anahtar].is_null();
}

// The time of day after the first blank; a text without one whole.
QString ziyaretSaati(const Json &r, const char *anahtar)
{
    // Unlike ziyaretMetni, an empty text stays empty here, without a dash.
    const QString s = json::toString(json::member(r, anahtar));
    return s.contains(u' ') ? saatKesiti(s, false) : s;
}

// Only the name and the reason are required, and both give the same message, which names the two
// together. The keys are also the member names that detay() reads back from a visit, except
// `tc_kimlik`, which neither the card nor the detail sheet shows.
Form girisFormu()
{
    const QString zorunlu = QStringLiteral("Ad soyad ve ziyaret nedeni zorunludur");
    Form f;
    f.baslik = QStringLiteral("Ziyaretçi Giriş");
    f.onay = QStringLiteral("Kaydet");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad_soyad"), .etiket = QStringLiteral("Ad Soyad *"), .zorunlu = zorunlu},
        {.anahtar = QStringLiteral("tc_kimlik"), .etiket = QStringLiteral("TC Kimlik No"), .yalnizRakam = true},
        {.anahtar = QStringLiteral("telefon"), .etiket = QStringLiteral("Telefon")},
        {.anahtar = QStringLiteral("ziyaret_nedeni"), .etiket = QStringLiteral("Ziyaret Nedeni *"), .zorunlu = zorunlu},
        {.anahtar = QStringLiteral("ziyaret_edilen_kisi"), .etiket = QStringLiteral("Görüşeceği Kişi")},
        {.anahtar = QStringLiteral("plaka"), .etiket = QStringLiteral("Araç Plakası")},
    };
    return f;
}
} // namespace

// A row that is not an object has no exit time either, so it counts as inside.
bool KurumZiyaretciView::iceride(const Json &r)
{
    return !ziyaretUyesiVar(r, "cikis_zamani");
}

QString KurumZiyaretciView::ortalamaSure(double dakika)
{
    // The finite test comes before the cast, since turning NaN or infinity into an integer is
    // undefined; both read "0 dk". 12.9 gives "12 dk" and -0.5 gives "0 dk".
    return QStringLiteral("%1 dk").arg(std::isfinite(dakika) ? qint64(std::trunc(dakika)) : 0);
}

// Used by the page and by the sheet of those inside, so a change here shows in both. A visitor
// inside gets the orange look and the check-out button; one who has left gets the green look, the
// exit time and the card number.
Kart KurumZiyaretciView::kart(const Json &r)
{
    const bool ic = iceride(r);
    Kart k;
    k.id = satirId(r);
    k.rozet = ic ? MaterialIcon::person : MaterialIcon::check;
    k.rozetRenk = ic ? Renkler::turuncu : Renkler::yesil;
    k.baslik = ziyaretMetni(r, "ad_soyad");
    k.satirlar.append({{{{}, ziyaretMetni(r, "ziyaret_nedeni"), {}}}});
    Satir saatler{{{MaterialIcon::login, ziyaretSaati(r, "giris_zamani"), Renkler::gri}}};
    // The exit time joins the entry time on the same line, so it has to be added before the line
    // is appended to the card.
    if (!ic)
        saatler.parcalar.append({MaterialIcon::logout, ziyaretSaati(r, "cikis_zamani"), Renkler::gri});
    k.satirlar.append(saatler);
    if (ic) {
        k.zemin = kZiyaretciAcikTuruncu;
        // The last text is the key under which the page and the sheet both register cikisEylemi();
        // renaming it means changing all three places.
        k.altDugmeler = {{QStringLiteral("Çıkış"), MaterialIcon::logout, Renkler::yesil, QStringLiteral("cikis")}};
    } else {
        k.sagMetin = json::toString(json::member(r, "kart_no"));
    }
    k.acilir = true;
    return k;
}

// Reason and entry time have their rows in any case, with "-" when empty; the others appear only
// when the member is there. A visitor still inside who left just a phone number gets three rows:
// reason, phone, entry. The times stand in full here, while the card cuts them to the time of day.
Detay KurumZiyaretciView::detay(const Json &r)
{
    Detay d;
    d.baslik = ziyaretMetni(r, "ad_soyad");
    if (ziyaretUyesiVar(r, "kart_no"))
        d.altBaslik = json::toString(r["kart_no"]);
    d.satirlar.append({MaterialIcon::editNote, QStringLiteral("Neden: ") + ziyaretMetni(r, "ziyaret_nedeni"), {}});
    // Appends to `d` at once, so the order of the calls below is the order of the rows. A member
    // that is there but empty still gets its row, with the label alone.
    const auto istege = [&](IconGlyph ikon, const QString &etiket, const char *anahtar) {
        if (ziyaretUyesiVar(r, anahtar))
            d.satirlar.append({ikon, etiket + json::toString(r[anahtar]), {}});
    };
    istege(MaterialIcon::person, QStringLiteral("Görüşülen: "), "ziyaret_edilen_kisi");
    istege(MaterialIcon::phone, QStringLiteral("Telefon: "), "telefon");
    istege(MaterialIcon::directionsCar, QStringLiteral("Plaka: "), "plaka");
    d.satirlar.append({MaterialIcon::login, QStringLiteral("Giriş: ") + ziyaretMetni(r, "giris_zamani"), {}});
    istege(MaterialIcon::logout, QStringLiteral("Çıkış: "), "cikis_zamani");
    return d;
}

// One definition for the page and the sheet, so both ask the same question and send the same body.
// The row's id is taken with satirId, as for the card.
SatirEylemi KurumZiyaretciView::cikisEylemi()
{
    return {.soru = {.baslik = QStringLiteral("Çıkış yapılsın mı?"),
                  .metin = [](const Json &r) {
                      return QStringLiteral("%1 için çıkış kaydı yapılacak.").arg(ziyaretMetni(r, "ad_soyad"));
                  },
                  .dugme = QStringLiteral("Çıkış"),
                  .yikici = false},
         .govde = [](const Json &r) { return Json{{"kurum_id", 0}, {"id", satirId(r)}}; },
         .gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::ziyaretciCikis(g); },
                      .basari = QStringLiteral("Çıkış kaydı yapıldı")}};
}

// The visitors inside in a sheet over the page's own list: a check-out made
// there leaves the sheet open while the page reloads.
void KurumZiyaretciView::icerdekileriGoster(KurumListeController &c, QWidget *sayfa)
{
    Sayfa s;
    s.cerceve = false;
    // No readings are set here: the sheet shows the list that the page's own second reading fills,
    // through the controller passed in.
    s.liste = kIcerdekiler;
    s.kart = kart;
    s.detay = detay;
    s.satirEylemleri.insert(QStringLiteral("cikis"), cikisEylemi());
    s.bosMetin = QStringLiteral("İçeride ziyaretçi yok");
    s.bosIkon = MaterialIcon::people;
    OfisListeDialog::Duzen d;
    d.baslik = QStringLiteral("Aktif Ziyaretçiler");
    d.ikon = MaterialIcon::people;
    d.kapat = QStringLiteral("Kapat");
    d.enFazlaYukseklik = 420;
    // The description and the layout are moved into the dialog, so neither `s` nor `d` may be used
    // after this.
    auto *dialog = OfisListeDialog::yuklenenleAc(c, std::move(s), std::move(d), sayfa);
    dialog->setObjectName(QStringLiteral("aktifZiyaretciler"));
}

Sayfa KurumZiyaretciView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Ziyaretçi Kayıt");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.liste = kZiyaretler;
    s.sira = Sira::birlikte;
    s.gunAdimi = GunAdimi::gun;
    s.filtreRengi = Renkler::koyuMor;
    // Only the visits depend on the chosen day; those inside and the statistics are asked for by
    // institution alone.
    s.okumalar = {
        {.liste = kZiyaretler,
         .istek = [](const Baglam &b) { return KurumTesisApiService::ziyaretciler(b.kurumId, b.gunMetni()); }},
        {.liste = kIcerdekiler, .istek = [](const Baglam &b) { return KurumTesisApiService::ziyaretciAktif(b.kurumId); }},
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::ziyaretciIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun},
    };
    // Today's figures, read without a day: they stay while the day moves.
    s.ozet = {
        {.etiket = QStringLiteral("Giriş"), .renk = Renkler::yesil, .ikon = MaterialIcon::login,
         .yol = QStringLiteral("bugun.toplam_giris")},
        {.etiket = QStringLiteral("Aktif"), .renk = Renkler::turuncu, .ikon = MaterialIcon::people,
         .yol = QStringLiteral("bugun.aktif_ziyaretci")},
        {.etiket = QStringLiteral("Ort. Süre"), .renk = Renkler::mavi, .ikon = MaterialIcon::timer,
         .yol = QStringLiteral("bugun.ort_sure_dk"), .bicim = ortalamaSure},
    };
    // Counts the same list that its button opens, so the number and the sheet agree.
    s.bant = {.ikon = MaterialIcon::warning,
              .renk = Renkler::turuncu,
              .metin = [](qint64 n) { return QStringLiteral("%1 Aktif Ziyaretçi").arg(n); },
              .liste = kIcerdekiler,
              .alt = QStringLiteral("Henüz çıkış yapmamış ziyaretçiler var"),
              .dugme = QStringLiteral("Görüntüle"),
              .calistir = icerdekileriGoster,
              .ustte = true};
    s.kart = kart;
    s.detay = detay;
    // The floating button and the second action below both open the form registered under "giris".
    s.yuzen = {QStringLiteral("Yeni Ziyaretçi"), MaterialIcon::personAdd, {}, QStringLiteral("giris")};
    s.eylemler = {
        {.ikon = MaterialIcon::qrCodeScanner, .ipucu = QStringLiteral("QR Kod Oku"), .bilgi = QStringLiteral("QR kod okuyucu geliştiriliyor")},
        {.ikon = MaterialIcon::personAdd, .ipucu = QStringLiteral("Ziyaretçi Kaydı"), .form = QStringLiteral("giris")},
    };
    s.formlar.insert(QStringLiteral("giris"),
                     {girisFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::ziyaretciGiris(g); },
                       .basari = QStringLiteral("Ziyaretçi kaydı oluşturuldu"),
                       .basariSuresi = std::chrono::milliseconds(5000),
                       // The card number handed out comes with the reply.
                       .yanit = [](const ApiResponse &r, const Json &) {
                           // The number may stand at the top of the reply or inside "data"; the
                           // top one wins unless it is null. A reply of {"data": {"kart_no":
                           // "K17"}} ends in "Kart No: K17".
                           Json no = r.member("kart_no");
                           if (no.is_null())
                               no = json::member(r.member("data"), "kart_no");
                           return QStringLiteral("Ziyaretçi kaydı oluşturuldu\nKart No: %1").arg(json::toString(no));
                       }},
                      {}});
    s.satirEylemleri.insert(QStringLiteral("cikis"), cikisEylemi());
    s.bosMetin = QStringLiteral("Bu tarihte ziyaretçi kaydı yok");
    s.bosIkon = MaterialIcon::people;
    return s;
}

// sayfa() is static, so it can be called here, before the base class it feeds has been built.
KurumZiyaretciView::KurumZiyaretciView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumZiyaretciView"));
}
