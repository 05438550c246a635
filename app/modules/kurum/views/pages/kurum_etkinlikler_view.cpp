#include "kurum_etkinlikler_view.h"

#include "modules/kurum/controllers/kurum_etkinlik_controller.h"
#include "theme/renkler.h"
#include "widgets/role_color_scheme.h"

using namespace Ofis;

namespace KurumYonetim {

Kart KurumEtkinliklerView::kart(const Json &r)
{
    const QString durum = json::stringAt(r, "durum", QStringLiteral("planli"));
    Kart k;
    k.id = satirId(r);
    k.plaka = true;
    k.rozet = KurumEtkinlikController::etkinlikIcon(json::stringAt(r, "etkinlik_turu"));
    k.rozetRenk = RoleColorScheme::of(UserRole::kurum).primary;
    k.baslik = json::stringAt(r, "baslik");
    k.satirlar.append({{{{}, QStringLiteral("📅 ") + json::stringAt(r, "baslangic_tarihi").left(10), {}}}});
    const QString konum = json::stringAt(r, "konum");
    if (!konum.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("📍 ") + konum, {}}}});
    k.cip = durum;
    k.cipRenk = durum == u"tamamlandi" ? Renkler::yesil600 : Renkler::mavi600;
    return k;
}

Sayfa KurumEtkinliklerView::sayfa(std::shared_ptr<KurumEtkinlikController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Etkinlik Takvimi");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    d.liste = QStringLiteral("etkinlikler");
    d.kart = &KurumEtkinliklerView::kart;
    d.yuzen = {QStringLiteral("Etkinlik Ekle"), MaterialIcon::event, {}, QStringLiteral("ekle")};
    f.form.baslik = QStringLiteral("Etkinlik Ekle");
    QList<Secenek> turler;
    for (const char *t : {"gezi", "toren", "yarisma", "seminer", "toplanti", "kultur", "spor", "mezuniyet", "diger"})
        turler.append({QString::fromLatin1(t), {}});
    f.form.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"),
         .kirp = true, .satir = 3},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Tarih"),
         .saatli = true},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("etkinlik_turu"), .etiket = QStringLiteral("Tür"),
         .baslangic = QStringLiteral("diger"), .secenekler = turler},
    };
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    return d;
}

KurumEtkinliklerView::KurumEtkinliklerView(QWidget *parent)
    : OfisSayfaView(KurumEtkinlikController::bul(), sayfa(KurumEtkinlikController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumEtkinliklerView"));
}

} // namespace KurumYonetim
