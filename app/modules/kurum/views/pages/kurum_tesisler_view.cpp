/*
 * Describes the facilities page for the base view: a card per facility, a top card with two
 * counts, and a form for adding one. Unlike a page that lists its own requests, it leaves loading
 * and adding to the facilities controller, which sayfa() receives and its callbacks keep hold of.
 * Rows flow from that controller's "tesisler" list through kart(), while the labs are used only
 * for their count.
 */
#include "kurum_tesisler_view.h"

#include "modules/kurum/controllers/kurum_tesisler_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Gives the chip its label and colour. The table is built once, on first use, and returned by
// reference.
const KodTablosu &tesisDurumlari()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("aktif"), QStringLiteral("Aktif"), Renkler::yesil, {}},
        {QStringLiteral("bakim"), QStringLiteral("Bakımda"), Renkler::turuncu, {}},
        {QStringLiteral("kapali"), QStringLiteral("Kapalı"), Renkler::kirmizi, {}},
    });
    return t;
}

// Used for icons only, which is why the labels are empty; kart() prints the type code itself. The
// form also offers "diger", which has no row here.
const KodTablosu &tesisTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("spor"), {}, {}, MaterialIcon::sportsSoccer},
            {QStringLiteral("lab"), {}, {}, Fa::flask},
            {QStringLiteral("sinif"), {}, {}, MaterialIcon::classIcon},
            {QStringLiteral("konferans"), {}, {}, MaterialIcon::groups},
        },
        MaterialIcon::apartment);
    return t;
}

// Holds the fields only; how they are sent is attached in sayfa(). The type starts at "sinif", so
// it has a value even if the user never touches it. The choices carry codes without separate
// labels.
Form tesisFormu()
{
    Form f;
    f.baslik = QStringLiteral("Tesis Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Tesis Adı"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"), .etiket = QStringLiteral("Tip"),
         .baslangic = QStringLiteral("sinif"),
         .secenekler = {{QStringLiteral("sinif"), {}}, {QStringLiteral("spor"), {}}, {QStringLiteral("lab"), {}},
                        {QStringLiteral("konferans"), {}}, {QStringLiteral("diger"), {}}}},
        // Sent as its text, trimmed.
        {.anahtar = QStringLiteral("kapasite"), .etiket = QStringLiteral("Kapasite"), .kirp = true},
    };
    return f;
}
} // namespace

// The badge has one colour for all facilities, so the state shows only in the chip. A lab without
// a capacity reads "lab · Kapasite: -".
Kart KurumTesislerView::kart(const Json &r)
{
    const QString durum = json::stringAt(r, "durum");
    Kart k;
    k.id = satirId(r);
    k.rozet = tesisTipleri().ikon(json::stringAt(r, "tip"));
    k.rozetRenk = Renkler::arduvaz;
    k.plaka = true;
    k.baslik = json::stringAt(r, "ad");
    k.satirlar.append({{{{}, json::stringAt(r, "tip") + QStringLiteral(" · Kapasite: ")
                                 + json::stringAt(r, "kapasite", QStringLiteral("-")), {}}}});
    k.cip = tesisDurumlari().etiket(durum);
    k.cipRenk = tesisDurumlari().renk(durum);
    return k;
}

// The controller is taken as a shared pointer because the page description outlives this call and
// its callbacks still need it.
Sayfa KurumTesislerView::sayfa(std::shared_ptr<KurumTesislerController> c)
{
    Sayfa d;
    d.baslik = QStringLiteral("Tesisler & Laboratuarlar");
    d.cerceve = false;
    d.liste = QStringLiteral("tesisler");
    d.kart = &KurumTesislerView::kart;
    // The text uses the captured controller and not the one passed in, since tesisler() and
    // lablar() are called on the facilities type. A failed read of the facilities blanks the text
    // only while there are no rows, so counts already loaded survive a later failure of that list;
    // a general error blanks it in either case. Five facilities and two labs give "5 tesis · 2
    // lab".
    d.ust = {.ikon = MaterialIcon::apartment,
             .baslik = QStringLiteral("Tesisler & Laboratuarlar"),
             .metin = [c](KurumListeController &) {
                 // A failed first load is the failure state, not two zeros.
                 if (!c->hata().isEmpty()
                     || (c->tesisler().isEmpty() && !c->okumaHatasi(QStringLiteral("tesisler")).isEmpty()))
                     return QString();
                 return QStringLiteral("%1 tesis · %2 lab").arg(c->tesisler().size()).arg(c->lablar().size());
             },
             .listeler = {QStringLiteral("tesisler"), QStringLiteral("lablar")},
             .renk = Renkler::arduvaz,
             .eylemli = true};
    d.yuzen = {QStringLiteral("Tesis Ekle"), MaterialIcon::add, Renkler::arduvaz, QStringLiteral("ekle")};
    // The key must equal the name given to the floating button above. ekleme(c) ties the form to
    // the controller.
    d.formlar.insert(QStringLiteral("ekle"), {tesisFormu(), {}, ekleme(c)});
    return d;
}

// The base and the page description each ask for the controller, and the list and the counts agree
// as long as both calls give the same one.
KurumTesislerView::KurumTesislerView(QWidget *parent)
    : OfisSayfaView(KurumTesislerController::bul(), sayfa(KurumTesislerController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumTesislerView"));
}
