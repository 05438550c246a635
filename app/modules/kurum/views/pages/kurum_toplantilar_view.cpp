#include "kurum_toplantilar_view.h"

#include "modules/kurum/controllers/kurum_toplanti_controller.h"
#include "widgets/role_color_scheme.h"

using namespace Ofis;

namespace {
QColor toplantiDurumRengi(const QString &durum)
{
    if (durum == u"tamamlandi")
        return QColor(0xFF43A047);
    if (durum == u"iptal")
        return QColor(0xFFE53935);
    if (durum == u"devam_ediyor")
        return QColor(0xFF1E88E5);
    return QColor(0xFFFB8C00);
}
} // namespace

namespace KurumYonetim {

Kart KurumToplantilarView::kart(const Json &r)
{
    const QString tur = json::stringAt(r, "toplanti_turu");
    const QString durum = json::stringAt(r, "durum", QStringLiteral("planli"));
    Kart k;
    k.id = json::intAt(r, "id");
    k.plaka = true;
    k.rozet = KurumToplantiController::toplIcon(tur);
    k.rozetRenk = RoleColorScheme::of(UserRole::kurum).primary;
    k.baslik = json::stringAt(r, "baslik");
    QString satir = KurumToplantiController::turuText(tur) + QStringLiteral(" • ") + json::stringAt(r, "tarih");
    const QString saat = json::stringAt(r, "saat");
    if (!saat.isEmpty())
        satir += u' ' + saat;
    k.satirlar.append({{{{}, satir, {}}}});
    const QString gundem = json::stringAt(r, "gundem");
    if (!gundem.isEmpty())
        k.satirlar.append({{{{}, gundem, {}}}, 2});
    k.cip = durum;
    k.cipRenk = toplantiDurumRengi(durum);
    return k;
}

KontrolSayfasi KurumToplantilarView::tanim(std::shared_ptr<KurumToplantiController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Toplantılar");
    d.cerceve = false;
    d.liste = QStringLiteral("toplantilar");
    d.kart = &KurumToplantilarView::kart;
    d.yuzen = {QStringLiteral("Toplantı Ekle"), MaterialIcon::groups, {}, {}};
    d.ustIkon = MaterialIcon::groups;
    d.ustBaslik = QStringLiteral("Toplantı Yönetimi");
    d.ustAlt = [](qsizetype n) -> QString { return QString::number(n) + QStringLiteral(" toplantı"); };
    QList<Secenek> turler;
    for (const char *t : {"kurul", "zumre", "veli", "yonetim", "acil", "diger"}) {
        const QString kod = QString::fromLatin1(t);
        turler.append({kod, KurumToplantiController::turuText(kod)});
    }
    d.form.baslik = QStringLiteral("Toplantı Ekle");
    d.form.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("toplanti_turu"), .etiket = QStringLiteral("Toplantı Türü"),
         .baslangic = QStringLiteral("diger"), .secenekler = turler},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih")},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("gundem"), .etiket = QStringLiteral("Gündem"),
         .kirp = true, .satir = 3},
    };
    d.ekle = [c](Json g) { return c->ekle(std::move(g)); };
    return d;
}

KurumToplantilarView::KurumToplantilarView(QWidget *parent)
    : OfisKontrolSayfasi(KurumToplantiController::bul(), tanim(KurumToplantiController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumToplantilarView"));
}

} // namespace KurumYonetim
