/*
 * Describes the homework page as data and leaves the showing and running of it to the shared page
 * view. The page description names the list, the card builder, the add form and the delete action,
 * and the view receives it at construction together with the controller. The parts meet through
 * string keys: "ekle" joins the floating button to its form, and "sil" joins a card's button and
 * menu to the row action.
 */
#include "kurum_odevler_view.h"

#include "modules/kurum/controllers/kurum_odev_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QColor &kOdevAmber = Renkler::kehribar;
const QColor &kOdevKirmizi = Renkler::kirmizi600;
const QColor &kOdevTuruncu = Renkler::turuncu600;
const QColor &kOdevKoyuKirmizi = Renkler::kirmizi800;

Form odevFormu()
{
    Form f;
    f.baslik = QStringLiteral("Ödev Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.anahtar = QStringLiteral("ders_adi"), .etiket = QStringLiteral("Ders Adı"), .kirp = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("son_teslim_tarihi"),
         .etiket = QStringLiteral("Son Teslim")},
        {.anahtar = QStringLiteral("ogretmen_adi"), .etiket = QStringLiteral("Öğretmen"), .kirp = true},
    };
    return f;
}
} // namespace

Kart KurumOdevlerView::kart(const Json &r)
{
    // Lateness outranks urgency on the stripe: a row that is both gets the red stripe, yet still
    // carries the ACİL mark, because the mark tests urgency alone.
    const bool gecikti = KurumOdevController::isGecikti(r);
    const bool acil = json::stringAt(r, "oncelik") == u"acil";
    Kart k;
    k.id = satirId(r);
    k.serit = gecikti ? kOdevKirmizi : acil ? kOdevTuruncu : kOdevAmber;
    k.baslik = json::stringAt(r, "baslik");
    if (acil) {
        k.isaret = QStringLiteral("ACİL");
        k.isaretRenk = kOdevKoyuKirmizi;
    }
    const QString teslim = json::stringAt(r, "son_teslim_tarihi");
    k.satirlar.append({{{MaterialIcon::book, json::stringAt(r, "ders_adi"), {}},
                        {MaterialIcon::calendarToday,
                         teslim.isEmpty() ? QStringLiteral("Süresiz") : teslim,
                         gecikti ? kOdevKirmizi : QColor()}}});
    const QString ogretmen = json::stringAt(r, "ogretmen_adi");
    if (!ogretmen.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("👨‍🏫 ") + ogretmen, {}}}});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("Seçenekler");
    // This key has to match the one sayfa() registers in satirEylemleri.
    k.dugmeEylemi = QStringLiteral("sil");
    k.menu = {{QStringLiteral("Sil"), MaterialIcon::deleteOutline, kOdevKirmizi, QStringLiteral("sil")}};
    k.silEylemi = QStringLiteral("sil");
    return k;
}

Sayfa KurumOdevlerView::sayfa(std::shared_ptr<KurumOdevController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Ödev Takibi");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.liste = QStringLiteral("odevler");
    d.kart = &KurumOdevlerView::kart;
    d.yuzen = {QStringLiteral("Ödev Ekle"), MaterialIcon::assignment, kOdevAmber, QStringLiteral("ekle")};
    f.form = odevFormu();
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    // The shared pointer is captured by value, so the controller lives at least as long as this
    // action.
    SatirEylemi sil = silme([c](qint64 id) { return c->sil(id); }, [](const Json &r) -> QString {
        return QStringLiteral("\"%1\" ödevi silinecek.").arg(json::stringAt(r, "baslik"));
    });
    sil.menu = QStringLiteral("Sil");
    d.satirEylemleri.insert(QStringLiteral("sil"), sil);
    return d;
}

// The description is an argument of the base constructor, so it is built before the object exists;
// sayfa() must stay static.
KurumOdevlerView::KurumOdevlerView(QWidget *parent)
    : OfisSayfaView(KurumOdevController::bul(), sayfa(KurumOdevController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumOdevlerView"));
}
