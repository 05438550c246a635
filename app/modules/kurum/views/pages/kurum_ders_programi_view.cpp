#include "kurum_ders_programi_view.h"

#include "modules/kurum/controllers/kurum_ders_programi_controller.h"
#include "theme/renkler.h"

#include <QRegularExpression>

using namespace Ofis;

namespace {
const QColor &kDersMavi = Renkler::mavi800;
const QColor &kDersSil = Renkler::kirmizi300;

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
    k.id = satirId(r);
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
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}

Sayfa KurumDersProgramiView::sayfa(std::shared_ptr<KurumDersProgramiController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Ders Programı");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.liste = QStringLiteral("dersler");
    d.kart = &KurumDersProgramiView::kart;
    d.bosMetin = QStringLiteral("Bu gün için ders yok");
    d.bosIkon = MaterialIcon::eventNote;
    d.filtreler = {{KurumDersProgramiController::kGun, filtreDegerleri(KurumDersProgramiController::gunler)}};
    d.filtreRengi = kDersMavi;
    d.yuzen = {QStringLiteral("Ders Ekle"), MaterialIcon::add, kDersMavi, QStringLiteral("ekle")};
    f.form = dersFormu();
    if (!c)
        return d;
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    d.satirEylemleri.insert(QStringLiteral("sil"), silme([c](qint64 id) { return c->sil(id); }, [](const Json &r) -> QString {
        return QStringLiteral("\"%1\" dersi silinecek.").arg(json::stringAt(r, "ders_adi"));
    }));
    return d;
}

KurumDersProgramiView::KurumDersProgramiView(QWidget *parent)
    : OfisSayfaView(KurumDersProgramiController::bul(), sayfa(KurumDersProgramiController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDersProgramiView"));
}
