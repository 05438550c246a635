/*
 * Loads a list page's records through the request function it was given and publishes them with a
 * loading flag. yenile() starts yukle() and returns at once; usable replies are checked for
 * missing fields before they replace the records.
 */
#include "kurum_liste_state.h"

#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "kurum_modulu_ortak.h"

#include <QPointer>

KurumListeState::KurumListeState(
    KurumModuluArgs args, Istek istek, QString sayfa, QStringList alanlar, QObject *parent)
    : QObject(parent)
    , m_args(std::move(args))
    , m_istek(std::move(istek))
    , m_sayfa(std::move(sayfa))
    , m_alanlar(std::move(alanlar))
{}

QCoro::Task<> KurumListeState::yukle()
{
    // The page can close during the wait and take this object with it, so no member may be touched
    // after co_await before this pointer is tested.
    QPointer<KurumListeState> self(this);
    yukleniyor = true;
    const ApiResponse reply = co_await m_istek(m_args);
    if (!self)
        co_return;
    if (auto list = KurumModulu::nesneler(reply)) {
        // Counting comes before the move, which empties the list. The records are set before the
        // flag is cleared, or a first load would briefly show the empty page.
        eksikleriKaydet(*list);
        kayitlar = std::move(*list);
    }
    yukleniyor = false;
}

void KurumListeState::yenile()
{
    Guarded::start(yukle());
}

void KurumListeState::eksikleriKaydet(const QList<Json> &records) const
{
    Json eksik = Json::object();
    for (const Json &record : records) {
        for (const QString &alan : m_alanlar) {
            const std::string key = alan.toStdString();
            // Counts per field, not per record: if two of three records lack the same field, its
            // entry ends at 2.
            if (json::member(record, key).is_null())
                eksik[key] = eksik.value(key, 0) + 1;
        }
    }
    if (eksik.empty())
        return;
    NvLogger::tag(QStringLiteral("KurumModulu"))
        .warn(QStringLiteral("Eksik alanlı kayıtlar"),
              Json{{"sayfa", m_sayfa.toStdString()}, {"kayit", records.size()}, {"eksik", eksik}});
}
