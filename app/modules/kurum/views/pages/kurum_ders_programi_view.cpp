#include "kurum_ders_programi_view.h"

#include "modules/kurum/controllers/kurum_ders_programi_controller.h"

#include <QRegularExpression>

using namespace Ofis;

namespace {
const QColor kDersMavi(0xFF1565C0);
const QColor kDersSil(0xFFE57373);

Form dersFormu()
{
    Form f;
    f.baslik = QStringLiteral("Ders Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ders_adi"), .etiket = QStringLiteral("Ders Adı"), .kirp = true},
        {.anahtar = QStringLiteral("ogretmen_adi"), .etiket = QStringLiteral("Öğretmen"), .kirp = true},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("baslangic_saati"),
         .etiket = QStringLiteral("Başlangıç"), .baslangic = QStringLiteral("09:00")},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("bitis_saati"), .etiket = QStringLiteral("Bitiş"),
         .baslangic = QStringLiteral("09:40"), .yanYana = true},
        {.anahtar = QStringLiteral("derslik"), .etiket = QStringLiteral("Derslik"), .kirp = true},
    };
    return f;
}
} // namespace

QColor KurumDersProgramiView::dersRengi(const Json &ders)
{
    static const QRegularExpression kAltiHane(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const Json &renk = json::member(ders, "renk");
    if (!renk.is_string())
        return kDersMavi;
    const QString metin = QString::fromStdString(renk.get<std::string>());
    return kAltiHane.match(metin).hasMatch() ? QColor(metin) : kDersMavi;
}

Kart KurumDersProgramiView::kart(const Json &r)
{
    const QColor renk = dersRengi(r);
    Kart k;
    k.id = json::intAt(r, "id");
    k.serit = renk;
    k.kutu = 52;
    k.kutuUst = json::stringAt(r, "baslangic_saati");
    k.kutuAlt = json::stringAt(r, "bitis_saati");
    k.rozetRenk = renk;
    k.baslik = json::stringAt(r, "ders_adi");
    const QString ogretmen = json::stringAt(r, "ogretmen_adi");
    if (!ogretmen.isEmpty())
        k.satirlar.append({{{{}, ogretmen, {}}}});
    const QString derslik = json::stringAt(r, "derslik");
    if (!derslik.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("📍 ") + derslik, {}}}});
    k.dugme = MaterialIcon::deleteOutline;
    k.dugmeRenk = kDersSil;
    k.dugmeIpucu = QStringLiteral("Sil");
    return k;
}

KontrolSayfasi KurumDersProgramiView::tanim(std::shared_ptr<KurumDersProgramiController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Ders Programı");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.liste = QStringLiteral("dersler");
    d.kart = &KurumDersProgramiView::kart;
    d.bosMetin = QStringLiteral("Bu gün için ders yok");
    d.yuzen = {QStringLiteral("Ders Ekle"), MaterialIcon::add, kDersMavi, {}};
    d.form = dersFormu();
    if (!c)
        return d;
    d.cipler = {KurumDersProgramiController::gunler, &c->seciliGun, kDersMavi,
                [c](const QString &gun) { c->gunSec(gun); }};
    d.ekle = [c](Json g) { return c->ekle(std::move(g)); };
    d.dugme = [c](const Json &r) { return c->sil(json::intAt(r, "id")); };
    return d;
}

KurumDersProgramiView::KurumDersProgramiView(QWidget *parent)
    : OfisKontrolSayfasi(KurumDersProgramiController::bul(), tanim(KurumDersProgramiController::bul()),
                         parent)
{
    setObjectName(QStringLiteral("kurumDersProgramiView"));
}
