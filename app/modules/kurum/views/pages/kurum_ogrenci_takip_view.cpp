/*
 * Describes a page of four tabs, each pairing a named list with a card recipe, and passes it with
 * the tracking controller to the shared page view. No form or row action is set here, so the page
 * only shows records.
 */
#include "kurum_ogrenci_takip_view.h"

#include "modules/kurum/controllers/kurum_ogrenci_takip_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QColor &kTakipMor = Renkler::koyuMor;
} // namespace

// The controller parameter is unnamed because the description needs nothing from it; the tabs
// refer to their lists by name.
Sayfa KurumOgrenciTakipView::sayfa(std::shared_ptr<KurumOgrenciTakipController>)
{
    Sayfa d;
    d.baslik = QStringLiteral("Öğrenci Takip & Gelişim");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.bosMetin = QStringLiteral("Kayıt bulunamadı");
    // Each card: its title member over the student's name.
    d.duzen = Duzen::sekmeli;
    // The two member names given to satirKarti are the row's keys for title and second line;
    // health rows are titled by "kan_grubu", for instance.
    d.sekmeler = {
        {QStringLiteral("Portfolyo"), MaterialIcon::folderSpecial, QStringLiteral("portfolyolar"), false,
         satirKarti(MaterialIcon::folderSpecial, kTakipMor, "baslik", "ogrenci_adi", true)},
        {QStringLiteral("Rehberlik"), MaterialIcon::psychology, QStringLiteral("rehberlikKayitlari"), false,
         satirKarti(MaterialIcon::psychology, Renkler::mavi, "konu", "ogrenci_adi", true)},
        {QStringLiteral("Sağlık"), MaterialIcon::healthAndSafety, QStringLiteral("saglikKayitlari"), false,
         satirKarti(MaterialIcon::healthAndSafety, Renkler::kirmizi, "kan_grubu", "ogrenci_adi", true)},
        {QStringLiteral("Sertifika"), MaterialIcon::militaryTech, QStringLiteral("sertifikalar"), false,
         satirKarti(MaterialIcon::militaryTech, Renkler::turuncu, "sertifika_adi", "ogrenci_adi", true)},
    };
    return d;
}

KurumOgrenciTakipView::KurumOgrenciTakipView(QWidget *parent)
    : OfisSayfaView(KurumOgrenciTakipController::bul(), sayfa(KurumOgrenciTakipController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumOgrenciTakipView"));
}
