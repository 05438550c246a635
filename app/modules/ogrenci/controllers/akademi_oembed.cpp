/*
 * Asks the configured oEmbed address for a video's title and logs each stage of the request.
 * Failures are not thrown or shown to the user: they end in a log line and an empty result, so
 * callers keep the title they already have.
 */
#include "akademi_oembed.h"

#include "core/settings_keys.h"
#include "services/web_client.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace AkademiOembed {

void log(const QString &line)
{
    qDebug().noquote() << QStringLiteral("[Akademi/YT] ") + line;
}

// The address is taken by value, because the coroutine may outlive the caller's string while it
// waits.
QCoro::Task<std::optional<QString>> baslik(QString videoUrl, std::chrono::milliseconds zamanAsimi)
{
    if (videoUrl.isEmpty()) {
        log(QStringLiteral("oEmbed atlandı: youtubeUrl boş."));
        co_return std::nullopt;
    }
    QUrl adres(SettingsKeys::videoOembedUrl.value());
    QUrlQuery query;
    // Percent-encoded so that a video address with its own ?, = and & stays one parameter value.
    query.addQueryItem(QStringLiteral("url"),
                       QString::fromLatin1(QUrl::toPercentEncoding(videoUrl)));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    adres.setQuery(query);
    log(QStringLiteral("oEmbed isteği → ") + adres.toString());
    QNetworkRequest request(adres);
    const WebReply cevap = co_await WebClient::get(request, zamanAsimi);
    // No HTTP answer at all is told apart from an answer with a bad status, whose body is logged
    // below.
    if (!cevap.hasReply()) {
        log(QStringLiteral("oEmbed hatası → ") + cevap.errorText);
        co_return std::nullopt;
    }
    log(QStringLiteral("oEmbed cevabı → HTTP %1").arg(cevap.status));
    if (cevap.status != 200) {
        log(QStringLiteral("oEmbed başarısız → ") + cevap.text());
        co_return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(cevap.body);
    if (!doc.isObject()) {
        log(QStringLiteral("oEmbed hatası → cevap JSON nesnesi değil"));
        co_return std::nullopt;
    }
    // A missing title, or one that is not a string, also reads as empty and gives no result.
    const QString title = doc.object().value(QStringLiteral("title")).toString();
    if (title.isEmpty())
        co_return std::nullopt;
    log(QStringLiteral("oEmbed başlık → \"%1\"").arg(title));
    co_return title;
}

} // namespace AkademiOembed
