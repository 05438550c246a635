/*
 * Turns payroll settings, payslips and staff records into the lists, cards, bars and forms of a
 * salary page. The constructor first hands the base class the page built by `sayfa`, then
 * registers the properties whose changes make `veri` produce fresh lists. Those JSON rows are all
 * the card and bar builders read, so the keys written in `veri` must match the ones read there.
 * The buttons on the cards carry codes ("ayar", "hesapla", "ode") which `sayfa` ties to calls on
 * the payroll controller. The month and year live in that controller too: the filters write them
 * there, and the change comes back through the same refresh.
 */
#include "maas_giderleri_tab.h"

#include "personel_sekme_ortak.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"

#include <cmath>

using namespace Ofis;

namespace {

// The setting's keys, shared by three steps: `veri` copies them onto the row, the form's `acilis`
// fills its fields from them and `kaydet` sends them. The fields in `ayarFormu` repeat the same
// names by hand, so a new amount has to be added in both places.
const char *const kAyarAnahtarlari[]
    = {"brut_maas", "net_maas", "ek_odeme", "yemek_yardimi", "yol_yardimi"};

// Any other status, an empty one included, falls through to the light grey that a card without a
// payslip also gets.
QColor durumRengi(const QString &durum)
{
    if (durum == u"odendi")
        return PersonelRenk::acikYesil;
    if (durum == u"hesaplandi")
        return PersonelRenk::mavi;
    return PersonelRenk::acikGri;
}

Parca slipSatiri(const QString &etiket, double tutar, bool vurgu = false)
{
    const QColor renk = vurgu ? PersonelRenk::yesil
                        : tutar < 0 && MaasGiderleriTab::slipTutari(tutar).startsWith(u'-')
                            ? PersonelRenk::kirmizi
                            : PersonelRenk::koyu;
    // Both values go into one `arg` call, so a "%2" inside the label would not be taken for a
    // placeholder.
    return {{}, QStringLiteral("%1:  %2").arg(etiket, MaasGiderleriTab::slipTutari(tutar)), renk};
}
} // namespace

// Zero is left out on purpose of the range, so a row with no net entered raises no warning. The
// limit itself, 23002.09, does not count as below, while 23002.08 does.
bool MaasGiderleriTab::asgariAlti(double net)
{
    return net > 0 && net < 23002.09;
}

QString MaasGiderleriTab::slipTutari(double tutar)
{
    // Rounds the absolute value first and decides the sign afterwards, which rules out "-0.00 ₺".
    // For -0.004 the rounded value is 0, so no minus is written; -12.5 gives "-12.50 ₺". The
    // decimal mark is a point and there are no thousands separators, whatever the locale.
    const double yuvarli = std::round(std::abs(tutar) * 100) / 100;
    const bool eksi = tutar < 0 && yuvarli > 0;
    return (eksi ? QStringLiteral("-") : QString()) + QString::number(yuvarli, 'f', 2)
           + QStringLiteral(" ₺");
}

// Joins the two controllers into plain rows. The salary and slip lists follow the active staff,
// whereas the analysis list follows the payslips, so a payslip whose owner is not among the active
// rows still counts there.
Json MaasGiderleriTab::veri(const KurumPersonelMaasController &maas,
                            const KurumPersonelController &personel)
{
    // Month first and without a leading zero, for example "3/2025". The same text serves the slip
    // card and the payment question.
    const QString donem = QStringLiteral("%1/%2").arg(maas.seciliAy()).arg(maas.seciliYil());
    Json liste = Json::array();
    Json slipler = Json::array();
    // `r` is a copy, so the keys added below stay in the page's rows and do not reach the
    // controller's records.
    for (Json r : PersonelSekme::aktifSatirlar(personel)) {
        const qint64 id = satirId(r);
        const std::optional<Json> ayar = maas.ayarGetir(id);
        const std::optional<Json> bordro = maas.bordroGetir(id);
        r["departman"] = personel.depText(json::stringAt(r, "departman")).toStdString();
        r["ayar"] = ayar.has_value();
        // Without a setting the five amounts become null, not 0. The form relies on this to open
        // with blank fields instead of zeros.
        for (const char *k : kAyarAnahtarlari)
            r[k] = ayar ? json::member(*ayar, k) : Json();
        r["donem"] = donem.toStdString();
        r["bordro"] = bordro ? *bordro : Json();
        liste.push_back(r);
        // A row of its own, so the slip's card is drawn for it.
        r["slip"] = true;
        // The move comes last because `r` is empty of meaning afterwards. A row enters this list
        // with a setting or a payslip, so a slip row whose "bordro" is null is sure to have a
        // setting.
        if (ayar || bordro)
            slipler.push_back(std::move(r));
    }
    Json analiz = Json::array();
    for (const Json &b : maas.bordrolar()) {
        // The payslip names its owner by id only, so the name is looked up here. An owner that is
        // not found shows as "-" and keeps its amount in the list.
        const std::optional<Json> kim = personel.personelBul(PersonelAlt::personelId(b));
        analiz.push_back(
            Json{{"ad",
                  kim ? json::stringAt(*kim, "ad_soyad", QStringLiteral("-")).toStdString()
                      : std::string("-")},
                 {"net", json::toDouble(json::member(b, "net"))}});
    }
    return Json{{"maasListesi", liste},
                {"slipler", slipler},
                {"analizNet", analiz},
                {"ozet",
                 {{"toplamBrut", maas.toplamBrut()},
                  {"toplamNet", maas.toplamNet()},
                  {"toplamMaliyet", maas.toplamMaliyet()},
                  {"bordroSayisi", maas.bordrolar().size()},
                  {"donem", donem.toStdString()}}}};
}

// Builds a staff member's row card. The payslip's state decides the buttons: with a setting and a
// calculated but unpaid payslip the card offers Ayar, Hesapla and Ödendi; once paid, only Ayar
// remains, with a note in place of the calculation.
Kart MaasGiderleriTab::listeKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.satirlar.append({{{{}, metinYaDaTire(r, "pozisyon"), PersonelRenk::gri}}});
    const double brut = json::toDouble(json::member(r, "brut_maas"));
    const double net = json::toDouble(json::member(r, "net_maas"));
    Satir tutar{{{MaterialIcon::payments,
                  QStringLiteral("Brüt: ") + TurkishFormat::plainLira(brut),
                  PersonelRenk::koyu},
                 {{},
                  QStringLiteral("Net: ") + TurkishFormat::plainLira(net),
                  asgariAlti(net) ? PersonelRenk::kirmizi : PersonelRenk::koyu}}};
    if (asgariAlti(net))
        tutar.parcalar.append(
            {MaterialIcon::warning, QStringLiteral("Asgari ücret altı!"), PersonelRenk::kirmizi});
    k.satirlar.append(tutar);
    const Json &bordro = json::member(r, "bordro");
    const QString durum = json::stringAt(bordro, "durum");
    // A missing payslip is told apart from one with an unknown status by the dash alone, as both
    // are drawn in the same grey.
    k.cip = bordro.is_null()
                ? QStringLiteral("—")
                : TurkishText::upper(PersonelLabel::bordro(json::member(bordro, "durum")));
    k.cipRenk = bordro.is_null() ? PersonelRenk::acikGri : durumRengi(durum);
    const bool odendi = durum == u"odendi";
    k.altDugmeler.append(
        {QStringLiteral("Ayar"), MaterialIcon::edit, PersonelRenk::yesil, QStringLiteral("ayar")});
    // The paid check comes before the setting check, so a paid payslip is not offered for
    // calculation even when a setting exists. With neither a payment nor a setting, no calculate
    // button appears, since there are no stored amounts to start from.
    if (odendi)
        k.satirlar.append(
            {{{MaterialIcon::checkCircle, KurumPersonelMaasController::kOdenmis, PersonelRenk::gri}}});
    else if (json::boolAt(r, "ayar"))
        k.altDugmeler.append({QStringLiteral("Hesapla"),
                              MaterialIcon::receiptLong,
                              PersonelRenk::mavi,
                              QStringLiteral("hesapla")});
    // Needs an existing payslip, because the "ode" action takes its id from the nested "bordro"
    // object.
    if (!bordro.is_null() && !odendi)
        k.altDugmeler.append({QStringLiteral("Ödendi"),
                              MaterialIcon::checkCircle,
                              PersonelRenk::acikYesil,
                              QStringLiteral("ode")});
    return k;
}

Kart MaasGiderleriTab::slipKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.bant = PersonelRenk::acikYesil;
    k.bantIkinci = PersonelRenk::yesil;
    k.bantSatirlari = 1;
    k.rozet = MaterialIcon::badge;
    k.rozetRenk = PersonelRenk::yesil;
    k.baslik = metinYaDaTire(r, "ad_soyad");
    // The period in the band's line, where it reads on the gradient.
    k.satirlar.append({{{{},
                         QStringLiteral("%1 • %2 — %3")
                             .arg(metinYaDaTire(r, "pozisyon"), metinYaDaTire(r, "departman"),
                                  json::stringAt(r, "donem")),
                         {}}}});
    const Json &b = json::member(r, "bordro");
    // A row with a setting but no payslip ends here. The button needs no check of its own, because
    // `veri` lets such a row in only when the setting exists.
    if (b.is_null()) {
        k.satirlar.append({{{MaterialIcon::receiptLong,
                             QStringLiteral("Bu dönem bordrosu hesaplanmamış."),
                             PersonelRenk::acikGri}}});
        k.altDugmeler = {{QStringLiteral("Bordro Hesapla"),
                          MaterialIcon::receiptLong,
                          PersonelRenk::yesil,
                          QStringLiteral("hesapla")}};
        return k;
    }
    // Reads amounts from the payslip, not from the row. The names differ between the two: the
    // payslip has "yemek" and "yol" where the setting has "yemek_yardimi" and "yol_yardimi".
    const auto f = [&b](const char *ad) {
        return json::toDouble(json::member(b, ad));
    };
    k.satirlar.append({{slipSatiri(QStringLiteral("Brüt Maaş"), f("brut"))}});
    k.satirlar.append({{{MaterialIcon::removeCircle, QStringLiteral("Kesintiler"), PersonelRenk::kirmizi}}});
    // The deductions are negated for display, so a positive 3500 reads "-3500.00 ₺" in red. The
    // percentage is label text only; the amount is taken from the payslip as it stands.
    k.satirlar.append({{slipSatiri(QStringLiteral("SGK İşçi (%14)"), -f("sgk_kesinti"))}});
    k.satirlar.append({{slipSatiri(QStringLiteral("Gelir Vergisi"), -f("vergi"))}});
    const std::pair<const char *, const char *> ekler[] = {{"Ek Ödeme", "ek_odeme"},
                                                           {"Yemek Yardımı", "yemek"},
                                                           {"Yol Yardımı", "yol"},
                                                           {"Fazla Mesai", "fazla_mesai"}};
    // Remembers whether the heading has been written, so it appears once, before the first
    // positive extra, and not at all when there is none. With 0, 1200, 0 and 500 the card shows
    // the heading, then "Yemek Yardımı" and "Fazla Mesai".
    bool ekVar = false;
    for (const auto &[etiket, anahtar] : ekler) {
        if (f(anahtar) <= 0)
            continue;
        if (!ekVar)
            k.satirlar.append({{{MaterialIcon::add, QStringLiteral("Ek Ödemeler"), PersonelRenk::acikYesil}}});
        ekVar = true;
        k.satirlar.append({{slipSatiri(QString::fromUtf8(etiket), f(anahtar))}});
    }
    k.satirlar.append({{slipSatiri(QStringLiteral("NET ELE GEÇEN"), f("net"), true)}});
    k.satirlar.append(
        {{{MaterialIcon::business,
           QStringLiteral("İşveren Toplam Maliyet:  ") + slipTutari(f("isveren_maliyet")),
           PersonelRenk::amber}}});
    const bool odendi = KurumPersonelMaasController::odendi(b);
    k.cipler = {{{},
                 odendi ? QStringLiteral("✓ ÖDENDİ") : QStringLiteral("ÖDEME BEKLİYOR"),
                 odendi ? PersonelRenk::yesil : PersonelRenk::amber}};
    if (!odendi)
        k.altDugmeler
            = {{QStringLiteral("Öde"), MaterialIcon::check, PersonelRenk::yesil, QStringLiteral("ode")}};
    return k;
}

// Measures the four bars against the gross total. The last two are differences of totals: with
// gross 100000, net 75000 and cost 122500 they come to 25000 and 22500.
QList<Cubuk> MaasGiderleriTab::donemCubuklari(const Json &ozet)
{
    const double brut = json::doubleAt(ozet, "toplamBrut");
    const double net = json::doubleAt(ozet, "toplamNet");
    const double maliyet = json::doubleAt(ozet, "toplamMaliyet");
    // The bar's length uses the absolute value, because a difference can be negative, as when the
    // net total exceeds the gross. The printed amount keeps its sign.
    const auto cubuk = [brut](const char *etiket, double tutar, QColor renk) {
        return Cubuk{QString::fromUtf8(etiket),
                     TurkishFormat::plainLira(tutar),
                     cubukPayi(std::abs(tutar), brut),
                     renk};
    };
    return {cubuk("Brüt", brut, PersonelRenk::mavi),
            cubuk("Net", net, PersonelRenk::acikYesil),
            cubuk("SGK Kesintisi", brut - net, PersonelRenk::kirmizi),
            cubuk("İşveren Ek SGK", maliyet - brut, PersonelRenk::amber)};
}

Form MaasGiderleriTab::ayarFormu()
{
    // Keys are plain ASCII, but the labels hold Turkish letters and "₺", so they must be decoded
    // as UTF-8.
    const auto tutar = [](const char *anahtar, const char *etiket) {
        return Alan{.tur = AlanTuru::tutar,
                    .anahtar = QString::fromLatin1(anahtar),
                    .etiket = QString::fromUtf8(etiket),
                    .varsayilan = 0.0};
    };
    Form f;
    f.baslik = QStringLiteral("Maaş Ayarı");
    f.onay = QStringLiteral("Kaydet");
    f.onayRengi = PersonelRenk::yesil;
    f.alanlar = {tutar("brut_maas", "Brüt Maaş (₺)"),
                 tutar("net_maas", "Net Maaş (₺)"),
                 tutar("ek_odeme", "Ek Ödeme (₺)"),
                 tutar("yemek_yardimi", "Yemek Yardımı (₺)"),
                 tutar("yol_yardimi", "Yol Yardımı (₺)")};
    f.ustMetin = [](const Json &r) {
        return json::stringAt(r, "ad_soyad");
    };
    f.acilis = [](Girdi &g, const Json &r) {
        // The stored amounts as plain numbers ("25000.5"), read back unchanged.
        for (const char *k : kAyarAnahtarlari) {
            // Only a real number is written into the field; the null that `veri` stores for a
            // missing setting leaves it blank.
            const Json &v = json::member(r, k);
            g[QString::fromLatin1(k)] = v.is_number() ? TurkishFormat::plainText(v) : QString();
        }
    };
    return f;
}

// Describes the page without building widgets. The row action codes used on the cards must appear
// as keys in `satirEylemleri` below.
Sayfa MaasGiderleriTab::sayfa(const std::shared_ptr<KurumPersonelMaasController> &maas)
{
    Sayfa s = PersonelSekme::sayfa("Maaş & Giderler");
    s.ustKayar = true;
    s.duzen = Duzen::sekmeli;
    s.liste = QStringLiteral("maasListesi");
    s.kart = &listeKarti;
    const auto lira = [](double v) {
        return TurkishFormat::plainLira(v);
    };
    OzetKart brut
        = PersonelSekme::stat("Toplam Brüt", "toplamBrut", MaterialIcon::payments, PersonelRenk::mavi);
    OzetKart net
        = PersonelSekme::stat("Toplam Net", "toplamNet", MaterialIcon::payments, PersonelRenk::acikYesil);
    OzetKart maliyet = PersonelSekme::stat(
        "İşveren Maliyet", "toplamMaliyet", MaterialIcon::business, PersonelRenk::amber);
    brut.bicim = net.bicim = maliyet.bicim = lira;
    s.ozet
        = {brut,
           net,
           maliyet,
           PersonelSekme::stat("Bordro Sayısı", "bordroSayisi", MaterialIcon::receipt, PersonelRenk::acikGri)};
    s.ozetSutunu = 2;
    // The callbacks hold the controller weakly, so the page description does not keep it alive.
    // Once it is gone the filters report an empty choice and the actions return false.
    const std::weak_ptr<KurumPersonelMaasController> w = maas;
    QList<FiltreDegeri> aylar;
    // The code is the bare number, because `secili` compares through `QString::number` and
    // `secince` reads it back with `toInt`.
    for (int a = 1; a <= 12; ++a)
        aylar.append({QString::number(a), QStringLiteral("%1. Ay").arg(a), {}});
    QList<FiltreDegeri> yillar;
    // Offers five years, the current one first: in 2025 the list runs from 2025 down to 2021. The
    // year is read once, when the page is built.
    const int buYil = Clock::now().date().year();
    for (int y = buYil; y > buYil - 5; --y)
        yillar.append({QString::number(y), QString::number(y), {}});
    Filtre ay{QStringLiteral("ay"), aylar, QStringLiteral("Ay:"), true};
    ay.secili = [w](const KurumListeController &) {
        const auto c = w.lock();
        return c ? QString::number(c->seciliAy()) : QString();
    };
    // Writing the property is enough to refresh the page, since the constructor listens to its
    // notifier.
    ay.secince = [w](KurumListeController &, const QString &kod) {
        if (const auto c = w.lock())
            c->seciliAy = kod.toInt();
    };
    Filtre yil{QStringLiteral("yil"), yillar, QStringLiteral("Yıl:"), true};
    yil.secili = [w](const KurumListeController &) {
        const auto c = w.lock();
        return c ? QString::number(c->seciliYil()) : QString();
    };
    yil.secince = [w](KurumListeController &, const QString &kod) {
        if (const auto c = w.lock())
            c->seciliYil = kod.toInt();
    };
    s.filtreler = {ay, yil};
    s.sekmeler = {
        {.baslik = QStringLiteral("Maaş Listesi"),
         .ikon = MaterialIcon::list,
         .liste = QStringLiteral("maasListesi")},
        {.baslik = QStringLiteral("Bordro Slip"),
         .ikon = MaterialIcon::receipt,
         .liste = QStringLiteral("slipler"),
         .kart = &slipKarti,
         .bosMetin = QStringLiteral("Bu dönem gösterilecek bordro yok")},
        {.baslik = QStringLiteral("Analiz"),
         .ikon = MaterialIcon::barChart,
         .liste = QStringLiteral("analizNet"),
         .sayfa =
             [] {
                 Sayfa a;
                 a.cerceve = false;
                 a.zeminsiz = true;
                 a.duzen = Duzen::kolon;
                 // The bars come from "ozet", yet the section names "analizNet": that list has one
                 // row per payslip, so it is empty exactly when the period has none.
                 Bolum donem{.baslik = QStringLiteral("Toplam Dönem Dağılımı"),
                             .liste = QStringLiteral("analizNet"),
                             .bosMetin = QStringLiteral("Bu dönem bordro verisi yok.")};
                 // The callback receives a const controller, so the cast is there to reach its
                 // accessor; the map is only read.
                 donem.cubuklar = [](const KurumListeController &c) {
                     return donemCubuklari(
                         const_cast<KurumListeController &>(c).harita(QStringLiteral("ozet"))());
                 };
                 donem.harita = QStringLiteral("ozet");
                 donem.ikon = MaterialIcon::barChart;
                 donem.renk = PersonelRenk::mavi;
                 Bolum kisi{.baslik = QStringLiteral("Personel Bazlı Net"),
                            .liste = QStringLiteral("analizNet")};
                 kisi.cubuklar = [](const KurumListeController &c) {
                     auto &kc = const_cast<KurumListeController &>(c);
                     // Each person's bar is a share of the period's net total, so 20000 out of
                     // 80000 fills a quarter.
                     const double toplam
                         = json::doubleAt(kc.harita(QStringLiteral("ozet"))(), "toplamNet");
                     QList<Cubuk> out;
                     for (const Json &r : kc.liste(QStringLiteral("analizNet"))()) {
                         const double n = json::doubleAt(r, "net");
                         out.append({json::stringAt(r, "ad"),
                                     TurkishFormat::plainLira(n),
                                     cubukPayi(n, toplam),
                                     PersonelRenk::acikYesil});
                     }
                     return out;
                 };
                 kisi.ikon = MaterialIcon::people;
                 kisi.renk = PersonelRenk::acikYesil;
                 a.bolumler = {donem, kisi};
                 return a;
             }},
    };
    SatirEylemi ayar;
    ayar.form = ayarFormu();
    ayar.kaydet = [w](Json govde) -> QCoro::Task<bool> {
        // Locking before the first `co_await` matters: `c` lives in the coroutine's own frame and
        // keeps the controller alive while the save is pending, whereas the captured `w` belongs
        // to the lambda object.
        const auto c = w.lock();
        if (!c)
            co_return false;
        // Builds a new object with the id and the five amounts, so the display keys that `veri`
        // added to the row are not sent along.
        Json kayit = Json::object();
        kayit["personel_id"] = satirId(govde);
        // The net is typed, never worked out from the gross.
        for (const char *k : kAyarAnahtarlari)
            kayit[k] = json::toDouble(json::member(govde, k));
        co_return co_await c->ayarKaydet(std::move(kayit));
    };
    SatirEylemi hesapla;
    hesapla.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        // The `&&` stops at a null controller, giving false without starting a call. The id is
        // taken from `r` before the coroutine suspends, so the reference is not needed afterwards.
        co_return c &&co_await c->bordroOlustur(satirId(r));
    };
    SatirEylemi ode;
    // The row's own id is the staff member's, while this action works on the payslip's id, read
    // from "bordro" in `calistir`.
    ode.idGerekir = false;
    ode.soru = {QStringLiteral("Bordro Ödensin mi?"),
                [](const Json &r) {
                    const Json &b = json::member(r, "bordro");
                    return QStringLiteral("\"%1\" personelinin %2 dönemi bordrosu (Net: %3) ödendi "
                                          "olarak işaretlenecek. "
                                          "Bu işlem geri alınamaz.")
                        .arg(json::stringAt(r, "ad_soyad"),
                             json::stringAt(r, "donem"),
                             slipTutari(json::toDouble(json::member(b, "net"))));
                },
                QStringLiteral("Ödendi"),
                false};
    ode.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        co_return c &&co_await c->bordroOdendi(satirId(json::member(r, "bordro")));
    };
    s.satirEylemleri = {{QStringLiteral("ayar"), ayar},
                        {QStringLiteral("hesapla"), hesapla},
                        {QStringLiteral("ode"), ode}};
    s.yukle = PersonelSekme::yukleme(w.lock());
    // Reports no loading state, whatever the controller is doing; the lists are fed by the
    // constructor's `besle` call.
    s.yukleniyor = [](const KurumListeController &) {
        return false;
    };
    return s;
}

MaasGiderleriTab::MaasGiderleriTab(std::shared_ptr<KurumPersonelMaasController> maas,
                                   std::shared_ptr<KurumPersonelController> personel,
                                   QWidget *parent)
    : OfisSayfaView(sayfa(maas), parent)
{
    setObjectName(QStringLiteral("maasGiderleriTab"));
    // Runs after the base constructor, which `controller()` depends on. The notifiers cover every
    // property `veri` reads directly for its rows and period, so a new input there needs its
    // notifier added here. The names in the last argument must match the list keys `veri` returns;
    // "ozet" is absent because it is a map.
    PersonelSekme::besle(this,
                         *controller(),
                         {personel->personeller.notifier(),
                          maas->maasAyarlari.notifier(),
                          maas->bordrolar.notifier(),
                          maas->seciliYil.notifier(),
                          maas->seciliAy.notifier()},
                         PersonelSekme::kaynak(&veri, maas, personel),
                         {"maasListesi", "slipler", "analizNet"});
}
