#include "kurum_dijital_view.h"

#include "modules/kurum/controllers/kurum_dijital_controller.h"

using namespace Ofis;

namespace {
// An id as a whole number, else its text parsed, else 0.
qint64 kaynakId(const Json &r)
{
    const Json &id = json::member(r, "id");
    if (id.is_number_integer())
        return id.get<qint64>();
    bool ok = false;
    const qint64 n = json::toString(id).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}
} // namespace

namespace KurumYonetim {

Kart KurumDijitalView::kart(const Json &r)
{
    const QString kategori = json::stringAt(r, "kategori");
    Kart k;
    k.id = kaynakId(r);
    k.plaka = true;
    if (kategori == u"video") {
        k.rozet = MaterialIcon::playCircle;
        k.rozetRenk = QColor(0xFFE53935);
    } else if (kategori == u"pdf") {
        k.rozet = MaterialIcon::pictureAsPdf;
        k.rozetRenk = QColor(0xFFFB8C00);
    } else if (kategori == u"sunu") {
        k.rozet = MaterialIcon::slideshow;
        k.rozetRenk = QColor(0xFF1E88E5);
    } else if (kategori == u"interaktif") {
        k.rozet = MaterialIcon::touchApp;
        k.rozetRenk = QColor(0xFF8E24AA);
    } else {
        k.rozet = MaterialIcon::insertDriveFile;
        k.rozetRenk = QColor(0xFF9E9E9E);
    }
    k.baslik = json::stringAt(r, "baslik");
    k.satirlar.append({{{{}, json::stringAt(r, "ders") + QStringLiteral(" • ") + json::stringAt(r, "sinif_seviye")
                                  + QStringLiteral(" • ") + kategori, {}}}});
    k.dugme = MaterialIcon::deleteOutline;
    k.dugmeRenk = QColor(0xFFE57373);
    k.dugmeIpucu = QStringLiteral("Sil");
    return k;
}

KontrolSayfasi KurumDijitalView::tanim(std::shared_ptr<KurumDijitalController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Dijital Kaynaklar");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    d.liste = QStringLiteral("kaynaklar");
    d.kart = &KurumDijitalView::kart;
    d.yuzen = {QStringLiteral("Kaynak Ekle"), MaterialIcon::add, {}, {}};
    d.form.baslik = QStringLiteral("Dijital Kaynak Ekle");
    d.form.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.anahtar = QStringLiteral("ders"), .etiket = QStringLiteral("Ders"), .kirp = true},
        {.anahtar = QStringLiteral("url"), .etiket = QStringLiteral("URL / Link"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .secenekler = {{QStringLiteral("video"), {}}, {QStringLiteral("pdf"), {}}, {QStringLiteral("sunu"), {}},
                        {QStringLiteral("interaktif"), {}}, {QStringLiteral("diger"), {}}}},
    };
    d.ekle = [c](Json g) { return c->ekle(std::move(g)); };
    d.dugme = [c](const Json &r) { return c->sil(kaynakId(r)); };
    d.dugmeSorusu = [](const Json &r) -> QString {
        return QStringLiteral("\"%1\" kaynağı silinecek.").arg(json::stringAt(r, "baslik"));
    };
    return d;
}

KurumDijitalView::KurumDijitalView(QWidget *parent)
    : OfisKontrolSayfasi(KurumDijitalController::bul(), tanim(KurumDijitalController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDijitalView"));
}

} // namespace KurumYonetim
