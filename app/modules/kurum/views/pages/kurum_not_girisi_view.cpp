/*
 * Describes the grades page for the base view: which controller list to show, how a row becomes a
 * card, and the form that adds a grade through the controller. kart() reads the score once with
 * puanDegeri() and uses that number for both the box and its colour from bantRengi(). Exam kinds
 * get their text from the controller in the form and on the cards alike, so a kind reads the same
 * in both.
 */
#include "kurum_not_girisi_view.h"

#include "core/json_bounds.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_not_controller.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {
const QColor &kNotYesil = Renkler::yesil;
const QColor &kNotTuruncu = Renkler::turuncu;
const QColor &kNotKirmizi = Renkler::kirmizi;

Form notFormu()
{
    static const QStringList kTurler{QStringLiteral("yazili_1"), QStringLiteral("yazili_2"),
                                     QStringLiteral("sozlu"), QStringLiteral("proje"),
                                     QStringLiteral("performans")};
    // Only the codes and their order are fixed here; a new kind also needs its text in
    // sinavTuruText().
    QList<Secenek> turler;
    for (const QString &kod : kTurler)
        turler.append({kod, KurumNotController::sinavTuruText(kod)});
    Form f;
    f.baslik = QStringLiteral("Not Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı"), .kirp = true},
        {.anahtar = QStringLiteral("ders_adi"), .etiket = QStringLiteral("Ders Adı"), .kirp = true},
        {.anahtar = QStringLiteral("puan"), .etiket = QStringLiteral("Puan"), .ipucu = QStringLiteral("ör. 85 veya 85,5"),
         .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("sinav_turu"), .etiket = QStringLiteral("Sınav Türü"),
         .varsayilan = "yazili_1", .baslangic = QStringLiteral("yazili_1"), .secenekler = turler},
    };
    return f;
}
} // namespace

double KurumNotGirisiView::puanDegeri(const Json &r)
{
    const Json &puan = json::member(r, "puan");
    // Stays 0 for a null or any other type that is neither number nor text. Text is trimmed first,
    // and text that does not read as a number gives 0 as well.
    double v = 0;
    if (puan.is_number() && !puan.is_boolean())
        v = puan.get<double>();
    else if (puan.is_string())
        v = TurkishFormat::readNumber(QString::fromStdString(puan.get<std::string>()).trimmed()).value_or(0);
    // A NaN would fail both comparisons in bantRengi() and an infinity has no whole part to show,
    // so both count as 0.
    return std::isfinite(v) ? v : 0;
}

QColor KurumNotGirisiView::bantRengi(double puan)
{
    // Tested from the top down on the unrounded score: 70 is green, 69.9 and 50 are orange, 49.5
    // is red.
    return puan >= 70 ? kNotYesil : puan >= 50 ? kNotTuruncu : kNotKirmizi;
}

Kart KurumNotGirisiView::kart(const Json &r)
{
    const double puan = puanDegeri(r);
    Kart k;
    k.id = satirId(r);
    k.kutu = 48;
    k.plaka = true;
    k.rozetRenk = bantRengi(puan);
    // The result is optional, so it is tested before it is dereferenced; a score without a whole
    // form shows "?".
    k.kutuUst = json::wholeOfReal(puan) ? QString::number(*json::wholeOfReal(puan))
                                        : QStringLiteral("?");
    k.baslik = json::stringAt(r, "ogrenci_adi");
    const Json &tur = json::member(r, "sinav_turu");
    // A null kind is passed on as no value and not as text, which lets the controller tell a
    // missing kind from an unknown code.
    const std::optional<QString> kod = tur.is_null() ? std::nullopt : std::optional(json::toString(tur));
    k.satirlar.append({{{{}, json::stringAt(r, "ders_adi") + QStringLiteral(" - ")
                                 + KurumNotController::sinavTuruText(kod), {}}}});
    k.satirlar.append({{{{}, json::stringAt(r, "tarih"), AppTheme::textLight()}}});
    return k;
}

Sayfa KurumNotGirisiView::sayfa(std::shared_ptr<KurumNotController> c)
{
    Sayfa d;
    SayfaFormu f;
    d.baslik = QStringLiteral("Not Girişi & Karneler");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.liste = QStringLiteral("notlar");
    d.kart = &KurumNotGirisiView::kart;
    // The last entry names the form to open and has to equal the key used in `formlar` below.
    d.yuzen = {QStringLiteral("Not Ekle"), MaterialIcon::grading, kNotYesil, QStringLiteral("ekle")};
    f.form = notFormu();
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    return d;
}

KurumNotGirisiView::KurumNotGirisiView(QWidget *parent)
    : OfisSayfaView(KurumNotController::bul(), sayfa(KurumNotController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumNotGirisiView"));
}
