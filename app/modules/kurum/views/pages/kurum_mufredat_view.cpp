/*
 * Describes the curriculum page as data for OfisSayfaView: a progress header, a card for each
 * topic and a form for adding topics. One read brings the topics together with the covered count,
 * the total and the percentage, which the header shows as they come. A tap on a card's badge runs
 * the action stored under kIsle, which sends the opposite of the row's covered flag. The header,
 * cards and actions share the key constants at the top, so a name changes in one place.
 */
#include "kurum_mufredat_view.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/app_colors.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kListe = QStringLiteral("mufredat");
const QString kIslenen = QStringLiteral("islenen");
const QString kToplam = QStringLiteral("toplam");
const QString kYuzde = QStringLiteral("ilerleme_yuzde");
const QString kIsle = QStringLiteral("isle");

// The one reading of the covered flag, used by the card and by the flip, so both judge a row
// alike.
bool islendi(const Json &satir)
{
    return Bayrak::dogruVeyaBir(json::member(satir, "islendi"));
}

Form konuFormu()
{
    Form f;
    f.baslik = QStringLiteral("Konu Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ders_adi"), .etiket = QStringLiteral("Ders Adı"), .kirp = true},
        {.anahtar = QStringLiteral("konu_adi"), .etiket = QStringLiteral("Konu Adı"), .kirp = true},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("hafta"), .etiket = QStringLiteral("Hafta"),
         .varsayilan = 1, .baslangic = QStringLiteral("1")},
        {.anahtar = QStringLiteral("ogretmen_adi"), .etiket = QStringLiteral("Öğretmen Adı"), .kirp = true},
    };
    return f;
}

// The covered flag flipped: the row's id, the institution and the new flag.
SatirEylemi isleme()
{
    SatirEylemi e;
    // The new value is worked out from the row: a covered topic sends false, an open one true. The
    // send below picks the three values out of this body by name, so the keys must match in both
    // places.
    e.govde = [](const Json &satir) {
        return Json{{"id", satirId(satir)}, {"kurum_id", 0}, {"islendi", !islendi(satir)}};
    };
    e.gonderim = {.istek = [](const Json &g) {
                      return KurumEgitimApiService::mufredatIslenme(json::intAt(g, "id"), json::intAt(g, "kurum_id"),
                                                                     json::boolAt(g, "islendi"));
                  },
                  .bildirim = Bildirim::notrUst,
                  .sessiz = true};
    return e;
}
} // namespace

Kart KurumMufredatView::konuKarti(const Json &satir)
{
    const bool bitti = islendi(satir);
    Kart k;
    k.id = satirId(satir);
    k.rozet = bitti ? IconGlyph(MaterialIcon::check) : IconGlyph(MaterialIcon::radioButtonUnchecked);
    k.rozetRenk = bitti ? Renkler::yesil : Renkler::gri;
    k.plaka = !bitti;
    // Makes the badge itself the button; isleme() has to be registered under this same key in
    // sayfa().
    k.rozetEylemi = kIsle;
    k.serit = bitti ? Renkler::yesil : withOpacity(Renkler::gri, 0.35);
    k.baslik = json::stringAt(satir, "konu_adi");
    k.baslikCizili = bitti;
    k.satirlar.append({{{{}, json::stringAt(satir, "ders_adi") + QStringLiteral(" • Hafta ") + json::stringAt(satir, "hafta"), {}}}});
    if (const QString ogretmen = json::stringAt(satir, "ogretmen_adi"); !ogretmen.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("👨‍🏫 ") + ogretmen, {}}}});
    // The date needs the covered flag as well, so one left on a topic that is open again stays
    // hidden.
    if (const QString tarih = json::stringAt(satir, "isleme_tarihi"); bitti && !tarih.isEmpty()) {
        k.cip = tarih;
        k.cipRenk = Renkler::yesil;
    }
    return k;
}

Sayfa KurumMufredatView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Müfredat & Yıllık Plan");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.liste = kListe;
    s.okumalar = {{.liste = kListe,
                   .istek = [](const Baglam &b) { return KurumEgitimApiService::mufredatGetir(b.kurumId); },
                   .eksik = Eksik::bosaltilir,
                   .tamSayilar = {{"islenen", kIslenen}, {"toplam", kToplam}},
                   .reelSayilar = {{"ilerleme_yuzde", kYuzde}}}};
    // The progress header is the list's first item: it scrolls with the
    // cards and stays over a failure, which shows below it.
    s.ust.ikon = MaterialIcon::menuBook;
    // Copies the page title, so it must come after s.baslik is set.
    s.ust.baslik = s.baslik;
    s.ust.metin = [](KurumListeController &c) {
        return QStringLiteral("%1 / %2 konu işlendi").arg(c.tam(kIslenen)()).arg(c.tam(kToplam)());
    };
    s.ust.listeler = {kListe};
    // The ratio is a share of one while the reply holds a percentage: 45 becomes 0.45. The text on
    // the next line takes the undivided 45.
    s.ust.oran = [](KurumListeController &c) { return c.reel(kYuzde)() / 100; };
    s.ust.oranMetni = [](KurumListeController &c) { return TurkishFormat::percentBefore(c.reel(kYuzde)(), 1); };
    s.ustKayar = true;
    s.kart = &konuKarti;
    s.satirEylemleri.insert(kIsle, isleme());
    s.yuzen = {QStringLiteral("Konu Ekle"), MaterialIcon::menuBook, {}, QStringLiteral("ekle")};
    s.formlar.insert(QStringLiteral("ekle"),
                     {konuFormu(),
                      {.istek = [](const Json &g) { return KurumEgitimApiService::mufredatEkle(g); }, .sessiz = true},
                      {}});
    s.bildirimUstte = true;
    return s;
}

KurumMufredatView::KurumMufredatView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumMufredatView"));
}
