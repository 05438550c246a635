/*
 * Answers questions about a question's success rate from memory and fetches missing ones in the
 * background, a limited number at a time. A miss queues the id and returns nothing; when the
 * answer arrives it is stored and hazir tells listeners to ask again. Clearing the cache raises a
 * generation number, which makes answers to earlier requests count as stale.
 */
#include "sorubankas_istatistik_cache.h"

#include "core/guarded.h"
#include "core/json_bounds.h"
#include "services/api_services/soru_bankasi_api_service.h"

#include <QPointer>
#include <QRegularExpression>

namespace {
// Accepts a whole number or a string of digits only; "12" gives 12, while "-5", "1.5" and text too
// large for 64 bits give 0.
qint64 digits(const Json &value)
{
    if (value.is_number_integer())
        return json::toInt(value, 0);
    if (!value.is_string())
        return 0;
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    const QString text = json::toString(value);
    return re.match(text).hasMatch() ? text.toLongLong() : 0;
}
} // namespace

SoruIstatistikCache::SoruIstatistikCache(QObject *parent)
    : QObject(parent)
{}

std::optional<SoruIstatistikCache::Oran> SoruIstatistikCache::oku(const std::optional<Json> &ist)
{
    if (!ist)
        return std::nullopt;
    Oran o;
    o.toplam = digits(json::member(*ist, "toplam_cevap"));
    o.dogru = digits(json::member(*ist, "dogru_sayisi"));
    // Also keeps the division below from a zero total. 3 correct of 4 gives 75.
    if (o.toplam <= 0)
        return std::nullopt;
    o.yuzde = int(json::clampedWhole(double(o.dogru) / double(o.toplam) * 100.0, 0, 100));
    return o;
}

std::optional<SoruIstatistikCache::Oran> SoruIstatistikCache::oran(qint64 soruId)
{
    const auto found = m_bilinen.constFind(soruId);
    // A stored entry may itself be empty, meaning no answers yet; it still counts as known and is
    // not fetched again.
    if (found != m_bilinen.cend())
        return *found;
    if (soruId > 0 && !m_istenen.contains(soruId)) {
        m_istenen.insert(soruId);
        m_sira.append(soruId);
        sonraki();
    }
    return std::nullopt;
}

// Running requests are not cancelled and keep their slots until they finish.
void SoruIstatistikCache::unut()
{
    ++m_nesil;
    m_bilinen.clear();
    m_istenen.clear();
    m_sira.clear();
}

void SoruIstatistikCache::sonraki()
{
    while (m_running < kEsZamanli && !m_sira.isEmpty()) {
        const qint64 id = m_sira.takeLast(); // the newest asked is on screen now
        ++m_running;
        // Values go in as parameters because a coroutine keeps those in its frame, while captures
        // would die with the temporary lambda.
        Guarded::start(
            [](QPointer<SoruIstatistikCache> self, qint64 id, quint64 nesil) -> QCoro::Task<> {
                const std::optional<Json> ist = co_await SoruBankasiApiService::soruIstatistik(id);
                if (!self)
                    co_return;
                // Done before the generation test, so a stale answer frees its slot too.
                --self->m_running;
                if (nesil == self->m_nesil) {
                    self->m_bilinen.insert(id, oku(ist));
                    Q_EMIT self->hazir(id);
                }
                self->sonraki();
            }(QPointer<SoruIstatistikCache>(this), id, m_nesil));
    }
}
