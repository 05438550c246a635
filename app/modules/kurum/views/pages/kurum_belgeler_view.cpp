/*
 * Turns document records into cards and describes the page that lists them, with a floating button
 * that opens the add form. The controller passed to sayfa serves the adding; the list itself is
 * named by key and drawn through the static kart.
 */
#include "kurum_belgeler_view.h"

#include "modules/kurum/controllers/kurum_belge_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Keeps the date part of a timestamp: "2031-04-05T09:30" gives "2031-04-05". Text under 10
// characters gives an empty string, not a partial date.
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
    // Matches a part of the type, so "application/pdf" and "image/png" are both caught. The
    // comparison is case-sensitive, and an empty type falls through to the plain file icon.
    if (tip.contains(u"pdf")) {
        k.rozet = MaterialIcon::pictureAsPdf;
        k.rozetRenk = Renkler::kirmizi600;
    } else if (tip.contains(u"image")) {
        k.rozet = MaterialIcon::image;
        k.rozetRenk = Renkler::mavi600;
    } else {
        k.rozet = MaterialIcon::insertDriveFile;
        k.rozetRenk = Renkler::gri;
    }
    k.baslik = json::stringAt(r, "belge_adi");
    k.satirlar.append(
        {{{{}, json::stringAt(r, "kategori") + QStringLiteral(" • ") + json::stringAt(r, "ilgili_kisi_tipi"), {}}}});
    // The person's line is added only when there is a name, so no card shows the icon alone.
    const QString kisi = json::stringAt(r, "ilgili_kisi_adi");
    if (!kisi.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("👤 ") + kisi, {}}}});
    k.sagMetin = belgeTarihi(json::stringAt(r, "olusturma_tarihi"));
    return k;
}

Sayfa KurumBelgelerView::sayfa(std::shared_ptr<KurumBelgeController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Belge & Evrak Yönetimi");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    d.liste = QStringLiteral("belgeler");
    d.kart = &KurumBelgelerView::kart;
    // The last string is the key under which the form is stored below; the two must stay equal.
    d.yuzen = {QStringLiteral("Belge Ekle"), MaterialIcon::uploadFile, {}, QStringLiteral("ekle")};
    f.form.baslik = QStringLiteral("Belge Ekle");
    f.form.alanlar = {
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
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    return d;
}

KurumBelgelerView::KurumBelgelerView(QWidget *parent)
    : OfisSayfaView(KurumBelgeController::bul(), sayfa(KurumBelgeController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumBelgelerView"));
}

} // namespace KurumYonetim
