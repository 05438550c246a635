#include "kurum_duyurular_view.h"

#include "modules/kurum/controllers/kurum_duyuru_controller.h"
#include "theme/renkler.h"
#include "widgets/role_color_scheme.h"

using namespace Ofis;

namespace {
const QList<Secenek> &kitleler()
{
    static const QList<Secenek> k = {
        {QStringLiteral("tumu"), QStringLiteral("Tümü")},
        {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci")},
        {QStringLiteral("veli"), QStringLiteral("Veli")},
        {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen")},
        {QStringLiteral("personel"), QStringLiteral("Personel")},
    };
    return k;
}

QString kitleEtiketi(const QString &kod)
{
    for (const Secenek &s : kitleler()) {
        if (s.kod == kod)
            return s.etiket;
    }
    return QStringLiteral("Tümü");
}

QString duyuruTarihi(const QString &s)
{
    return s.size() >= 10 ? s.left(10) : QString();
}
} // namespace

namespace KurumYonetim {

Kart KurumDuyurularView::kart(const Json &r)
{
    const QString oncelik = json::stringAt(r, "oncelik");
    Kart k;
    k.id = satirId(r);
    if (oncelik == u"acil") {
        k.baslikIkonu = MaterialIcon::priorityHigh;
        k.baslikIkonRenk = Renkler::kirmizi600;
        k.kenar = Renkler::kirmizi600;
        k.kenarKalinligi = 1.5;
    } else if (oncelik == u"onemli") {
        k.baslikIkonu = MaterialIcon::info;
        k.baslikIkonRenk = Renkler::turuncu600;
    }
    k.baslik = json::stringAt(r, "baslik");
    k.cip = kitleEtiketi(json::stringAt(r, "hedef_kitle"));
    k.cipRenk = RoleColorScheme::of(UserRole::kurum).primary;
    k.satirlar.append({{{{}, json::stringAt(r, "icerik"), {}}}, 3});
    k.satirlar.append({{{MaterialIcon::visibility, json::stringAt(r, "goruntuleme_sayisi", QStringLiteral("0")), {}},
                        {{}, duyuruTarihi(json::stringAt(r, "yayin_tarihi")), {}}}});
    return k;
}

Sayfa KurumDuyurularView::sayfa(std::shared_ptr<KurumDuyuruController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Duyurular");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    d.liste = QStringLiteral("duyurular");
    d.kart = &KurumDuyurularView::kart;
    d.yuzen = {QStringLiteral("Duyuru Ekle"), MaterialIcon::campaign, {}, QStringLiteral("ekle")};
    f.form.baslik = QStringLiteral("Duyuru Ekle");
    f.form.onay = QStringLiteral("Yayınla");
    f.form.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("icerik"), .etiket = QStringLiteral("İçerik"),
         .kirp = true, .satir = 4},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("hedef_kitle"), .etiket = QStringLiteral("Hedef Kitle"),
         .secenekler = kitleler()},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("oncelik"), .etiket = QStringLiteral("Öncelik"),
         .secenekler = {{QStringLiteral("normal"), {}}, {QStringLiteral("onemli"), {}}, {QStringLiteral("acil"), {}}}},
    };
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    return d;
}

KurumDuyurularView::KurumDuyurularView(QWidget *parent)
    : OfisSayfaView(KurumDuyuruController::bul(), sayfa(KurumDuyuruController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDuyurularView"));
}

} // namespace KurumYonetim
