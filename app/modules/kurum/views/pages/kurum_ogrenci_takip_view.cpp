#include "kurum_ogrenci_takip_view.h"

#include "modules/kurum/controllers/kurum_ogrenci_takip_controller.h"

using namespace Ofis;

namespace {
const QColor kTakipMor(0xFF673AB7);
} // namespace

KontrolSayfasi KurumOgrenciTakipView::tanim(std::shared_ptr<KurumOgrenciTakipController> c)
{
    KontrolSayfasi d;
    d.baslik = QStringLiteral("Öğrenci Takip & Gelişim");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.bosMetin = QStringLiteral("Kayıt bulunamadı");
    // Each card: its title member over the student's name.
    d.sekmeler.sekmeler = {
        {QStringLiteral("Portfolyo"), QStringLiteral("portfolyolar"),
         satirKarti(MaterialIcon::folderSpecial, kTakipMor, "baslik", "ogrenci_adi", true)},
        {QStringLiteral("Rehberlik"), QStringLiteral("rehberlikKayitlari"),
         satirKarti(MaterialIcon::psychology, QColor(0xFF2196F3), "konu", "ogrenci_adi", true)},
        {QStringLiteral("Sağlık"), QStringLiteral("saglikKayitlari"),
         satirKarti(MaterialIcon::healthAndSafety, QColor(0xFFF44336), "kan_grubu", "ogrenci_adi", true)},
        {QStringLiteral("Sertifika"), QStringLiteral("sertifikalar"),
         satirKarti(MaterialIcon::militaryTech, QColor(0xFFFF9800), "sertifika_adi", "ogrenci_adi", true)},
    };
    d.sekmeler.renk = kTakipMor;
    d.sekmeler.esit = false;
    if (c)
        d.sekmeler.secili = &c->seciliSekme;
    return d;
}

KurumOgrenciTakipView::KurumOgrenciTakipView(QWidget *parent)
    : OfisKontrolSayfasi(KurumOgrenciTakipController::bul(), tanim(KurumOgrenciTakipController::bul()),
                         parent)
{
    setObjectName(QStringLiteral("kurumOgrenciTakipView"));
}
