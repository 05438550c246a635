/*
 * Loads the member's own messages through the list state it derives from and sends a new one with
 * gonder(). That coroutine checks the bound form fields, awaits the service and then, on success,
 * clears the texts, reloads the list and switches to the history tab.
 */
#include "kurum_sikayet_state.h"

#include "kurum_modulu_ortak.h"
#include "services/api_services/kurum_sikayet_api_service.h"

#include <QPointer>

KurumSikayetState::KurumSikayetState(KurumModuluArgs args, QObject *parent)
    : KurumListeState(
        std::move(args),
        [](const KurumModuluArgs &a) {
            return KurumSikayetApiService::benimSikayetlerim(a.kurumId, a.role, a.kullaniciId);
        },
        QStringLiteral("Şikayet & Öneri"),
        {QStringLiteral("kategori"),
         QStringLiteral("konu"),
         QStringLiteral("mesaj"),
         QStringLiteral("created_at")},
        parent)
{}

QCoro::Task<> KurumSikayetState::gonder()
{
    // A second call while one is under way ends here, so a double press sends one message.
    if (gonderiliyor())
        co_return;
    const QString konuMetni = konu().trimmed();
    const QString mesajMetni = mesaj().trimmed();
    konuHatasi = konuMetni.isEmpty() ? kKonuZorunlu : QString();
    // Blanks at the ends do not count: nine letters between spaces fail, ten pass. Both fields are
    // judged before returning, so both messages can show at once.
    mesajHatasi = mesajMetni.size() < 10 ? kEnAz10 : QString();
    if (!konuHatasi().isEmpty() || !mesajHatasi().isEmpty())
        co_return;
    // The page may be closed during the await, which deletes this object; the QPointer then turns
    // null and no member may be touched.
    QPointer<KurumSikayetState> self(this);
    gonderiliyor = true;
    const ApiResponse reply = co_await KurumSikayetApiService::sikayetGonder(args().kurumId,
                                                                             args().role,
                                                                             args().kullaniciId,
                                                                             args().kullaniciAd,
                                                                             kategori(),
                                                                             konuMetni,
                                                                             mesajMetni,
                                                                             anonim());
    if (!self)
        co_return;
    gonderiliyor = false;
    if (!reply.success) {
        KurumModulu::hata(reply.message);
        co_return;
    }
    KurumModulu::basarili(reply.message);
    // Cleared only after success, so a failed send leaves the text ready for another try.
    konu = QString();
    mesaj = QString();
    yenile();
    sekme = 1;
}
