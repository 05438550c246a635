#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One post of the blog's WordPress REST API.
struct BlogPost
{
    qint64 id = 0;
    QString title;
    QString excerpt;
    QString content;
    QString date;
    QString imageUrl;
    QStringList categoryNames;
    QString authorName;

    // None when the post breaks the API's shape (not an object, an id that
    // is not an integer, a slug that is not text, categories that are not a
    // list of integers).
    static std::optional<BlogPost> fromJson(const Json &json);
    // Every post of a reply list; none when one of them is malformed.
    static std::optional<QList<BlogPost>> listFromJson(const Json &json);
};

struct BlogCategory
{
    qint64 id = 0;
    QString name;
    QString slug;
    QString description;
    qint64 count = 0;
    qint64 parent = 0;

    static std::optional<BlogCategory> fromJson(const Json &json);
};

// One page of posts.
struct BlogListResponse
{
    QList<BlogPost> posts;
    int totalPages = 0;
    int total = 0;
    // No usable reply came (network, status, malformed body): the empty
    // response that pages can tell from a list without posts.
    bool failed = false;

    static BlogListResponse empty() { return {}; }
    static BlogListResponse failure()
    {
        BlogListResponse r;
        r.failed = true;
        return r;
    }
};

// The blog records' entity decoding (a fixed list of entities, nothing trimmed).
QString blogDecodeHtml(QString text);
