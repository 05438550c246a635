#include "kurum_kariyer_view.h"

#include "modules/kurum/controllers/kurum_kariyer_controller.h"

using namespace Ofis;

namespace {
const QColor kKariyerYesil(0xFF4CAF50);
const QColor kKariyerMavi(0xFF2196F3);
const QColor kKariyerMor(0xFF9C27B0);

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

KontrolSayfasi KurumKariyerView::tanim(std::shared_ptr<KurumKariyerController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Kariyer & Staj");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.bosMetin = QStringLiteral("Kayıt bulunamadı");
    d.yuzen = {QStringLiteral("Etkinlik Ekle"), MaterialIcon::add, kKariyerYesil, {}};
    d.form = etkinlikFormu();
    d.sekmeler.sekmeler = {
        {QStringLiteral("Kariyer"), QStringLiteral("etkinlikler"),
         satirKarti(MaterialIcon::event, kKariyerYesil, "baslik", "tarih")},
        {QStringLiteral("Staj"), QStringLiteral("stajlar"),
         satirKarti(MaterialIcon::work, kKariyerMavi, "ad_soyad", "sirket")},
        {QStringLiteral("Mezunlar"), QStringLiteral("mezunlar"),
         satirKarti(MaterialIcon::school, kKariyerMor, "ad_soyad", "mezuniyet_yili")},
    };
    d.sekmeler.renk = kKariyerYesil;
    if (!c)
        return d;
    d.sekmeler.secili = &c->seciliSekme;
    d.ekle = [c](Json g) { return c->etkinlikEkle(std::move(g)); };
    return d;
}

KurumKariyerView::KurumKariyerView(QWidget *parent)
    : OfisKontrolSayfasi(KurumKariyerController::bul(), tanim(KurumKariyerController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumKariyerView"));
}
