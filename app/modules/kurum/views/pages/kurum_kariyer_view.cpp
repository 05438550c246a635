/*
 * Builds the three-tab career page as data, each tab joining a list name to a card made from an
 * icon, a colour and two row keys. The controller given to sayfa() serves only to wire the add
 * form, so the rest of the description can be had without one.
 */
#include "kurum_kariyer_view.h"

#include "modules/kurum/controllers/kurum_kariyer_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QColor &kKariyerYesil = Renkler::yesil;
const QColor &kKariyerMavi = Renkler::mavi;
const QColor &kKariyerMor = Renkler::mor;

Form etkinlikFormu()
{
    Form f;
    f.baslik = QStringLiteral("Kariyer Etkinliği Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih")},
    };
    return f;
}
} // namespace

Sayfa KurumKariyerView::sayfa(std::shared_ptr<KurumKariyerController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Kariyer & Staj");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.bosMetin = QStringLiteral("Kayıt bulunamadı");
    // The last value is the key under which the form is inserted at the end of sayfa(); the two
    // texts must stay equal.
    d.yuzen = {QStringLiteral("Etkinlik Ekle"), MaterialIcon::add, kKariyerYesil, QStringLiteral("ekle")};
    f.form = etkinlikFormu();
    d.duzen = Duzen::sekmeli;
    d.sekmeler = {
        {QStringLiteral("Kariyer"), MaterialIcon::event, QStringLiteral("etkinlikler"), false,
         satirKarti(MaterialIcon::event, kKariyerYesil, "baslik", "tarih")},
        {QStringLiteral("Staj"), MaterialIcon::work, QStringLiteral("stajlar"), false,
         satirKarti(MaterialIcon::work, kKariyerMavi, "ad_soyad", "sirket")},
        {QStringLiteral("Mezunlar"), MaterialIcon::school, QStringLiteral("mezunlar"), false,
         satirKarti(MaterialIcon::school, kKariyerMor, "ad_soyad", "mezuniyet_yili")},
    };
    // With a null controller the tabs and texts are already complete, but no form is registered,
    // since ekleme() binds the adding to that controller.
    if (!c)
        return d;
    f.ekle = ekleme(c, &KurumKariyerController::etkinlikEkle);
    d.formlar.insert(QStringLiteral("ekle"), f);
    return d;
}

KurumKariyerView::KurumKariyerView(QWidget *parent)
    : OfisSayfaView(KurumKariyerController::bul(), sayfa(KurumKariyerController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumKariyerView"));
}
