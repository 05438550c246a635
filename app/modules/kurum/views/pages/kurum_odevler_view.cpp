#include "kurum_odevler_view.h"

#include "modules/kurum/controllers/kurum_odev_controller.h"

using namespace Ofis;

namespace {
const QColor kOdevAmber(0xFFE3A857);
const QColor kOdevKirmizi(0xFFE53935);
const QColor kOdevTuruncu(0xFFFB8C00);
const QColor kOdevKoyuKirmizi(0xFFC62828);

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
    const bool gecikti = KurumOdevController::isGecikti(r);
    const bool acil = json::stringAt(r, "oncelik") == u"acil";
    Kart k;
    k.id = json::intAt(r, "id");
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
    return k;
}

KontrolSayfasi KurumOdevlerView::tanim(std::shared_ptr<KurumOdevController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Ödev Takibi");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.liste = QStringLiteral("odevler");
    d.kart = &KurumOdevlerView::kart;
    d.yuzen = {QStringLiteral("Ödev Ekle"), MaterialIcon::assignment, kOdevAmber, {}};
    d.form = odevFormu();
    d.ekle = [c](Json g) { return c->ekle(std::move(g)); };
    d.dugmeMenusu = QStringLiteral("Sil");
    d.dugme = [c](const Json &r) { return c->sil(json::intAt(r, "id")); };
    d.dugmeSorusu = [](const Json &r) -> QString {
        return QStringLiteral("\"%1\" ödevi silinecek.").arg(json::stringAt(r, "baslik"));
    };
    return d;
}

KurumOdevlerView::KurumOdevlerView(QWidget *parent)
    : OfisKontrolSayfasi(KurumOdevController::bul(), tanim(KurumOdevController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumOdevlerView"));
}
