/*
 * Describes the student portfolio page as data and passes it to OfisSayfaView. The type table from
 * turler() feeds nearly everything: the filter values, the count cards, the icons on the record
 * cards and the options of the add form. A single read supplies both the records and the counts
 * per type, and the "tur" filter set by the count cards goes back into that read. Actions are
 * linked by name, so "ekle" and "sil" must match between buttons and their handlers.
 */
#include "kurum_portfolyo_view.h"

#include "core/clock.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/renkler.h"


using namespace Ofis;

namespace {
const QString kPortfolyo = QStringLiteral("portfolyo");
// The name of the list that the read fills with the counts and that the count cards read from.
const QString kTurDagilimi = QStringLiteral("tur_dagilimi");

// An absent type counts as "diger", the same code the table holds for other records, so the card
// still gets its icon and colour.
QString portfolyoTuru(const Json &r)
{
    const QString tur = json::stringAt(r, "tur");
    return tur.isEmpty() ? QStringLiteral("diger") : tur;
}
} // namespace

namespace KurumYonetim {

// The order here sets the order of the count cards, the filter values and the form's options. The
// fallback icon and colour equal those of "diger", so a code the table doesn't know looks like an
// "other" record.
const KodTablosu &KurumPortfolyoView::turler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("odul"), QStringLiteral("Ödül"), Renkler::amber, MaterialIcon::emojiEvents},
            {QStringLiteral("proje"), QStringLiteral("Proje"), Renkler::mavi, MaterialIcon::work},
            {QStringLiteral("sertifika"), QStringLiteral("Sertifika"), Renkler::yesil, MaterialIcon::verified},
            {QStringLiteral("yarisma"), QStringLiteral("Yarışma"), Renkler::mor, MaterialIcon::flag},
            {QStringLiteral("spor"), QStringLiteral("Spor"), Renkler::turuncu, MaterialIcon::sportsSoccer},
            {QStringLiteral("sanat"), QStringLiteral("Sanat"), Renkler::pembe, MaterialIcon::palette},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), Renkler::gri, MaterialIcon::star},
        },
        MaterialIcon::star, Renkler::gri);
    return t;
}

// Each record becomes a card with the type's icon, the student and date, and a delete button.
Kart KurumPortfolyoView::kart(const Json &r)
{
    const QString tur = portfolyoTuru(r);
    Kart k;
    k.id = satirId(r);
    k.rozet = turler().ikon(tur);
    k.rozetRenk = turler().renk(tur);
    k.baslik = json::stringAt(r, "baslik");
    // Name and date are always joined by the dot, as in "Ayşe • " when the date is missing.
    k.satirlar = {{{{MaterialIcon::person, json::stringAt(r, "ogrenci_adi") + QStringLiteral(" • ") + json::stringAt(r, "tarih"), {}}}}};
    // The rank gets its own line only when there is one, so most of the card doesn't depend on it.
    if (const QString derece = json::stringAt(r, "derece"); !derece.isEmpty())
        k.satirlar.append({{{MaterialIcon::emojiEvents, derece, {}}}});
    k.dugme = MaterialIcon::delete_;
    k.dugmeRenk = Renkler::kirmizi;
    k.dugmeIpucu = QStringLiteral("Sil");
    // This name is the key looked up in satirEylemleri, so the two texts must stay equal.
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}

Sayfa KurumPortfolyoView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Öğrenci Portfolyo");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    s.bildirimUstte = true;
    s.liste = kPortfolyo;
    // The extra target takes the counts out of the same answer as the records, so the cards need
    // no request of their own.
    s.okumalar = {
        {.liste = kPortfolyo,
         .istek = [](const Baglam &b) {
             return KurumEgitimApiService::portfolyoGetirFiltreli(b.kurumId, b.filtre(QStringLiteral("tur")));
         },
         .eksik = Eksik::bosaltilir,
         .ekHedefler = {{kTurDagilimi, "tur_dagilimi"}}},
    };
    // Seven count cards, one per type, each toggling the filter; no chip row.
    QList<FiltreDegeri> degerler = filtreDegerleri(turler());
    // The filter has to be declared even though its chips stay hidden: the count cards refer to it
    // by the name "tur", and the read takes its value from it.
    s.filtreler = {{.ad = QStringLiteral("tur"), .degerler = degerler,
                    .gorunur = [](KurumListeController &) { return false; }}};
    // The code is set twice on each card, once to find its count under the key "tur" and once as
    // the value it gives the filter. For "spor", both are "spor".
    for (const QString &kod : turler().kodlar()) {
        OzetKart k;
        k.etiket = turler().etiket(kod);
        k.renk = turler().renk(kod);
        k.ikon = turler().ikon(kod);
        k.liste = kTurDagilimi;
        k.kodAnahtari = "tur";
        k.kod = kod;
        k.filtre = QStringLiteral("tur");
        k.filtreDegeri = kod;
        s.ozet.append(k);
    }
    s.kart = kart;
    SatirEylemi sil;
    // The service has no delete yet: nothing is sent and nothing reloads.
    sil.sayfada = [](KurumListeController &c, const Json &) {
        OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi, QStringLiteral("Silme geliştiriliyor"));
    };
    s.satirEylemleri = {{QStringLiteral("sil"), sil}};
    s.eylemler = {{MaterialIcon::add, QStringLiteral("Portfolyo Kaydı Ekle"), QStringLiteral("ekle")}};
    Form f;
    f.baslik = QStringLiteral("Portfolyo Kaydı Ekle");
    f.uyariUstte = true;
    QList<Secenek> turKodlari;
    // The form offers the same codes as the filter, and its starting value "odul" has to remain
    // one of them.
    for (const QString &kod : turler().kodlar())
        turKodlari.append({kod, turler().etiket(kod)});
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tur"), .etiket = QStringLiteral("Tür"),
         .baslangic = QStringLiteral("odul"), .secenekler = turKodlari},
        {.anahtar = QStringLiteral("derece"), .etiket = QStringLiteral("Derece/Sıralama")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
    };
    Gonderim g;
    g.istek = [](const Json &govde) { return KurumEgitimApiService::portfolyoEkle(govde); };
    g.sessiz = true;
    // Runs on the body before it is sent. No value lets the sending go on, while a text stops it;
    // the empty text used here stops it without a message.
    g.hazirla = [](Json &govde) -> std::optional<QString> {
        // Without a name or a title nothing is sent and nothing is said.
        if (json::stringAt(govde, "ogrenci_adi").isEmpty() || json::stringAt(govde, "baslik").isEmpty())
            return QString();
        // The form has no date field, so the record takes today's date from Clock, written with a
        // four-digit year and two-digit month and day.
        govde["tarih"] = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        return std::nullopt;
    };
    s.formlar.insert(QStringLiteral("ekle"), {f, g, {}});
    s.bosMetin = QStringLiteral("Portfolyo kaydı bulunamadı");
    s.bosIkon = MaterialIcon::emojiEvents;
    return s;
}

KurumPortfolyoView::KurumPortfolyoView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumPortfolyoView"));
}

} // namespace KurumYonetim
