/*
 * Sets up two pages of the institution's side: the shared message list with the signed-in
 * institution as its user, and a statistics page of two fixed text sections. rol() supplies the
 * user as a callback together with a change notifier, so the identity is not frozen when the view
 * is built. The statistics page sets its own load and busy functions, as it has no reads.
 */
#include "kurum_mesajlar_view.h"

#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace KurumYonetim {

MesajlarView::Rol KurumMesajlarView::rol()
{
    MesajlarView::Rol r;
    r.rol = QStringLiteral("kurum");
    r.kokBaslik = QStringLiteral("Kurum");
    // Looks the institution up at each call. The result is empty when nobody is signed in or the
    // id is not above 0, so a caller must check it before use.
    r.kim = [] {
        std::optional<MesajlarView::Kim> kim;
        if (const auto &kurum = KurumAuthController::bul()->currentKurum(); kurum && kurum->id > 0)
            kim = MesajlarView::Kim{kurum->id, kurum->id};
        return kim;
    };
    r.degisti = KurumAuthController::bul()->currentKurum.notifier();
    return r;
}

KurumMesajlarView::KurumMesajlarView(bool standalone, QWidget *parent)
    : MesajlarView(standalone, rol(), parent)
{
    setObjectName(QStringLiteral("kurumMesajlarView"));
}

Sayfa KurumIstatistiklerView::sayfa(bool standalone)
{
    Sayfa s;
    s.baslik = QStringLiteral("İstatistikler");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    s.cerceve = standalone;
    s.duzen = Duzen::kolon;
    s.bildirimUstte = true;
    Bolum baslik;
    baslik.baslik = QStringLiteral("Kurum İstatistikleri");
    baslik.ikon = MaterialIcon::insertChart;
    baslik.metin = [](const KurumListeController &) {
        return QStringLiteral("Kurumunuzun performans ve kullanım istatistiklerini buradan takip edebilirsiniz.");
    };
    Bolum durum;
    durum.baslik = QStringLiteral("Durum");
    durum.ikon = MaterialIcon::info;
    durum.vurgulu = true;
    durum.metin = [](const KurumListeController &) {
        return QStringLiteral("İstatistikler henüz hazır değil");
    };
    s.bolumler = {baslik, durum};
    // Nothing to ask: the page never waits for a reply.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    s.yukleniyor = [](const KurumListeController &) { return false; };
    return s;
}

KurumIstatistiklerView::KurumIstatistiklerView(bool standalone, QWidget *parent)
    : OfisSayfaView(sayfa(standalone), parent)
{
    setObjectName(QStringLiteral("kurumIstatistiklerView"));
}

} // namespace KurumYonetim
