#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The text fields of a multipart upload, sent in the order given.
using ApiFormFields = QList<std::pair<QString, QString>>;

// Bytes sent and the total while an upload's body goes out.
using ApiUploadProgress = std::function<void(qint64 sent, qint64 total)>;

// Per-call settings of ApiBase::upload.
struct ApiUploadOptions
{
    std::chrono::milliseconds timeout{std::chrono::seconds(120)};
    QString fieldName = QStringLiteral("file");
    QString fileName; // empty: the last segment of the path
    ApiUploadProgress progress;
};

// The one HTTPS JSON transport to the Nuvela service. Static members only;
// every call completes with an ApiResponse and never throws.
class ApiBase
{
public:
    // <base>/nuvela/api/<path>, base from the `api_base_url` setting.
    static QString endpoint(const QString &path);
    // <base>/nuvela/uploads/
    static QString uploadsBase();

    static QCoro::Task<ApiResponse> get(const QString &url);
    static QCoro::Task<ApiResponse> post(const QString &url, const Json &body = Json::object());
    static QCoro::Task<ApiResponse> put(const QString &url, const Json &body = Json::object());
    static QCoro::Task<ApiResponse> del(const QString &url, const Json &body = Json::object());

    using UploadOptions = ApiUploadOptions;
    static QCoro::Task<ApiResponse> upload(const ApiFormFields &fields,
                                           const QString &filePath,
                                           const QString &url,
                                           const UploadOptions &options = {});

    // The Turkish user text of a transport failure. `networkError` is a
    // QNetworkReply::NetworkError, or kFormatError for an undecodable reply.
    static QString errorMessage(int networkError, const QString &errorText);
    static constexpr int kFormatError = -1;

    // Log aids: the URL with the values of secret query parameters masked,
    // and a text cut to n characters followed by "…".
    static QString safeUrl(const QString &url);
    static QString truncate(const QString &text, qsizetype n);

    // Stops every read in flight and its retries (the sign-out: what was
    // asked for the previous user is not asked again). Writes run on: their
    // outcome would become unknown.
    static void cancelReads();

    // The program's end, before the application object goes: every call in
    // flight completes with a failure, every HTTP client is deleted, and no
    // call is sent until reopen() (a module made anew).
    static void shutdown();
    static void reopen();

    // Test seams: per-attempt limit and the first retry delay.
    static void setAttemptTimeoutForTests(std::chrono::milliseconds timeout);
    static void setRetryDelayForTests(std::chrono::milliseconds delay);
};

// Builds "<endpoint>?k=v&..." with the pairs in the order added, every value
// percent-encoded as a URI component. Optional pairs are simply not added.
class ApiQuery
{
public:
    explicit ApiQuery(QString endpoint)
        : m_endpoint(std::move(endpoint))
    {}
    ApiQuery &add(const QString &key, const QString &value);
    ApiQuery &add(const QString &key, qint64 value) { return add(key, QString::number(value)); }
    ApiQuery &addIf(bool condition, const QString &key, const QString &value)
    {
        return condition ? add(key, value) : *this;
    }
    ApiQuery &addIf(bool condition, const QString &key, qint64 value)
    {
        return condition ? add(key, value) : *this;
    }
    // Sent when given, also as an empty text.
    ApiQuery &addOptional(const QString &key, const std::optional<QString> &value)
    {
        return value ? add(key, *value) : *this;
    }
    ApiQuery &addOptional(const QString &key, std::optional<qint64> value)
    {
        return value ? add(key, *value) : *this;
    }
    // Sent only when the text is not empty.
    ApiQuery &addNonEmpty(const QString &key, const QString &value)
    {
        return addIf(!value.isEmpty(), key, value);
    }
    QString url() const;
    operator QString() const { return url(); }

private:
    QString m_endpoint;
    std::vector<std::pair<QString, QString>> m_pairs;
};
