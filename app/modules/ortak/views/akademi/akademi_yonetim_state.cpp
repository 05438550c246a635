/*
 * Keeps the uploader's content list and the state of the management page around it: the tab, the
 * open add form and the loading and error values. yukle fetches the list, and deleting an item or
 * closing the form after a success goes through yenile to fetch it again, so the service's reply
 * stays the source of what is shown.
 */
#include "akademi_yonetim_state.h"

#include "akademi_bildirim.h"
#include "core/guarded.h"
#include "services/api_services/akademi_api_service.h"

#include <QPointer>

AkademiYonetimState::AkademiYonetimState(Parametreler p, QObject *parent)
    : QObject(parent)
    , m_p(std::move(p))
{
    // A missing starting type counts as video, tab 0.
    sekme = m_p.baslangicTip == AkademiTip::pdf ? 1 : 0;
    if (m_p.autoOpen && m_p.baslangicTip)
        acikTip = m_p.baslangicTip;
}

QList<AkademiIcerik> AkademiYonetimState::turu(AkademiTip tip) const
{
    QList<AkademiIcerik> out;
    for (const AkademiIcerik &i : icerikler()) {
        if (i.tip == tip)
            out.append(i);
    }
    return out;
}

qint64 AkademiYonetimState::toplamGoruntulenme() const
{
    qint64 sum = 0;
    for (const AkademiIcerik &i : icerikler())
        sum += i.goruntulenme;
    return sum;
}

// A blank query returns the list unchanged. Otherwise " Ders " is searched as "ders", and a
// missing name counts as empty text, which cannot match.
QList<AkademiIcerik> AkademiYonetimState::filtrele(const QList<AkademiIcerik> &list,
                                                   const QString &query)
{
    if (query.trimmed().isEmpty())
        return list;
    const QString needle = query.toLower().trimmed();
    QList<AkademiIcerik> out;
    for (const AkademiIcerik &i : list) {
        if (i.baslik.toLower().contains(needle)
            || i.dersAd.value_or(QString()).toLower().contains(needle)
            || i.konuAd.value_or(QString()).toLower().contains(needle)
            || i.seviyeAd.value_or(QString()).toLower().contains(needle))
            out.append(i);
    }
    return out;
}

QCoro::Task<> AkademiYonetimState::yukle()
{
    QPointer<AkademiYonetimState> self(this);
    yukleniyor = true;
    std::optional<QList<AkademiIcerik>> list
        = co_await AkademiApiService::yukleyenIcerikleri(m_p.yukleyenId, m_p.yukleyenRol);
    // The object may be destroyed while the request is pending, so no member may be touched before
    // this check.
    if (!self)
        co_return;
    // A failure keeps what is shown and says so; an empty reply empties the list.
    hata = list ? QString() : QStringLiteral("İçerikler yüklenemedi. Bağlantınızı kontrol edin.");
    if (list)
        icerikler = std::move(*list);
    yukleniyor = false;
}

void AkademiYonetimState::yenile()
{
    Guarded::start(yukle());
}

// The record is taken by value, because a reference from the caller might not survive the wait for
// the reply.
QCoro::Task<> AkademiYonetimState::sil(AkademiIcerik icerik)
{
    QPointer<AkademiYonetimState> self(this);
    const bool ok = co_await AkademiApiService::icerikSil(icerik.id);
    if (!self)
        co_return;
    if (!ok) {
        AkademiBildirim::hata(QStringLiteral("İçerik silinemedi."));
        co_return;
    }
    AkademiBildirim::goster(QStringLiteral("Silindi"),
                            u'"' + icerik.baslik + QStringLiteral("\" silindi."));
    yenile();
}

void AkademiYonetimState::ekleKapat(bool basarili)
{
    acikTip = std::nullopt;
    if (basarili)
        yenile();
}
