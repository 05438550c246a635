/*
 * Loads result rows through a source function handed in from outside and publishes the rows, the
 * whole reply, an error text and a loading flag. Loads may overlap; only the newest one writes its
 * outcome.
 */
#include "deneme_sonuc_state.h"

#include "services/api_services/ogrenci_api_service.h"

#include <QPointer>

DenemeSonucState::DenemeSonucState(Kaynak kaynak, QObject *parent)
    : QObject(parent)
    , m_kaynak(std::move(kaynak))
{}

DenemeSonucState::Kaynak DenemeSonucState::ogrenci(qint64 ogrenciId)
{
    return [ogrenciId]() -> QCoro::Task<ApiResponse> {
        return OgrenciApiService::ogrenciDenemeGecmisi(ogrenciId);
    };
}

QCoro::Task<> DenemeSonucState::yukle()
{
    if (!m_kaynak)
        co_return;
    yukleniyor = true;
    hataMesaji = QString();
    // If loads 1 and 2 overlap, reply 1 finds m_istek at 2 and is dropped, and the loading flag
    // stays set until load 2 ends.
    const int istek = ++m_istek;
    QPointer<DenemeSonucState> self(this);
    QCoro::Task<ApiResponse> gorev = m_kaynak();
    const ApiResponse r = co_await std::move(gorev);
    if (!self || istek != m_istek)
        co_return;
    const Json &liste = r.payload();
    if (r.success && liste.is_array()) {
        QList<Json> rows;
        for (const Json &row : liste) {
            // Elements that are not objects are skipped.
            if (row.is_object())
                rows.append(row);
        }
        sonuclar = rows;
        cevap = *r.data;
    } else {
        // Rows and reply of an earlier successful load are left in place.
        hataMesaji = r.message.isEmpty() ? QStringLiteral("Sonuçlar yüklenemedi.") : r.message;
    }
    yukleniyor = false;
}
