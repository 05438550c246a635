/*
 * Builds the query paths for posts and categories, sends them through one shared fetch and turns
 * the replies into records. The paged lists go through fetchPage, which keeps the totals from the
 * headers and marks failures; the two front lists go through withFallback, which may send a second
 * request. A status of 0 stands for "nothing usable arrived" throughout, and the methods branch on
 * it to decide whether another request is worth sending.
 */
#include "blog_service.h"

#include "core/settings_keys.h"
#include "web_client.h"

#include <QNetworkRequest>
#include <QUrl>

namespace {
// Shared by every request of the process; a value set by setTimeoutForTests stays until it is set
// again.
std::chrono::milliseconds timeout = std::chrono::seconds(15);

// "_embed=true" makes WordPress include the media, terms and authors that BlogPost::fromJson
// reads. The text starts with "&", so it must follow a path that already has a query parameter.
const QString kPostQuery = QStringLiteral("&_embed=true&orderby=date&order=desc&status=publish");

// A reply: status 0 when none arrived, or when a status 200 body is not JSON.
struct Fetched
{
    int status = 0;
    Json json;
    WebReply reply;

    bool failed() const { return status == 0; }
    bool ok() const { return status == 200; }
};

// The path is taken by value: the coroutine outlives the caller's expression, and a reference to a
// temporary would dangle after the first suspension.
QCoro::Task<Fetched> fetch(QString pathAndQuery)
{
    QString base = SettingsKeys::blogBaseUrl.value();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QNetworkRequest request(QUrl(base + QStringLiteral("/wp-json/wp/v2") + pathAndQuery));
    request.setRawHeader("Accept", "application/json");
    Fetched fetched;
    fetched.reply = co_await WebClient::get(request, timeout);
    // The body of another status is not parsed, but its status is passed on, so that withFallback
    // can tell a refusal from silence.
    if (fetched.reply.status != 200) {
        fetched.status = fetched.reply.status;
        co_return fetched;
    }
    fetched.json = json::parse(fetched.reply.text());
    if (!fetched.json.is_discarded())
        fetched.status = 200;
    co_return fetched;
}

// The posts of a status 200 reply; none when the reply failed, had another
// status or held a malformed post.
std::optional<QList<BlogPost>> postsOf(const Fetched &fetched)
{
    if (!fetched.ok())
        return std::nullopt;
    return BlogPost::listFromJson(fetched.json);
}

int headerNumber(const WebReply &reply, QByteArrayView name, int fallback)
{
    // Text that is not an int, the empty text included, gives the fallback.
    bool ok = false;
    const int value = reply.header(name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QCoro::Task<BlogListResponse> fetchPage(QString pathAndQuery)
{
    const Fetched fetched = co_await fetch(pathAndQuery);
    auto posts = postsOf(fetched);
    if (!posts)
        co_return BlogListResponse::failure();
    co_return BlogListResponse{std::move(*posts),
                               headerNumber(fetched.reply, "x-wp-totalpages", 1),
                               headerNumber(fetched.reply, "x-wp-total", 0)};
}

// The first request's posts when it gave a non-empty list; the fallback's
// after another status or an empty list; nothing after a failure.
QCoro::Task<QList<BlogPost>> withFallback(std::optional<QString> first, QString fallback)
{
    if (first) {
        const Fetched fetched = co_await fetch(*first);
        // No reply ends the search without a second request. A 404 or a 200 with "[]" goes on to
        // the fallback; a 200 with a malformed post ends with an empty list.
        if (fetched.failed())
            co_return {};
        if (fetched.ok()) {
            const auto posts = BlogPost::listFromJson(fetched.json);
            if (!posts)
                co_return {};
            if (!posts->isEmpty())
                co_return *posts;
        }
    }
    co_return postsOf(co_await fetch(fallback)).value_or(QList<BlogPost>());
}
} // namespace

QCoro::Task<QList<BlogPost>> BlogService::getMansetYazilari()
{
    const Fetched categories
        = co_await fetch(QStringLiteral("/categories?search=man%C5%9Fet&per_page=5"));
    if (categories.failed())
        co_return {};
    std::optional<QString> byCategory;
    // Another status leaves byCategory unset, so only the unfiltered request is sent.
    if (categories.ok()) {
        if (!categories.json.is_array())
            co_return {};
        QStringList ids;
        for (const Json &item : categories.json) {
            const auto category = BlogCategory::fromJson(item);
            if (!category)
                co_return {};
            if (json::has(item, "slug") && category->slug.contains(QLatin1String("manset")))
                ids.append(QString::number(category->id));
        }
        // Ids 4 and 9 give "categories=4,9", which WordPress reads as posts in either one.
        if (!ids.isEmpty())
            byCategory = QStringLiteral("/posts?categories=") + ids.join(QLatin1Char(','))
                         + QStringLiteral("&per_page=15") + kPostQuery;
    }
    co_return co_await withFallback(byCategory, QStringLiteral("/posts?per_page=15") + kPostQuery);
}

QCoro::Task<QList<BlogPost>> BlogService::getSliderYazilari()
{
    // The task is handed on without awaiting it; both paths are owned by its own coroutine.
    return withFallback(QStringLiteral("/posts?sticky=true&per_page=8") + kPostQuery,
                        QStringLiteral("/posts?per_page=8") + kPostQuery);
}

QCoro::Task<BlogListResponse> BlogService::getYazilar(qint64 kategoriId, int sayfa, int limit)
{
    // Category 7, page 2 and limit 10 give "/posts?categories=7&page=2&per_page=10" plus the
    // shared query. WordPress refuses a page past the last one with an error status, which arrives
    // as a failed response rather than an empty page.
    return fetchPage(QStringLiteral("/posts?categories=%1&page=%2&per_page=%3")
                         .arg(kategoriId)
                         .arg(sayfa)
                         .arg(limit)
                     + kPostQuery);
}

QCoro::Task<BlogListResponse> BlogService::getTumYazilar(std::optional<QString> arama, int sayfa)
{
    QString path = QStringLiteral("/posts?page=%1&per_page=20").arg(sayfa) + kPostQuery;
    // Encoding keeps "&", "#" or blanks inside the parameter: "a&b" becomes "a%26b". The encoded
    // bytes are plain ASCII, so Latin-1 loses nothing.
    if (arama && !arama->isEmpty())
        path += QStringLiteral("&search=") + QString::fromLatin1(QUrl::toPercentEncoding(*arama));
    return fetchPage(path);
}

QCoro::Task<QList<BlogCategory>> BlogService::getKategoriler()
{
    const Fetched fetched = co_await fetch(
        QStringLiteral("/categories?per_page=100&hide_empty=true&orderby=name&order=asc"));
    QList<BlogCategory> categories;
    if (!fetched.ok() || !fetched.json.is_array())
        co_return categories;
    for (const Json &item : fetched.json) {
        auto category = BlogCategory::fromJson(item);
        // One malformed category discards those already collected.
        if (!category)
            co_return {};
        if (category->count >= 1 && category->slug != QLatin1String("uncategorized"))
            categories.append(std::move(*category));
    }
    co_return categories;
}

QCoro::Task<std::optional<BlogPost>> BlogService::getYaziDetay(qint64 id)
{
    // The query starts here with "?", so kPostQuery does not fit. An unknown id and a lost
    // connection both give none.
    const Fetched fetched = co_await fetch(QStringLiteral("/posts/%1?_embed=true").arg(id));
    if (!fetched.ok())
        co_return std::nullopt;
    co_return BlogPost::fromJson(fetched.json);
}

void BlogService::setTimeoutForTests(std::chrono::milliseconds value)
{
    timeout = value;
}
