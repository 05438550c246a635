/*
 * Shows exams as cards that can be added and deleted, declared as one page description that
 * OfisSayfaView receives together with the controller. Static functions turn an exam row into a
 * card, its date into a day and month box and its type into a colour. Action keys tie the parts
 * together: the card's button names "sil", the floating button names "ekle", and sayfa() registers
 * the delete action and the add form under those same keys.
 */
#include "kurum_sinav_takvimi_view.h"

#include "modules/kurum/controllers/kurum_sinav_takvimi_controller.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QColor &kSinavDeneme = Renkler::camgobegi;
const QColor &kSinavQuiz = Renkler::kehribar;
const QColor &kSinavVarsayilan = Renkler::kiremit;
const QColor &kSinavSil = Renkler::kirmizi300;

Form sinavFormu()
{
    QList<Secenek> turler;
    // The codes are plain ASCII, so fromLatin1 reads them without loss. The starting value
    // "yazili" below has to stay one of them.
    for (const char *kod : {"yazili", "sozlu", "quiz", "proje", "deneme", "final"})
        turler.append({QString::fromLatin1(kod), {}});
    Form f;
    f.baslik = QStringLiteral("Sınav Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ders_adi"), .etiket = QStringLiteral("Ders Adı"), .kirp = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih")},
        {.anahtar = QStringLiteral("sinif_adi"), .etiket = QStringLiteral("Sınıf Adı"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("sinav_turu"), .etiket = QStringLiteral("Tür"),
         .varsayilan = "yazili", .baslangic = QStringLiteral("yazili"), .secenekler = turler},
    };
    return f;
}
} // namespace

// Cuts by position instead of parsing a date: "2025-03-07T09:00" gives "07" and "Mar", "2025-03"
// gives the month alone, and "2025-13-07" gives "07" without a month. The day's digits are not
// checked.
KurumSinavTakvimiView::TarihKutusu KurumSinavTakvimiView::tarihKutusu(const QString &tarih)
{
    static const QStringList kAylar{QStringLiteral("Oca"), QStringLiteral("Şub"), QStringLiteral("Mar"),
                                    QStringLiteral("Nis"), QStringLiteral("May"), QStringLiteral("Haz"),
                                    QStringLiteral("Tem"), QStringLiteral("Ağu"), QStringLiteral("Eyl"),
                                    QStringLiteral("Eki"), QStringLiteral("Kas"), QStringLiteral("Ara")};
    TarihKutusu k;
    if (tarih.size() >= 10)
        k.gun = tarih.mid(8, 2);
    if (tarih.size() >= 7) {
        bool ok = false;
        const int ay = tarih.mid(5, 2).toInt(&ok);
        if (ok && ay >= 1 && ay <= 12)
            k.ay = kAylar[ay - 1];
    }
    return k;
}

// Compares the exact code, so "Quiz" with a capital takes the default colour, as do yazili, sozlu,
// proje and final.
QColor KurumSinavTakvimiView::turRengi(const QString &tur)
{
    return tur == u"deneme" ? kSinavDeneme : tur == u"quiz" ? kSinavQuiz : kSinavVarsayilan;
}

Kart KurumSinavTakvimiView::kart(const Json &r)
{
    const QString tur = json::stringAt(r, "sinav_turu");
    const QColor renk = turRengi(tur);
    const TarihKutusu tarih = tarihKutusu(json::stringAt(r, "tarih"));
    Kart k;
    k.id = satirId(r);
    k.serit = renk;
    k.kutu = 50;
    k.plaka = true;
    k.rozetRenk = renk;
    k.kutuUst = tarih.gun;
    k.kutuAlt = tarih.ay;
    k.baslik = json::stringAt(r, "ders_adi");
    k.satirlar.append({{{{}, tur + QStringLiteral(" - ") + json::stringAt(r, "sinif_adi"), {}}}});
    const QString baslangic = json::stringAt(r, "baslangic_saati");
    // The start time alone decides whether the line of hours appears.
    if (!baslangic.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("🕐 ") + baslangic + QStringLiteral(" - ")
                                     + json::stringAt(r, "bitis_saati"), AppTheme::textLight()}}});
    k.dugme = MaterialIcon::deleteOutline;
    k.dugmeRenk = kSinavSil;
    k.dugmeIpucu = QStringLiteral("Sil");
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}

Sayfa KurumSinavTakvimiView::sayfa(std::shared_ptr<KurumSinavTakvimiController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Sınav Takvimi");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.liste = QStringLiteral("sinavlar");
    d.kart = &KurumSinavTakvimiView::kart;
    d.yuzen = {QStringLiteral("Sınav Ekle"), MaterialIcon::eventNote, kSinavVarsayilan, QStringLiteral("ekle")};
    f.form = sinavFormu();
    // Adding and deleting both call the controller, so without one the page is returned with its
    // list and cards but with neither action registered.
    if (!c)
        return d;
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    // The lambda holds a shared pointer, which keeps the controller alive as long as this action
    // exists. The question names the exam by its ders_adi.
    d.satirEylemleri.insert(QStringLiteral("sil"), silme([c](qint64 id) { return c->sil(id); }, [](const Json &r) -> QString {
        return QStringLiteral("\"%1\" sınavı silinecek.").arg(json::stringAt(r, "ders_adi"));
    }));
    return d;
}

KurumSinavTakvimiView::KurumSinavTakvimiView(QWidget *parent)
    : OfisSayfaView(KurumSinavTakvimiController::bul(), sayfa(KurumSinavTakvimiController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumSinavTakvimiView"));
}
