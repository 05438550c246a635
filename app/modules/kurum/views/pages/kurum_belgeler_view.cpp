#include "kurum_belgeler_view.h"

#include "modules/kurum/controllers/kurum_belge_controller.h"

using namespace Ofis;

namespace {
QString belgeTarihi(const QString &s)
{
    return s.size() >= 10 ? s.left(10) : QString();
}
} // namespace

namespace KurumYonetim {

Kart KurumBelgelerView::kart(const Json &r)
{
    const QString tip = json::stringAt(r, "dosya_tipi");
    Kart k;
    k.plaka = true;
    if (tip.contains(u"pdf")) {
        k.rozet = MaterialIcon::pictureAsPdf;
        k.rozetRenk = QColor(0xFFE53935);
    } else if (tip.contains(u"image")) {
        k.rozet = MaterialIcon::image;
        k.rozetRenk = QColor(0xFF1E88E5);
    } else {
        k.rozet = MaterialIcon::insertDriveFile;
        k.rozetRenk = QColor(0xFF9E9E9E);
    }
    k.baslik = json::stringAt(r, "belge_adi");
    k.satirlar.append(
        {{{{}, json::stringAt(r, "kategori") + QStringLiteral(" • ") + json::stringAt(r, "ilgili_kisi_tipi"), {}}}});
    const QString kisi = json::stringAt(r, "ilgili_kisi_adi");
    if (!kisi.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("👤 ") + kisi, {}}}});
    k.sagMetin = belgeTarihi(json::stringAt(r, "olusturma_tarihi"));
    return k;
}

KontrolSayfasi KurumBelgelerView::tanim(std::shared_ptr<KurumBelgeController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Belge & Evrak Yönetimi");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    d.liste = QStringLiteral("belgeler");
    d.kart = &KurumBelgelerView::kart;
    d.yuzen = {QStringLiteral("Belge Ekle"), MaterialIcon::uploadFile, {}, {}};
    d.form.baslik = QStringLiteral("Belge Ekle");
    d.form.alanlar = {
        {.anahtar = QStringLiteral("belge_adi"), .etiket = QStringLiteral("Belge Adı"), .kirp = true},
        {.anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"), .kirp = true,
         .baslangic = QStringLiteral("kayit_belgesi")},
        {.anahtar = QStringLiteral("ilgili_kisi_adi"), .etiket = QStringLiteral("İlgili Kişi Adı"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("ilgili_kisi_tipi"), .etiket = QStringLiteral("Kişi Tipi"),
         .baslangic = QStringLiteral("kurum"),
         .secenekler = {{QStringLiteral("ogrenci"), {}}, {QStringLiteral("ogretmen"), {}},
                        {QStringLiteral("personel"), {}}, {QStringLiteral("veli"), {}},
                        {QStringLiteral("kurum"), {}}}},
    };
    d.ekle = [c](Json g) { return c->ekle(std::move(g)); };
    return d;
}

KurumBelgelerView::KurumBelgelerView(QWidget *parent)
    : OfisKontrolSayfasi(KurumBelgeController::bul(), tanim(KurumBelgeController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumBelgelerView"));
}

} // namespace KurumYonetim
