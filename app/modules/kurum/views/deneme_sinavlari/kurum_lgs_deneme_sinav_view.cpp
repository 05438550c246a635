/*
 * Builds the LGS trial-exam page as data. `sayfa` fills a `Sayfa` with the header, the upload
 * form, the strip for the last upload's counts and the shared results body in its LGS layout, and
 * the constructor hands that value to the base view. An upload runs from the form's `ekle` into
 * the controller's `formdanYukle`, while the progress text and the exam name are bound to the
 * controller's own reactive fields.
 */
#include "kurum_lgs_deneme_sinav_view.h"

#include "kurum_deneme_sonuclari_view.h"
#include "modules/kurum/controllers/kurum_lgs_deneme_sinav_controller.h"
#include "theme/app_colors.h"

#include <QFileInfo>

using namespace Ofis;

namespace {
const QColor kLgsVurgu = QColor::fromRgb(0xFF99C45B);
const QString kLgsYukle = QStringLiteral("yukle");

// A null count becomes "0", so a chip has a number even when the report leaves that member null.
QString lgsSayiMetni(const Json &r, const char *anahtar)
{
    const Json &v = json::member(r, anahtar);
    return v.is_null() ? QStringLiteral("0") : json::toString(v);
}

// Only the PDF carries a `zorunlu` message; the exam name may stay empty. The key `sinav_adi` must
// match the one tested in `sayfa`, which ties the field to the controller.
Form lgsYuklemeFormu()
{
    Form f;
    f.baslik = QStringLiteral("LGS Deneme Yükle");
    f.onay = QStringLiteral("Yükle ve İşle");
    f.alanlar = {
        {.anahtar = QStringLiteral("sinav_adi"), .etiket = QStringLiteral("Sınav Adı"),
         .ipucu = QStringLiteral("Sınav adı (boş = PDF'den alınır)"), .kirp = true},
        {.tur = AlanTuru::dosya, .anahtar = QStringLiteral("pdf"), .etiket = QStringLiteral("PDF Dosyası"),
         .ipucu = QStringLiteral("PDF dosyası seçin"), .zorunlu = QStringLiteral("Lütfen bir PDF dosyası seçin"),
         .dosyaFiltresi = QStringLiteral("PDF (*.pdf)")},
    };
    return f;
}
} // namespace

// A report with 120, null and 100 in the order of `ciplar` gives the chips "120 Toplam", "0 Yeni"
// and "100 Mevcut". An empty exam name is replaced by "LGS Sınav".
Kart KurumLgsDenemeSinavView::yuklemeKarti(const Json &r)
{
    Kart k;
    const QString ad = json::stringAt(r, "sinav_adi");
    k.rozet = MaterialIcon::checkCircle;
    k.rozetRenk = kLgsVurgu;
    k.baslik = ad.isEmpty() ? QStringLiteral("LGS Sınav") : ad;
    k.zemin = kLgsVurgu;
    k.kenar = withOpacity(kLgsVurgu, 0.30);
    const struct
    {
        const char *anahtar, *etiket;
    } ciplar[] = {{"toplam_ogrenci", "Toplam"}, {"yeni_ogrenci", "Yeni"}, {"mevcut_ogrenci", "Mevcut"}};
    for (const auto &c : ciplar)
        k.cipler.append({{}, lgsSayiMetni(r, c.anahtar) + u' ' + QString::fromUtf8(c.etiket), kLgsVurgu.darker(130)});
    return k;
}

Sayfa KurumLgsDenemeSinavView::sayfa(std::shared_ptr<KurumLgsDenemeSinavController> c)
{
    Sayfa s;
    s.baslik = QStringLiteral("LGS Deneme Sınavları");
    s.cerceve = false;
    s.ust.ikon = MaterialIcon::quiz;
    s.ust.baslik = QStringLiteral("LGS Deneme Sınavları");
    s.ust.renk = kLgsVurgu;
    s.ust.eylemli = true;
    s.ust.donen = true;
    s.ust.listeler = {DenemeSinavTabani::kSinavlar};
    const std::weak_ptr<KurumLgsDenemeSinavController> zayif = c;
    DenemeSonucPanelleri::ustSatiri(
        s, c, [](const DenemeSinavTabani &c) { return QStringLiteral("%1 sınav kayıtlı").arg(c.sinavlar().size()); });

    SayfaFormu yukleme;
    yukleme.form = lgsYuklemeFormu();
    yukleme.aciklama = QStringLiteral("PDF sonuç raporunu yükleyin");
    yukleme.onayIkonu = MaterialIcon::uploadFile;
    // The form holds the controller weakly here and reports false once it is gone. After a
    // successful lock the local pointer keeps it alive until the awaited upload ends.
    yukleme.ekle = [zayif](Json govde) -> QCoro::Task<bool> {
        const auto c = zayif.lock();
        if (!c)
            co_return false;
        QCoro::Task<bool> is = c->formdanYukle(std::move(govde));
        co_return co_await std::move(is);
    };
    // This returns a reference into the controller, so the lambda holds a shared pointer that
    // keeps the field valid.
    yukleme.ilerleme = [c](KurumListeController &) -> const Rx<QString> & { return c->yuklemeAdimi; };
    // The name field is the controller's, kept for a retry and across visits.
    yukleme.bagli = [c](const QString &anahtar) -> Rx<QString> * {
        // Keys other than the name, such as `pdf`, give null and are not bound to the controller.
        return anahtar == u"sinav_adi" ? &c->sinavAdiController : nullptr;
    };
    s.formlar.insert(kLgsYukle, yukleme);
    s.sayfaFormu = kLgsYukle;

    // The last upload's counts under the card, while there is one.
    s.serit.liste = DenemeSinavTabani::kYuklemeRaporu;
    s.serit.kart = &KurumLgsDenemeSinavView::yuklemeKarti;
    s.serit.genislik = 360;

    s.govde = DenemeSonucPanelleri::govde(DenemeSonucDuzeni::lgs());
    return s;
}

KurumLgsDenemeSinavView::KurumLgsDenemeSinavView(QWidget *parent)
    : OfisSayfaView(KurumLgsDenemeSinavController::bul(), sayfa(KurumLgsDenemeSinavController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumLgsDenemeSinavView"));
    // The panes come from the page's `govde`, so they are found among the children instead of
    // being created here. `findChild` gives null when there are none.
    m_panelleri = findChild<DenemeSonucPanelleri *>();
}
