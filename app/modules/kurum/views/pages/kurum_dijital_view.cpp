#include "kurum_dijital_view.h"

#include "modules/kurum/controllers/kurum_dijital_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
} // namespace

namespace KurumYonetim {

Kart KurumDijitalView::kart(const Json &r)
{
    const QString kategori = json::stringAt(r, "kategori");
    Kart k;
    k.id = satirId(r);
    k.plaka = true;
    if (kategori == u"video") {
        k.rozet = MaterialIcon::playCircle;
        k.rozetRenk = Renkler::kirmizi600;
    } else if (kategori == u"pdf") {
        k.rozet = MaterialIcon::pictureAsPdf;
        k.rozetRenk = Renkler::turuncu600;
    } else if (kategori == u"sunu") {
        k.rozet = MaterialIcon::slideshow;
        k.rozetRenk = Renkler::mavi600;
    } else if (kategori == u"interaktif") {
        k.rozet = MaterialIcon::touchApp;
        k.rozetRenk = Renkler::mor600;
    } else {
        k.rozet = MaterialIcon::insertDriveFile;
        k.rozetRenk = Renkler::gri;
    }
    k.baslik = json::stringAt(r, "baslik");
    k.satirlar.append({{{{}, json::stringAt(r, "ders") + QStringLiteral(" • ") + json::stringAt(r, "sinif_seviye")
                                  + QStringLiteral(" • ") + kategori, {}}}});
    k.dugme = MaterialIcon::deleteOutline;
    k.dugmeRenk = Renkler::kirmizi300;
    k.dugmeIpucu = QStringLiteral("Sil");
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}

Sayfa KurumDijitalView::sayfa(std::shared_ptr<KurumDijitalController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Dijital Kaynaklar");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    d.liste = QStringLiteral("kaynaklar");
    d.kart = &KurumDijitalView::kart;
    d.yuzen = {QStringLiteral("Kaynak Ekle"), MaterialIcon::add, {}, QStringLiteral("ekle")};
    f.form.baslik = QStringLiteral("Dijital Kaynak Ekle");
    f.form.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.anahtar = QStringLiteral("ders"), .etiket = QStringLiteral("Ders"), .kirp = true},
        {.anahtar = QStringLiteral("url"), .etiket = QStringLiteral("URL / Link"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .secenekler = {{QStringLiteral("video"), {}}, {QStringLiteral("pdf"), {}}, {QStringLiteral("sunu"), {}},
                        {QStringLiteral("interaktif"), {}}, {QStringLiteral("diger"), {}}}},
    };
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    d.satirEylemleri.insert(QStringLiteral("sil"), silme([c](qint64 id) { return c->sil(id); }, [](const Json &r) -> QString {
        return QStringLiteral("\"%1\" kaynağı silinecek.").arg(json::stringAt(r, "baslik"));
    }));
    return d;
}

KurumDijitalView::KurumDijitalView(QWidget *parent)
    : OfisSayfaView(KurumDijitalController::bul(), sayfa(KurumDijitalController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDijitalView"));
}

} // namespace KurumYonetim
