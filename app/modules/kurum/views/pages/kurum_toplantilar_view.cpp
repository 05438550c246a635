/*
 * Builds the institution's meeting page as data: a card for each meeting row, an add form and a
 * header that counts the meetings. The constructor hands the finished description to the base view
 * together with the controller, so nothing here draws or loads by itself. The page keeps a pointer
 * to the static card function, which works from nothing but the row it is given.
 */
#include "kurum_toplantilar_view.h"

#include "modules/kurum/controllers/kurum_toplanti_controller.h"
#include "theme/renkler.h"
#include "widgets/role_color_scheme.h"

using namespace Ofis;

namespace {
// Colours the status chip; planli and a code not listed here both fall through to orange.
QColor toplantiDurumRengi(const QString &durum)
{
    if (durum == u"tamamlandi")
        return Renkler::yesil600;
    if (durum == u"iptal")
        return Renkler::kirmizi600;
    if (durum == u"devam_ediyor")
        return Renkler::mavi600;
    return Renkler::turuncu600;
}
} // namespace

namespace KurumYonetim {

Kart KurumToplantilarView::kart(const Json &r)
{
    const QString tur = json::stringAt(r, "toplanti_turu");
    // A row without durum counts as planli, so its chip shows that code in orange.
    const QString durum = json::stringAt(r, "durum", QStringLiteral("planli"));
    Kart k;
    k.id = satirId(r);
    k.plaka = true;
    k.rozet = KurumToplantiController::toplIcon(tur);
    k.rozetRenk = RoleColorScheme::of(UserRole::kurum).primary;
    k.baslik = json::stringAt(r, "baslik");
    QString satir = KurumToplantiController::turuText(tur) + QStringLiteral(" • ") + json::stringAt(r, "tarih");
    const QString saat = json::stringAt(r, "saat");
    // The time is joined on only when there is one, so a meeting without saat ends at its date
    // with no trailing space.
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

Sayfa KurumToplantilarView::sayfa(std::shared_ptr<KurumToplantiController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Toplantılar");
    d.cerceve = false;
    d.liste = QStringLiteral("toplantilar");
    d.kart = &KurumToplantilarView::kart;
    // The last value is the key under which the add form is inserted below, so both must stay
    // "ekle".
    d.yuzen = {QStringLiteral("Toplantı Ekle"), MaterialIcon::groups, {}, QStringLiteral("ekle")};
    d.ust = {MaterialIcon::groups, QStringLiteral("Toplantı Yönetimi"),
             [](qsizetype n) -> QString { return QString::number(n) + QStringLiteral(" toplantı"); }};
    QList<Secenek> turler;
    // The form preselects "diger", which must therefore remain one of these codes.
    for (const char *t : {"kurul", "zumre", "veli", "yonetim", "acil", "diger"}) {
        const QString kod = QString::fromLatin1(t);
        turler.append({kod, KurumToplantiController::turuText(kod)});
    }
    f.form.baslik = QStringLiteral("Toplantı Ekle");
    f.form.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("toplanti_turu"), .etiket = QStringLiteral("Toplantı Türü"),
         .baslangic = QStringLiteral("diger"), .secenekler = turler},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih")},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("gundem"), .etiket = QStringLiteral("Gündem"),
         .kirp = true, .satir = 3},
    };
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    return d;
}

// sayfa() is static, so it can run here while the base class is still unbuilt.
KurumToplantilarView::KurumToplantilarView(QWidget *parent)
    : OfisSayfaView(KurumToplantiController::bul(), sayfa(KurumToplantiController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumToplantilarView"));
}

} // namespace KurumYonetim
