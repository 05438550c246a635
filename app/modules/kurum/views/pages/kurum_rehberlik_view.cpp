/*
 * Sets up the guidance appointment page: sayfa() gathers the read, state filter, cards, booking
 * form and row actions, and the constructor gives them to OfisSayfaView. An appointment's state
 * drives its card, because only a waiting one offers the cancel and complete buttons and only a
 * completed one shows its notes. Completing goes through a form whose fields are the ones the card
 * later displays. The booking form remembers the last chosen date through a string shared by its
 * own callbacks.
 */
#include "kurum_rehberlik_view.h"

#include "core/clock.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/renkler.h"

#include <memory>

using namespace Ofis;

namespace {
// The state codes are compared with the service's text in randevuKarti() and also key the table in
// durumlar(), so both uses must keep the same spelling.
const QString kRandevuBekliyor = QStringLiteral("bekliyor");
const QString kRandevuTamamlandi = QStringLiteral("tamamlandi");

// Serves both the card's icon and the options of the booking form. A code outside the table gets
// the school icon.
const KodTablosu &danisanTurleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), {}, MaterialIcon::school},
            {QStringLiteral("veli"), QStringLiteral("Veli"), {}, MaterialIcon::familyRestroom},
            {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen"), {}, MaterialIcon::person},
        },
        MaterialIcon::school);
    return t;
}

// For lines that are shown even when the member is missing, so that the label isn't left without a
// value.
QString rehberlikMetni(const Json &r, std::string_view anahtar)
{
    return json::stringAt(r, anahtar, QStringLiteral("-"));
}

// The state picks what the opened card holds: notes for a completed appointment, two buttons for a
// waiting one. A cancelled or unknown state gets neither, just the class and the topic.
Kart randevuKarti(const Json &r)
{
    // A row without a state is treated as waiting, which also gives it the two buttons below.
    const QString durum = json::stringAt(r, "durum", kRandevuBekliyor);
    const QColor renk = KurumRehberlikView::durumlar().renk(durum);
    Kart k;
    k.id = satirId(r);
    k.rozet = danisanTurleri().ikon(json::stringAt(r, "danisan_turu", QStringLiteral("ogrenci")));
    k.rozetRenk = renk;
    k.baslik = json::stringAt(r, "ogrenci_adi");
    // Reads like "date hour • 45 dk". A missing length shows as 30, the same default that the
    // booking form and its sending use.
    k.satirlar.append({{{{}, json::stringAt(r, "tarih") + u' ' + json::stringAt(r, "saat") + QStringLiteral(" • ")
                                 + json::stringAt(r, "sure_dk", QStringLiteral("30")) + QStringLiteral(" dk"),
                         {}}}});
    // The counsellor above the state's chip, white on its colour.
    k.degerAlt = json::stringAt(r, "uzman_adi");
    k.cip = KurumRehberlikView::durumlar().etiket(durum);
    k.cipRenk = renk;
    k.cipDolu = true;
    k.acilan = {{{{MaterialIcon::classIcon, QStringLiteral("Sınıf: ") + rehberlikMetni(r, "sinif"), {}}}},
                {{{MaterialIcon::message, QStringLiteral("Konu: ") + rehberlikMetni(r, "konu"), {}}}}};
    if (durum == kRandevuTamamlandi) {
        k.acilan.append({{{MaterialIcon::editNote, QStringLiteral("Görüşme Notu: ") + rehberlikMetni(r, "gorusme_notu"), {}}}, 4});
        k.acilan.append({{{MaterialIcon::autoAwesome, QStringLiteral("Öneri: ") + rehberlikMetni(r, "oneri"), {}}}, 3});
        // The flag is looked at for completed appointments alone, since the completion form is
        // where it gets set.
        if (Bayrak::yalnizBir(json::member(r, "takip_gerekli")))
            k.acilan.append({{{MaterialIcon::warning, QStringLiteral("Takip görüşmesi gerekli"), Renkler::turuncu}}});
    } else if (durum == kRandevuBekliyor) {
        // The last member of each button names a row action; sayfa() registers "iptal" and
        // "tamamla" under exactly these keys.
        k.altDugmeler = {{QStringLiteral("İptal"), MaterialIcon::cancel, Renkler::kirmizi, QStringLiteral("iptal")},
                         {QStringLiteral("Tamamla"), MaterialIcon::checkCircle, Renkler::yesil, QStringLiteral("tamamla")}};
    }
    return k;
}

// Both ends are included, so the list runs from 9:00 to 17:00 with nine full hours. The form's
// starting value "10:00" has to be spelled like one of them.
QList<Secenek> saatler()
{
    QList<Secenek> out;
    for (int h = 9; h <= 17; ++h)
        out.append({QStringLiteral("%1:00").arg(h), {}});
    return out;
}

// The code is the bare number as text and the label adds the unit: "45" is shown as "45 dk". The
// unit therefore never reaches the request.
QList<Secenek> sureler()
{
    QList<Secenek> out;
    for (const int dk : {15, 30, 45, 60})
        out.append({QString::number(dk), QStringLiteral("%1 dk").arg(dk)});
    return out;
}

// The booking form; the date chosen last is offered at the next opening.
Form randevuFormu(std::shared_ptr<QString> gun)
{
    // Read once and used for the earliest date, the latest date and the fallback at opening, so
    // the three agree with each other.
    const QDate bugun = Clock::now().date();
    Form f;
    f.baslik = QStringLiteral("Yeni Randevu");
    f.onay = QStringLiteral("Oluştur");
    // The date field accepts today up to 90 days ahead. Its change handler stores the choice in
    // the shared string, which is how the next opening learns of it.
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci/Danışan Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("danisan_turu"), .etiket = QStringLiteral("Danışan Türü"),
         .secenekler = secenekler(danisanTurleri())},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("konu"), .etiket = QStringLiteral("Görüşme Konusu"), .satir = 2},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
         .enErken = bugun, .enGec = bugun.addDays(90), .degisince = [gun](const QString &d) { *gun = d; }},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("saat"), .etiket = QStringLiteral("Saat"),
         .baslangic = QStringLiteral("10:00"), .secenekler = saatler()},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("sure_dk"), .etiket = QStringLiteral("Süre (dk)"),
         .baslangic = QStringLiteral("30"), .secenekler = sureler(), .yanYana = true},
        {.anahtar = QStringLiteral("uzman_adi"), .etiket = QStringLiteral("Rehberlik Uzmanı")},
    };
    // Fills the date each time the form opens: today while the shared string is empty, otherwise
    // the last choice. The pointer is captured by value, so the string lives as long as the form's
    // callbacks do.
    f.acilis = [gun, bugun](Girdi &g, const Json &) {
        g[QStringLiteral("tarih")] = gun->isEmpty() ? bugun.toString(QStringLiteral("yyyy-MM-dd")) : *gun;
    };
    // Has to come after the field list is assigned, because a later assignment would replace the
    // fields it works on.
    yildizlilarZorunlu(f);
    return f;
}

// Shows the student's name from the row above the fields. The keys gorusme_notu, oneri and
// takip_gerekli are the ones randevuKarti() reads, so a renamed field would no longer show up on
// the completed card.
Form tamamlamaFormu()
{
    Form f;
    f.baslik = QStringLiteral("Görüşmeyi Tamamla");
    f.onay = QStringLiteral("Tamamla");
    f.ustMetin = [](const Json &r) { return QStringLiteral("Öğrenci: %1").arg(json::stringAt(r, "ogrenci_adi")); };
    f.alanlar = {
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("gorusme_notu"), .etiket = QStringLiteral("Görüşme Notu*"),
         .satir = 4},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("oneri"), .etiket = QStringLiteral("Öneri/Tavsiye")},
        {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("takip_gerekli"),
         .etiket = QStringLiteral("Takip görüşmesi gerekli")},
    };
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

// Also supplies the values of the "tip" filter, in this order.
const KodTablosu &KurumRehberlikView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {kRandevuBekliyor, QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
            {kRandevuTamamlandi, QStringLiteral("Tamamlandı"), Renkler::yesil, {}},
            {QStringLiteral("iptal"), QStringLiteral("İptal"), Renkler::kirmizi, {}},
        },
        {}, Renkler::turuncu);
    return t;
}

Sayfa KurumRehberlikView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Rehberlik Servisi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.bildirimUstte = true;
    s.liste = QStringLiteral("randevular");
    // The list name is copied from s.liste at this point, so s.liste must be set first. The read
    // also stores today's count from the answer under its own name.
    s.okumalar = {{.liste = s.liste,
                   .istek = [](const Baglam &b) {
                       return KurumEgitimApiService::rehberlikGetirFiltreli(b.kurumId, b.filtre(QStringLiteral("tip")));
                   },
                   .tamSayilar = {{"bugun_randevu", QStringLiteral("bugun_randevu")}}}};
    s.filtreler = {{QStringLiteral("tip"), filtreDegerleri(durumlar())}};
    s.kart = randevuKarti;
    // Must equal the name given in tamSayilar above, otherwise the button would look for a count
    // that the read doesn't fill.
    const QString bugunMetni = QStringLiteral("bugun_randevu");
    s.eylemler = {
        {.ikon = MaterialIcon::today, .ipucu = QStringLiteral("Bugünkü randevular"),
         .metin = [bugunMetni](const KurumListeController &c) {
             // The cast is there because the callback receives a const controller while tam() is
             // called on a mutable one; here the value is just read. A count of 4 gives "Bugün:
             // 4", and zero gives an empty text.
             const qint64 n = const_cast<KurumListeController &>(c).tam(bugunMetni)();
             return n > 0 ? QStringLiteral("Bugün: %1").arg(n) : QString();
         }},
        {.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Yeni Randevu"), .form = QStringLiteral("ekle")},
    };
    // The shared date string is created here, so it starts empty and belongs to this one page
    // description.
    s.formlar.insert(QStringLiteral("ekle"),
                     {randevuFormu(std::make_shared<QString>()),
                      {.istek = [](const Json &g) { return KurumEgitimApiService::rehberlikEkle(g); },
                       .basari = QStringLiteral("Randevu oluşturuldu"),
                       // The minutes go out as a number.
                       .hazirla = [](Json &govde) -> std::optional<QString> {
                           // The form delivers the option's code as text, so "45" becomes 45;
                           // without a value, 30 is sent.
                           govde["sure_dk"] = json::intAt(govde, "sure_dk", 30);
                           return std::nullopt;
                       }},
                      {}});
    // Cancelling has no service operation yet: it says so and sends nothing.
    s.satirEylemleri.insert(QStringLiteral("iptal"),
                            {.calistir = [](const Json &) -> QCoro::Task<bool> {
                                 OfisBildirim::bilgi(QStringLiteral("Randevu iptali geliştiriliyor"), OfisBildirim::Yer::ust);
                                 co_return false;
                             }});
    // This form is held by the action itself instead of s.formlar, and its heading is built from
    // the row the action was started on.
    s.satirEylemleri.insert(QStringLiteral("tamamla"),
                            {.gonderim = {.istek = [](const Json &g) { return KurumEgitimApiService::rehberlikTamamla(g); },
                                          .basari = QStringLiteral("Görüşme tamamlandı")},
                             .form = tamamlamaFormu()});
    s.bosMetin = QStringLiteral("Randevu bulunamadı");
    s.bosIkon = MaterialIcon::psychology;
    return s;
}

KurumRehberlikView::KurumRehberlikView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumRehberlikView"));
}
