/*
 * Describes the spending page: a budget header, four figures, filters, a category breakdown, the
 * list, and the sheets for adding a spending and setting the budget. `sayfa()` ties it together;
 * rows pass through `kart` for the list and `detay` for the opened view, and changes go to
 * `KurumHarcamaController`. The page's lambdas reach that controller in two ways: those handed a
 * `KurumListeController` cast it down, the others ask `bul()`. The constructor gives the base
 * class the `bul()` controller, which is what makes the casts valid. Forms and row actions are
 * found by string keys.
 */
#include "kurum_harcama_view.h"

#include "finans/finans_utils.h"

#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "core/clock.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "platform/clipboard.h"
#include "theme/renkler.h"

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {

// The names of the two data sources: the first feeds the page's list, the second the figure cards
// and the breakdown section.
const QString kHarcamaListesi = QStringLiteral("harcamalar");
const QString kHarcamaIstatistigi = QStringLiteral("istatistik");

// The cast is unchecked: it holds because the page is constructed over a `KurumHarcamaController`.
// Using these lambdas with another list controller would be undefined behaviour.
const KurumHarcamaController &harcama(const KurumListeController &c)
{
    return static_cast<const KurumHarcamaController &>(c);
}

// A row's category: "diger" when missing.
QString harcamaKategorisi(const Json &r)
{
    const Json &k = json::member(r, "kategori");
    // Only null turns into "diger"; an empty text is passed on as it is.
    return k.is_null() ? QStringLiteral("diger") : json::toString(k);
}

// The figure is given as a function of the controller, not as a finished text, so it can be worked
// out anew from the current data.
OzetKart harcamaKarti(const QString &etiket, const QColor &renk, IconGlyph ikon,
                      std::function<QString(const KurumListeController &)> hesap)
{
    OzetKart k{.etiket = etiket, .renk = renk, .ikon = ikon, .harita = kHarcamaIstatistigi};
    k.hesap = std::move(hesap);
    k.satirDuzeni = true;
    return k;
}

// Keys that join a button to its form or row action. "sil" is also written out in `kart` and
// `sayfa()`, so changing `kSil` alone would cut the detail's delete button off from its action.
const QString kEkleTabakasi = QStringLiteral("ekle");
const QString kButceTabakasi = QStringLiteral("butce");
const QString kOnayla = QStringLiteral("onayla");
const QString kReddet = QStringLiteral("reddet");
const QString kSil = QStringLiteral("sil");

// A decision on a pending spending: its id as it came and the new state.
SatirEylemi karar(const char *durum)
{
    SatirEylemi e;
    // The state is copied into a `std::string` held by the lambda, so the action does not depend
    // on how long the caller's pointer lives.
    e.calistir = [durum = std::string(durum)](const Json &satir) {
        return KurumHarcamaController::bul()->onayla(Json{{"id", json::member(satir, "id")}, {"durum", durum}});
    };
    return e;
}

// The choices are drawn from the same sources as the display: payment codes and names from this
// class, categories from the controller's table. A code added there is offered here without a
// change to the form.
Form ekleFormu()
{
    const auto yontemler = [] {
        QList<Secenek> l;
        for (const QString &kod : KurumHarcamaView::odemeYontemleri())
            l.append({kod, KurumHarcamaView::odemeYontemiAdi(kod)});
        return l;
    };
    // The code is the value and the table's label is the text, so the choice "diger" set below as
    // the start value must remain a code of that table.
    QList<Secenek> kategoriler;
    for (const QString &kod : KurumHarcamaController::kategoriTablosu().kodlar())
        kategoriler.append({kod, KurumHarcamaController::kategoriTablosu().etiket(kod)});
    // One heading for the refusals of the description and amount fields and for the whole-form
    // check further down.
    const QString eksik = QStringLiteral("Eksik / hatalı bilgi");
    Form f;
    f.baslik = QStringLiteral("Yeni Harcama");
    f.onay = QStringLiteral("Kaydet");
    f.onayRengi = Renkler::finansYesil;
    f.tabaka = true;
    f.alanlar = {
        {.anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"),
         .zorunlu = QStringLiteral("Açıklama girin"), .kirp = true, .retBasligi = eksik},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("tutar"), .etiket = QStringLiteral("Tutar (₺)"),
         .zorunlu = QStringLiteral("Geçerli tutar girin"), .retBasligi = eksik,
         .retMetni = QStringLiteral("Geçerli tutar girin")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("diger"), .secenekler = kategoriler},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("odeme_yontemi"), .etiket = QStringLiteral("Ödeme Yöntemi"),
         .baslangic = QStringLiteral("nakit"), .secenekler = yontemler()},
        {.anahtar = QStringLiteral("fatura_no"), .etiket = QStringLiteral("Fatura No (opsiyonel)"), .kirp = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
         .enErken = QDate(2020, 1, 1), .enGec = Clock::now().date(), .etiketSatirda = true},
    };
    // Runs when the sheet opens and writes today's date as text with the year first, so the field
    // starts filled.
    f.acilis = [](Girdi &g, const Json &) {
        g[QStringLiteral("tarih")] = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    };
    // A check on the amount beside the field's own; it uses the same wording, so the user reads
    // one message for either refusal.
    f.denetle = sifirdanBuyuk(QStringLiteral("tutar"), QStringLiteral("Geçerli tutar girin"));
    f.denetleBasligi = eksik;
    return f;
}

// Zero is a real answer in this form and means no limit. That is why the lower bound is 0 and why
// this form has no check like the one on the amount in `ekleFormu`.
Form butceFormu()
{
    const QString metin = QStringLiteral("Lütfen 0 veya pozitif bir tutar girin (0 = limitsiz).");
    Form f;
    f.baslik = QStringLiteral("Bütçe");
    // A function, because the month can change while the page stands. The month is not padded:
    // month 3 gives a title that starts with "3/".
    f.baslikMetni = [](const Json &) {
        auto c = KurumHarcamaController::bul();
        return QStringLiteral("%1/%2 Bütçe").arg(c->seciliAy()).arg(c->seciliYil());
    };
    f.ustMetin = [](const Json &) { return QStringLiteral("Aylık limit (₺) belirleyin. Sıfır = limitsiz."); };
    f.onay = QStringLiteral("Kaydet");
    f.onayRengi = Renkler::finansYesil;
    f.tabaka = true;
    // The key "limit_tutar" is used in three places: here, in `acilis` below, and where `sayfa()`
    // reads the amount back from the body. They have to agree.
    f.alanlar = {{.tur = AlanTuru::tutar, .anahtar = QStringLiteral("limit_tutar"),
                  .etiket = QStringLiteral("Aylık Bütçe Limiti"), .zorunlu = metin, .enAz = 0,
                  .retBasligi = QStringLiteral("Geçersiz değer"), .retMetni = metin}};
    // The current budget, whole, when there is one.
    f.acilis = [](Girdi &g, const Json &) {
        const double butce = KurumHarcamaController::bul()->butce();
        // With no budget the field is left empty and not filled with 0, so saving an untouched
        // sheet does not quietly set a limit of zero.
        g[QStringLiteral("limit_tutar")] = butce > 0 ? TurkishFormat::decimal(butce, 0) : QString();
    };
    return f;
}

// The year's summary: the total and the distribution, or "Veri yok".
Detay raporDetayi(const KurumHarcamaController &c)
{
    Detay d;
    d.baslik = QStringLiteral("%1 Yıl Özeti").arg(c.seciliYil());
    const QList<double> trend = c.aylikTrend();
    // Empty means both: no categories and no month other than zero. A single month with 50 is
    // enough to show the total, even without a breakdown. `all_of` is true on an empty list, so a
    // missing trend counts as zeros.
    const bool bos = c.kategoriDagilim().isEmpty()
                     && std::all_of(trend.begin(), trend.end(), [](double v) { return v == 0; });
    d.rozet = bos ? MaterialIcon::barChart : MaterialIcon::payments;
    d.rozetRenk = bos ? Renkler::finansGri : Renkler::finansKirmizi;
    d.altBaslikKalin = true;
    if (bos) {
        d.altBaslik = QStringLiteral("Veri yok");
        d.satirlar = {{{}, QStringLiteral("Bu yıla ait harcama istatistiği bulunamadı."), Renkler::finansSolukYazi}};
        return d;
    }
    d.altBaslik = QStringLiteral("Toplam Yıllık Harcama: ") + FinansUtils::formatTL(c.yillikToplam());
    // Uses the same bars as the page's breakdown section, so the two agree. Both texts go into one
    // `arg` call, which keeps a percent sign in either of them from being taken for a place.
    for (const Cubuk &b : KurumHarcamaView::dagilim(c))
        d.satirlar.append({MaterialIcon::donutLarge, QStringLiteral("%1: %2").arg(b.etiket, b.deger), {}});
    return d;
}

} // namespace

// The order here is the order of the choices in the add sheet. "nakit" has to stay in the list,
// being that field's start value.
QStringList KurumHarcamaView::odemeYontemleri()
{
    return {QStringLiteral("nakit"), QStringLiteral("havale"), QStringLiteral("kredi_karti"),
            QStringLiteral("eft"),   QStringLiteral("cek"),    QStringLiteral("diger")};
}

// An empty code gives "-", and a code without a name is shown as itself, so a new method from the
// service stays readable. A code added to `odemeYontemleri` needs its name here.
QString KurumHarcamaView::odemeYontemiAdi(const QString &kod)
{
    static const QHash<QString, QString> adlar{
        {QStringLiteral("nakit"), QStringLiteral("Nakit")},   {QStringLiteral("havale"), QStringLiteral("Havale")},
        {QStringLiteral("kredi_karti"), QStringLiteral("Kredi Kartı")}, {QStringLiteral("eft"), QStringLiteral("EFT")},
        {QStringLiteral("cek"), QStringLiteral("Çek")},       {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    if (kod.isEmpty())
        return QStringLiteral("-");
    return adlar.value(kod, kod);
}

// Builds the opened view of one row: the lines first, then the buttons, which depend on the
// status. The controller is needed only for the category's name.
Detay KurumHarcamaView::detay(const KurumHarcamaController &c, const Json &r)
{
    Detay d;
    d.baslik = QStringLiteral("Harcama Detayı");
    const auto satir = [](const QString &etiket, const QString &deger, QColor renk = {}) {
        return Parca{{}, etiket + QStringLiteral(": ") + deger, renk};
    };
    d.satirlar = {satir(QStringLiteral("Açıklama"), metinYaDaTire(r, "aciklama")),
                  satir(QStringLiteral("Kategori"), c.kategoriAdi(harcamaKategorisi(r))),
                  satir(QStringLiteral("Tarih"), metinYaDaTire(r, "tarih")),
                  satir(QStringLiteral("Ödeme"), odemeYontemiAdi(json::stringAt(r, "odeme_yontemi")))};
    // The invoice number is optional in the add sheet, so its line is left out when empty, unlike
    // the fields above.
    if (const QString fatura = json::stringAt(r, "fatura_no"); !fatura.isEmpty())
        d.satirlar.append(satir(QStringLiteral("Fatura No"), fatura));
    d.satirlar.append(satir(QStringLiteral("Tutar"), FinansUtils::formatTL(json::doubleAt(r, "tutar")),
                            Renkler::finansKirmizi));
    // A row without a status counts as pending.
    Json durumlu = r;
    // The default goes into the copy, so the caller's row is unchanged. It must come before the
    // `durumRozeti` call below, which gives no value for a null status.
    if (json::member(r, "durum").is_null())
        durumlu["durum"] = "beklemede";
    // Can be dereferenced without a test, because the status is not null by now and `durumRozeti`
    // returns a pair for every status that is not null.
    const auto rozet = durumRozeti(durumlu);
    d.satirlar.append(satir(QStringLiteral("Durum"), rozet->first, rozet->second));
    // A pending row can be refused or approved; other rows offer delete and close. "Kapat" carries
    // an empty key, so it names no row action.
    if (json::stringAt(durumlu, "durum") == u"beklemede")
        d.eylemler = {{QStringLiteral("Reddet"), MaterialIcon::close, false, kReddet, {}},
                      {QStringLiteral("Onayla"), MaterialIcon::check, true, kOnayla, {}}};
    else
        d.eylemler = {{QStringLiteral("Sil"), MaterialIcon::deleteOutline, false, kSil, {}},
                      {QStringLiteral("Kapat"), {}, false, {}, {}}};
    return d;
}

// Hands over a function that builds the report, together with the statistics' notifier, rather
// than a finished `Detay`. Without a page widget there is no window to open over, and nothing
// happens.
void KurumHarcamaView::raporAc(KurumHarcamaController &c, QWidget *sayfa)
{
    if (!sayfa)
        return;
    // A weak pointer, so an open report does not keep the controller alive. Once the controller is
    // gone the builder returns an empty `Detay`.
    const std::weak_ptr<KurumListeController> zayif = c.sharedAs<KurumListeController>();
    OfisParcalari::canliDetay(
        sayfa->window(),
        [zayif] {
            const auto lc = zayif.lock();
            return lc ? raporDetayi(harcama(*lc)) : Detay{};
        },
        {c.istatistik.notifier()});
}

// Gives a category a colour by its place in the table, so reordering the table changes the
// colours. An unknown code has index -1 and lands on place 0.
QColor KurumHarcamaView::satirRengi(const QString &kategori)
{
    // The table's codes follow "Tümü" at place 0.
    const qsizetype yer = KurumHarcamaController::kategoriTablosu().kodlar().indexOf(kategori) + 1;
    // Places stop at 6: the first code gets 1, the sixth gets 6, and an eighth would also get 6.
    return Renkler::finansDongusu(0, int(std::clamp<qsizetype>(yer, 0, 6)));
}

// Null gives no badge at all, while a status that is neither approved nor refused gives
// "Bekliyor". `detay` relies on there being a value for every status that is not null.
std::optional<std::pair<QString, QColor>> KurumHarcamaView::durumRozeti(const Json &r)
{
    const Json &d = json::member(r, "durum");
    if (d.is_null())
        return std::nullopt;
    const QString kod = json::toString(d);
    if (kod == u"onaylandi")
        return std::pair{QStringLiteral("Onaylandı"), Renkler::finansYesil};
    if (kod == u"reddedildi")
        return std::pair{QStringLiteral("Reddedildi"), Renkler::finansKirmizi};
    return std::pair{QStringLiteral("Bekliyor"), Renkler::finansKehribar};
}

// Makes the list card. The row's category, with its "diger" default, sets the icon, the colour and
// the name together, so the three cannot disagree.
Kart KurumHarcamaView::kart(const KurumHarcamaController &c, const Json &r)
{
    Kart k;
    k.id = satirId(r);
    const QString kategori = harcamaKategorisi(r);
    k.rozet = KurumHarcamaController::kategoriTablosu().ikon(kategori);
    k.rozetRenk = satirRengi(kategori);
    k.plaka = true;
    // The title falls back in steps: the description, then the invoice number, then "-".
    QString baslik = json::stringAt(r, "aciklama");
    if (baslik.isEmpty())
        baslik = json::stringAt(r, "fatura_no");
    k.baslik = baslik.isEmpty() ? QStringLiteral("-") : baslik;
    // A row without a status gets no mark on its card, although `detay` shows it as pending.
    if (const auto rozet = durumRozeti(r)) {
        k.isaret = rozet->first;
        k.isaretRenk = rozet->second;
    }
    k.satirlar.append({{{{}, QStringLiteral("%1 • %2").arg(c.kategoriAdi(kategori), json::stringAt(r, "tarih")), {}}}});
    k.deger = TurkishFormat::signedLira(json::doubleAt(r, "tutar"), false);
    k.degerRenk = Renkler::finansKirmizi;
    // The menu entry and `silEylemi` name the same key, the one under which `sayfa()` registers
    // the deletion.
    k.menu = {{QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::finansKirmizi, QStringLiteral("sil")}};
    k.silEylemi = QStringLiteral("sil");
    k.acilir = true;
    return k;
}

// The shared source of the bars for the page section and the yearly report. The label function
// holds `c` by reference and so must not be kept beyond this call.
QList<Cubuk> KurumHarcamaView::dagilim(const KurumHarcamaController &c)
{
    return FinansUtils::kategoriCubuklari(c.kategoriDagilim(), "tutar", [&c](const Json &r) {
        return c.kategoriAdi(harcamaKategorisi(r));
    });
}

// The text comes from `csvUret()` and the count in the message from the controller's current
// `harcamalar()`.
void KurumHarcamaView::csvKopyala(const KurumHarcamaController &c)
{
    Clipboard::current().setText(c.csvUret());
    OfisBildirim::notr(QStringLiteral("Kopyalandı"),
                       QStringLiteral("%1 kayıt CSV olarak panoya kopyalandı.").arg(c.harcamalar().size()),
                       OfisBildirim::Yer::alt);
}

// Puts the page together. Lambdas that draw figures read the controller when called, so nothing
// computed here freezes a total or a budget.
Sayfa KurumHarcamaView::sayfa()
{
    Sayfa d;
    d.baslik = QStringLiteral("Harcama Takip");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    d.liste = kHarcamaListesi;
    d.ustKayar = true;
    // The card function receives a row and no controller, so it fetches the controller itself for
    // the category names.
    d.kart = [](const Json &r) {
        auto c = KurumHarcamaController::bul();
        return kart(*c, r);
    };
    // The budget header: over the budget (above 100 %) in red and amber.
    d.ust.ikon = MaterialIcon::accountBalanceWallet;
    d.ust.baslik = QStringLiteral("Bütçe Durumu");
    d.ust.gorunum = [](KurumListeController &lc) {
        // Strictly above 100: a budget used up exactly still shows in green.
        if (harcama(lc).yuzde() > 100)
            return UstGorunum{QStringLiteral("Bütçe Durumu"), MaterialIcon::accountBalanceWallet,
                              Renkler::finansKirmizi, Renkler::finansKehribar};
        return UstGorunum{QStringLiteral("Bütçe Durumu"), MaterialIcon::accountBalanceWallet, Renkler::finansYesil,
                          Renkler::finansKoyuYesil};
    };
    d.ust.buyuk = [](KurumListeController &lc) { return FinansUtils::formatTL(harcama(lc).toplamHarcama()); };
    d.ust.sag = [](KurumListeController &lc) {
        return std::pair{QStringLiteral("Bütçe"), FinansUtils::formatTL(harcama(lc).butce())};
    };
    d.ust.metin = [](KurumListeController &lc) {
        const KurumHarcamaController &c = harcama(lc);
        // Without a budget a percentage has no meaning, so a text stands in its place. In the
        // format the first "%" is printed and "%1" is replaced: 45.6 gives "Kullanım: %46", with
        // the sign in front as Turkish writes it.
        if (c.butce() > 0)
            return QStringLiteral("Kullanım: %%1").arg(std::lround(c.yuzde()));
        return QStringLiteral("Bütçe ayarlanmadı");
    };
    d.ust.altSag = [](KurumListeController &lc) {
        return QStringLiteral("Kalan: %1").arg(FinansUtils::formatTL(harcama(lc).kalan()));
    };
    d.ust.oran = [](KurumListeController &lc) {
        const KurumHarcamaController &c = harcama(lc);
        // The controller's figure is a percentage and the bar takes a fraction: 45 becomes 0.45.
        // Without a budget the bar stays at 0.
        return c.butce() > 0 ? c.yuzde() / 100 : 0.0;
    };
    OzetKart buAy = harcamaKarti(QStringLiteral("Bu Ay"), Renkler::finansKirmizi, MaterialIcon::payments,
                                 [](const KurumListeController &lc) {
                                     return FinansUtils::formatTL(harcama(lc).toplamHarcama());
                                 });
    // The change against the month is a badge on this card alone; the other three figures have
    // none.
    buAy.rozet = [](const KurumListeController &lc) { return harcama(lc).aylikDegisim(); };
    OzetKart kalan = harcamaKarti(QStringLiteral("Kalan Bütçe"), Renkler::finansYesil, MaterialIcon::savings,
                                  [](const KurumListeController &lc) {
                                      return FinansUtils::formatTL(harcama(lc).kalan());
                                  });
    // Replaces the card's fixed green when the remainder is negative. A remainder of exactly 0
    // stays green.
    kalan.renkHesap = [](const KurumListeController &lc) {
        return harcama(lc).kalan() >= 0 ? Renkler::finansYesil : Renkler::finansKirmizi;
    };
    d.ozet = {buAy, kalan,
              harcamaKarti(QStringLiteral("Bekleyen Onay"), Renkler::finansKehribar, MaterialIcon::hourglassEmpty,
                           [](const KurumListeController &lc) {
                               return TurkishFormat::count(harcama(lc).bekleyenAdet());
                           }),
              harcamaKarti(QStringLiteral("Yıllık Toplam"), Renkler::finansCamgobegi, MaterialIcon::calendarMonth,
                           [](const KurumListeController &lc) {
                               return FinansUtils::formatTL(harcama(lc).yillikToplam());
                           })};
    d.ozetSutunu = 2;
    d.gunAdimi = GunAdimi::ay;
    // Every change goes to the controller at once: its search waits for the pause.
    d.arama = {.ipucu = QStringLiteral("Açıklama veya fatura no…"), .parametre = KurumHarcamaController::kArama,
               .gecikme = 0};
    Filtre kategori{.ad = KurumHarcamaController::kKategori,
                    .degerler = FinansUtils::kategoriCipleri(KurumHarcamaController::kategoriTablosu())};
    // The values are the codes `durumRozeti` reads and `karar` sends; the labels are free to
    // differ, as "Onaylı" does here from the badge's "Onaylandı".
    Filtre durum{.ad = KurumHarcamaController::kDurum,
                 .degerler = {{kTumu, kTumu, {}},
                              {QStringLiteral("beklemede"), QStringLiteral("Bekliyor"), {}},
                              {QStringLiteral("onaylandi"), QStringLiteral("Onaylı"), {}},
                              {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), {}}}};
    // Each value joins a field and a direction, so "tutar_desc" puts the highest amount first. The
    // sort action below refers to this filter by the same `kSiralama` name.
    Filtre siralama{.ad = KurumHarcamaController::kSiralama,
                    .degerler = {{QStringLiteral("tarih_desc"), QStringLiteral("Tarih ↓ (yeni)"), {}},
                                 {QStringLiteral("tarih_asc"), QStringLiteral("Tarih ↑ (eski)"), {}},
                                 {QStringLiteral("tutar_desc"), QStringLiteral("Tutar ↓ (yüksek)"), {}},
                                 {QStringLiteral("tutar_asc"), QStringLiteral("Tutar ↑ (düşük)"), {}}}};
    d.filtreler = {kategori, durum, siralama};
    d.filtreRengi = Renkler::finansYesil;
    // The section draws on the statistics, not on the listed rows, and gets its bars from
    // `dagilim`.
    Bolum dagilimBolumu{.baslik = QStringLiteral("Kategori Dağılımı")};
    dagilimBolumu.harita = kHarcamaIstatistigi;
    dagilimBolumu.ikon = MaterialIcon::donutLarge;
    dagilimBolumu.renk = Renkler::finansKoyuYesil;
    dagilimBolumu.boy = 28;
    dagilimBolumu.cubuklar = [](const KurumListeController &lc) { return dagilim(harcama(lc)); };
    d.bolumler = {dagilimBolumu};
    d.listeBasligi = QStringLiteral("Harcamalar");
    d.listeSayisi = true;
    d.bosMetin = QStringLiteral("Harcama bulunamadı\nBu dönem/filtre için harcama kaydı yok.");
    d.bosIkon = MaterialIcon::receipt;
    // The last value is the key of the add form inserted below.
    d.yuzen = {QStringLiteral("Harcama Ekle"), MaterialIcon::add, Renkler::finansYesil, kEkleTabakasi};
    d.detay = [](const Json &satir) { return detay(*KurumHarcamaController::bul(), satir); };
    // The states sent here have to be the codes `durumRozeti` compares with; any other spelling
    // would show the decided row as "Bekliyor".
    d.satirEylemleri.insert(kOnayla, karar("onaylandi"));
    d.satirEylemleri.insert(kReddet, karar("reddedildi"));
    // The body is taken by value so that it can be moved on to the controller.
    d.formlar.insert(kEkleTabakasi, {ekleFormu(), {}, [](Json govde) {
                                         return KurumHarcamaController::bul()->ekle(std::move(govde));
                                     }});
    // Only the amount is passed on; the month it applies to is not part of the form's body.
    d.formlar.insert(kButceTabakasi, {butceFormu(), {}, [](Json govde) {
                                          return KurumHarcamaController::bul()->butceAyarla(
                                              json::doubleAt(govde, "limit_tutar"));
                                      }});
    // `silme` gets two functions: one that deletes by id and one that words the question. The
    // heading and menu text are set afterwards, and all of it before the insert, which stores a
    // copy.
    SatirEylemi sil = silme(
        [](qint64 id) -> QCoro::Task<bool> {
            auto c = KurumHarcamaController::bul();
            // The controller's answer becomes the action's result, so a failed deletion is
            // reported as false.
            const bool ok = co_await c->sil(id);
            co_return ok;
        },
        [](const Json &) { return QStringLiteral("Bu harcama kalıcı olarak silinecek."); });
    sil.soru.baslik = QStringLiteral("Silinsin mi?");
    sil.menu = QStringLiteral("Sil");
    d.satirEylemleri.insert(QStringLiteral("sil"), sil);
    // Has no action of its own: it names a filter, and the sort choices come from there.
    SayfaEylemi sirala{.ikon = MaterialIcon::sort, .ipucu = QStringLiteral("Sıralama"),
                       .filtre = KurumHarcamaController::kSiralama};
    sirala.yalnizIkon = true;
    d.eylemler = {sirala,
                  {.ikon = MaterialIcon::accountBalanceWallet, .ipucu = QStringLiteral("Bütçe Ayarla"),
                   .form = kButceTabakasi},
                  {.ikon = MaterialIcon::contentCopy, .ipucu = QStringLiteral("CSV Kopyala"),
                   .calistir = [](KurumListeController &lc, QWidget *) { csvKopyala(harcama(lc)); }},
                  {.ikon = MaterialIcon::analytics, .ipucu = QStringLiteral("Raporlar"),
                   .calistir = [](KurumListeController &lc, QWidget *sayfa) {
                       // Casts directly and not through `harcama`, because `raporAc` takes a
                       // controller that is not const and `harcama` returns a const one.
                       raporAc(static_cast<KurumHarcamaController &>(lc), sayfa);
                   }}};
    return d;
}

// The controller passed here has to be the one `bul()` gives, since the forms, cards and decisions
// call `bul()` on their own and would otherwise act on different data from the header's.
KurumHarcamaView::KurumHarcamaView(QWidget *parent)
    : OfisSayfaView(KurumHarcamaController::bul(), sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumHarcamaView"));
}
