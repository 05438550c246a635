#include "diyanet_location_service.h"

#include "web_client.h"

#include "core/logging/dev_log.h"
#include "core/settings_keys.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {
const QString kDiyanetChannel = QStringLiteral("DIYANET");
std::chrono::milliseconds g_timeout{20000};
std::optional<QList<Json>> g_sehirler;
QHash<QString, QList<Json>> g_ilceler;

// GET of one list, sorted by the text of `sortKey` in Turkish alphabetical
// order; nothing on any failure.
QCoro::Task<std::optional<QList<Json>>> fetch(QString path, const char *sortKey, QString what)
{
    const QString address = SettingsKeys::locationDirectoryBaseUrl.value() + path;
    DevLog::write(kDiyanetChannel, QStringLiteral("Diyanet GET → ") + address);
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("Accept", "application/json");
    const WebReply reply = co_await WebClient::get(request, g_timeout);
    if (!reply.hasReply()) {
        DevLog::write(kDiyanetChannel,
                      QStringLiteral("Diyanet %1 hata: %2").arg(what, reply.errorText),
                      1000);
        co_return std::nullopt;
    }
    if (reply.status != 200) {
        DevLog::write(kDiyanetChannel, QStringLiteral("Diyanet %1 %2").arg(what).arg(reply.status));
        co_return std::nullopt;
    }
    const Json parsed = json::parse(reply.text());
    if (!parsed.is_array()) {
        DevLog::write(kDiyanetChannel,
                      QStringLiteral("Diyanet %1 hata: yanıt bir liste değil").arg(what),
                      1000);
        co_return std::nullopt;
    }
    QList<Json> list;
    for (const Json &e : parsed) {
        if (!e.is_object()) {
            DevLog::write(kDiyanetChannel,
                          QStringLiteral("Diyanet %1 hata: liste öğesi nesne değil").arg(what),
                          1000);
            co_return std::nullopt;
        }
        list.append(e);
    }
    const QCollator collator{QLocale(QLocale::Turkish)};
    std::stable_sort(list.begin(), list.end(), [&](const Json &a, const Json &b) {
        return collator.compare(json::stringAt(a, sortKey), json::stringAt(b, sortKey)) < 0;
    });
    co_return list;
}
} // namespace

QCoro::Task<QList<Json>> DiyanetLocationService::sehirler()
{
    // A copy: returning the held list itself would move it out of memory.
    if (g_sehirler)
        co_return QList<Json>(*g_sehirler);
    std::optional<QList<Json>> list
        = co_await fetch(QStringLiteral("/sehirler/2"), "SehirAdi", QStringLiteral("sehirler"));
    if (!list)
        co_return QList<Json>{};
    g_sehirler = *list;
    co_return *list;
}

QCoro::Task<QList<Json>> DiyanetLocationService::ilceler(const QString &sehirId)
{
    if (sehirId.isEmpty())
        co_return QList<Json>{};
    if (auto it = g_ilceler.constFind(sehirId); it != g_ilceler.constEnd())
        co_return QList<Json>(*it);
    std::optional<QList<Json>> list = co_await fetch(
        QStringLiteral("/ilceler/") + QString::fromLatin1(QUrl::toPercentEncoding(sehirId)),
        "IlceAdi",
        QStringLiteral("ilceler"));
    if (!list)
        co_return QList<Json>{};
    g_ilceler.insert(sehirId, *list);
    co_return *list;
}

void DiyanetLocationService::setTimeout(std::chrono::milliseconds timeout)
{
    g_timeout = timeout;
}

void DiyanetLocationService::clearMemory()
{
    g_sehirler.reset();
    g_ilceler.clear();
}
