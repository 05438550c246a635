#pragma once

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// The institution's summary and profile lists, shown from their local copy
// first and fetched again when the profile's change marker moved, when the
// copy is older than kEnUzunYas, or when the load is forced. The copies lie
// under raw keys of their own (not CacheService's per-institution keys);
// `temizle` removes every key this routine writes.
namespace ProfilOnbellegi {

inline constexpr std::chrono::minutes kEnUzunYas{15};

enum class Liste { dashboard, fotograflar, ozellikler };

// "kurumFotograflar_7"; the marker and the time of the fetch lie under it
// with "__metaSeen" and "__fetchedAt".
QString anahtar(Liste liste, qint64 kurumId);
// Every key of every list of the institution.
QStringList anahtarlar(qint64 kurumId);
void temizle(qint64 kurumId);

// The profile's change marker (`max_updated_at`); none when the reply fails
// or carries none.
QCoro::Task<std::optional<QString>> isaret(qint64 kurumId);

struct Yukleme
{
    Liste liste = Liste::dashboard;
    qint64 kurumId = 0;
    QString etiket; // the developer log's label
    std::function<QCoro::Task<ApiResponse>()> getir;
    // Shows a payload; false when it has the wrong shape (nothing shown).
    std::function<bool(const Json &yuk)> uygula;
    // Still wanted after each await (the newest load, the same institution).
    std::function<bool()> gecerli;
    // Called before the fetch when no copy was shown (a busy state).
    std::function<void()> kopyasiz;
    bool zorla = false;
};

struct Sonuc
{
    bool gosterildi = false; // the copy was shown
    bool getirildi = false;  // the service sent a list that was shown
    bool iptal = false;      // no longer wanted; nothing more was done
    // Why the fetch failed (the reply's message); empty when it did not.
    std::optional<QString> hata;
};

// Never throws. A failed fetch leaves what the copy showed.
QCoro::Task<Sonuc> yukle(Yukleme y);

} // namespace ProfilOnbellegi
