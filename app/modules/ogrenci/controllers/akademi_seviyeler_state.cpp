#include "akademi_seviyeler_state.h"

#include "services/api_services/akademi_api_service.h"

#include <QPointer>

AkademiSeviyelerState::AkademiSeviyelerState(OgrenciId ogrenciId, QObject *parent)
    : QObject(parent)
    , m_ogrenciId(std::move(ogrenciId))
{}

QCoro::Task<> AkademiSeviyelerState::yukle(bool force)
{
    const QList<AkademiSeviye> cached = AkademiApiService::seviyelerCache();
    if (!cached.isEmpty() && !force) {
        seviyeler = cached;
        yukleniyor = false;
    }
    yenileniyor = true;
    const int istek = ++m_istek;
    QPointer<AkademiSeviyelerState> self(this);
    const bool istatistikli = bool(m_ogrenciId);
    const qint64 ogrenci = istatistikli ? m_ogrenciId() : 0;
    // Both requests run side by side.
    QCoro::Task<QList<AkademiSeviye>> liste = AkademiApiService::seviyeler(true);
    std::optional<QCoro::Task<AkademiOgrenciIstatistik>> toplamlar;
    if (ogrenci > 0)
        toplamlar.emplace(AkademiApiService::ogrenciIstatistik(ogrenci));
    QList<AkademiSeviye> sonuc = co_await std::move(liste);
    AkademiOgrenciIstatistik ist;
    if (toplamlar)
        ist = co_await std::move(*toplamlar);
    if (!self || istek != m_istek)
        co_return;
    if (istatistikli)
        istatistik = ist;
    seviyeler = std::move(sonuc);
    yukleniyor = false;
    yenileniyor = false;
}
