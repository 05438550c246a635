/*
 * Shows a list from its stored copy, then decides whether the service must be asked again. `yukle`
 * drives it: the copy goes through `uygula`, the server's marker is compared with the one saved
 * beside the copy, and a fetch follows unless both marker and age allow skipping it. A fetched
 * list is saved only once `uygula` has accepted it. After every await `gecerli` is asked again, so
 * an overtaken load shows nothing more.
 */
#include "profil_onbellegi.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"

#include <QDateTime>
#include <QHash>

#include <memory>

namespace ProfilOnbellegi {

namespace {
// A further suffix written by `yukle` must also be added to `anahtarlar`, or `temizle` would leave
// its key behind.
const QString kIsaretEki = QStringLiteral("__metaSeen");
const QString kZamanEki = QStringLiteral("__fetchedAt");

void iz(const QString &satir, int seviye = 800)
{
    DevLog::write(QStringLiteral("KCACHE"), satir, seviye);
}

QString yoksaNull(const std::optional<QString> &s)
{
    return s ? *s : QStringLiteral("null");
}

// Fetched less than kEnUzunYas ago (a time in the future is not trusted).
bool genc(const QString &zamanAnahtari)
{
    const std::optional<QString> yazi = CacheService::getString(zamanAnahtari);
    // A missing or unreadable time gives an invalid QDateTime and so counts as old. A copy fetched
    // at 14:00:00 is young until just before 14:15:00.
    const QDateTime t = yazi ? QDateTime::fromString(*yazi, Qt::ISODateWithMs) : QDateTime();
    const QDateTime simdi = Clock::now();
    return t.isValid() && t <= simdi
           && t.msecsTo(simdi) < std::chrono::milliseconds(kEnUzunYas).count();
}
// The copy last read under each key, as text and parsed: a page made again
// reads the same text, so it is parsed once while it stays the same.
std::shared_ptr<const Json> cozulmus(const QString &key, const QString &metin)
{
    struct Okunan
    {
        QString metin;
        std::shared_ptr<const Json> json;
    };
    // `temizle` does not empty this table, which does no harm: callers first read the stored text,
    // and an entry is used only while its text matches. The shared pointer keeps a parsed copy
    // alive for its reader if the entry is replaced.
    static QHash<QString, Okunan> okunanlar;
    Okunan &o = okunanlar[key];
    if (!o.json || o.metin != metin) {
        o.json = std::make_shared<const Json>(json::parse(metin));
        o.metin = metin;
    }
    return o.json;
}
} // namespace

QString anahtar(Liste liste, qint64 kurumId)
{
    QString onek;
    switch (liste) {
    case Liste::dashboard:
        onek = QStringLiteral("kurumDashboard_");
        break;
    case Liste::fotograflar:
        onek = QStringLiteral("kurumFotograflar_");
        break;
    case Liste::ozellikler:
        onek = QStringLiteral("kurumOzellikler_");
        break;
    }
    return onek + QString::number(kurumId);
}

QStringList anahtarlar(qint64 kurumId)
{
    QStringList hepsi;
    for (Liste l : {Liste::dashboard, Liste::fotograflar, Liste::ozellikler}) {
        const QString k = anahtar(l, kurumId);
        // Three keys for each of the three lists, nine in all.
        hepsi << k << k + kIsaretEki << k + kZamanEki;
    }
    return hepsi;
}

void temizle(qint64 kurumId)
{
    for (const QString &k : anahtarlar(kurumId))
        CacheService::remove(k);
}

QCoro::Task<std::optional<QString>> isaret(qint64 kurumId)
{
    const ApiResponse r = co_await KurumApiService::kurumProfilMeta(kurumId);
    const Json &data = r.payload();
    // Failure and absence look the same to the caller, which then cannot prove the copy current
    // and fetches.
    if (!r.success || !data.is_object())
        co_return std::nullopt;
    const Json &m = json::member(data, "max_updated_at");
    if (m.is_null())
        co_return std::nullopt;
    co_return json::toString(m);
}

QCoro::Task<Sonuc> yukle(Yukleme y)
{
    Sonuc sonuc;
    const QString key = anahtar(y.liste, y.kurumId);
    const QString isaretKey = key + kIsaretEki;
    const QString zamanKey = key + kZamanEki;
    const QString etiket = QStringLiteral(" [") + y.etiket + QStringLiteral("] ");

    if (!y.zorla) {
        // An empty text counts as no copy. A copy that does not parse or that `uygula` refuses
        // also ends as a miss and is fetched anew.
        if (const std::optional<QString> kayitli = CacheService::getString(key); kayitli && !kayitli->isEmpty()) {
            const std::shared_ptr<const Json> tutulan = cozulmus(key, *kayitli);
            const Json &cozulen = *tutulan;
            if (cozulen.is_discarded())
                iz(QStringLiteral("🔴 PARSE") + etiket + QStringLiteral("geçersiz JSON"), 900);
            else if (y.uygula(cozulen)) {
                sonuc.gosterildi = true;
                iz(QStringLiteral("🟢 HIT  ") + etiket + key);
            }
        }
    }
    std::optional<QString> isaretSimdi;
    bool isaretSoruldu = false;
    if (!sonuc.gosterildi) {
        iz(QStringLiteral("🟡 MISS ") + etiket + key);
        if (y.kopyasiz)
            y.kopyasiz();
    } else {
        const std::optional<QString> gorulen = CacheService::getString(isaretKey);
        // Asked before the fetch, so a change made in between leaves an older marker saved, and
        // the next load fetches once more.
        isaretSimdi = co_await isaret(y.kurumId);
        isaretSoruldu = true;
        if (!y.gecerli()) {
            sonuc.iptal = true;
            co_return sonuc;
        }
        // All conditions must hold: an equal marker on a copy 20 minutes old still leads to a
        // fetch.
        if (isaretSimdi && !isaretSimdi->isEmpty() && isaretSimdi == gorulen && genc(zamanKey)) {
            iz(QStringLiteral("✅ NO-CHG") + etiket + QStringLiteral("sunucu değişmedi, fetch YOK"));
            co_return sonuc;
        }
        iz(QStringLiteral("🔄 STALE") + etiket + QStringLiteral("local=") + yoksaNull(gorulen)
           + QStringLiteral(" server=") + yoksaNull(isaretSimdi) + QStringLiteral(" → fetch"));
    }

    QCoro::Task<ApiResponse> istek = y.getir();
    const ApiResponse r = co_await std::move(istek);
    if (!y.gecerli()) {
        sonuc.iptal = true;
        co_return sonuc;
    }
    const Json &ic = r.payload();
    // When the payload is null, the reply's whole data is taken as the list.
    const Json yuk = r.success && r.data ? (ic.is_null() ? *r.data : ic) : Json();
    // `uygula` runs only for a successful reply with data. On any of these failures nothing is
    // written, so the earlier copy stays stored; a refused shape gets the general message.
    if (!r.success || !r.data || !y.uygula(yuk)) {
        sonuc.hata = !r.success && !r.message.isEmpty() ? r.message : QStringLiteral("Bir hata oluştu");
        co_return sonuc;
    }
    sonuc.getirildi = true;
    CacheService::putString(key, json::dumpString(yuk));
    CacheService::putString(zamanKey, Clock::now().toString(Qt::ISODateWithMs));
    // Only a load that showed no copy, forced ones included, still has to ask for the marker. If
    // overtaken here, the new copy and its time are already saved, and the result has both
    // `getirildi` and `iptal` set.
    if (!isaretSoruldu) {
        isaretSimdi = co_await isaret(y.kurumId);
        if (!y.gecerli()) {
            sonuc.iptal = true;
            co_return sonuc;
        }
    }
    // An unknown marker does not overwrite the one already stored.
    if (isaretSimdi && !isaretSimdi->isEmpty())
        CacheService::putString(isaretKey, *isaretSimdi);
    iz(QStringLiteral("💾 SAVED") + etiket + key + QStringLiteral(" (meta_seen=") + yoksaNull(isaretSimdi)
       + QStringLiteral(")"));
    co_return sonuc;
}

} // namespace ProfilOnbellegi
