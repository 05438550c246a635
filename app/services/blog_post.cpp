/*
 * Turns decoded WordPress JSON into post and category records. Each fromJson first checks the
 * types of the fields it insists on and gives none on a mismatch; only then does it copy values,
 * so a caller never sees a half-filled record. The helpers above them dig the image and the
 * category names out of the "_embedded" part, which is there only when the request asked for it.
 */
#include "blog_post.h"

namespace {
// A null value passes, so only a value that is present with the wrong type is refused. The test is
// a pointer to a Json member function such as &Json::is_string, called on the value found.
bool optionalIs(const Json &object, std::string_view key, bool (Json::*test)() const noexcept)
{
    const Json &value = json::member(object, key);
    return value.is_null() || (value.*test)();
}

QString renderedOf(const Json &post, std::string_view key)
{
    return json::toString(json::member(json::member(post, key), "rendered"));
}

QString imageOf(const Json &post)
{
    const Json &embedded = json::member(post, "_embedded");
    const Json &media = json::member(embedded, "wp:featuredmedia");
    if (media.is_array() && !media.empty()) {
        const Json &first = media.front();
        const Json &sizes = json::member(json::member(first, "media_details"), "sizes");
        for (const char *size : {"full", "large", "medium_large"}) {
            if (json::has(sizes, size)) {
                const QString url = json::stringAt(json::member(sizes, size), "source_url");
                if (!url.isEmpty())
                    return url;
                // The first size that exists decides. When "full" is there without a URL, "large"
                // is not tried and the media's own source_url comes next, then the og_image.
                break;
            }
        }
        const QString own = json::stringAt(first, "source_url");
        if (!own.isEmpty())
            return own;
    }
    const Json &ogImage = json::member(json::member(post, "yoast_head_json"), "og_image");
    if (ogImage.is_array() && !ogImage.empty())
        return json::stringAt(ogImage.front(), "url");
    return {};
}

QStringList categoryNamesOf(const Json &post)
{
    QStringList names;
    const Json &terms = json::member(json::member(post, "_embedded"), "wp:term");
    if (!terms.is_array())
        return names;
    for (const Json &group : terms) {
        if (!group.is_array())
            continue;
        for (const Json &term : group) {
            // "wp:term" is a list of groups, one per taxonomy, so tags come along with the
            // categories and are passed over here.
            if (json::stringAt(term, "taxonomy") != QLatin1String("category"))
                continue;
            const QString name = blogDecodeHtml(json::stringAt(term, "name"));
            if (!name.isEmpty() && name != QLatin1String("Uncategorized"))
                names.append(name);
        }
    }
    return names;
}
} // namespace

QString blogDecodeHtml(QString text)
{
    static const std::pair<const char *, const char *> entities[] = {
        {"&amp;", "&"},      {"&lt;", "<"},       {"&gt;", ">"},       {"&quot;", "\""},
        {"&#039;", "'"},     {"&#8211;", "–"},    {"&#8212;", "—"},    {"&#8216;", "'"},
        {"&#8217;", "'"},    {"&#8220;", "\""},   {"&#8221;", "\""},   {"&#8230;", "…"}};
    // Each entity is replaced throughout the text in table order; one outside the table, such as
    // "&nbsp;", stays as it is. The plain side is read as UTF-8 because the dashes and the
    // ellipsis take several bytes.
    for (const auto &[entity, plain] : entities)
        text.replace(QLatin1String(entity), QString::fromUtf8(plain));
    return text;
}

std::optional<BlogPost> BlogPost::fromJson(const Json &json)
{
    if (!json.is_object() || !optionalIs(json, "id", &Json::is_number_integer)
        || !optionalIs(json, "slug", &Json::is_string))
        return std::nullopt;
    // The ids are checked for shape but not stored; the names come from the embedded terms.
    const Json &categories = json::member(json, "categories");
    if (!categories.is_null()) {
        if (!categories.is_array())
            return std::nullopt;
        for (const Json &id : categories) {
            if (!id.is_number_integer())
                return std::nullopt;
        }
    }
    BlogPost post;
    post.id = json::intAt(json, "id");
    post.title = blogDecodeHtml(renderedOf(json, "title"));
    // Excerpt and content keep their HTML and entities as received; only the title is decoded.
    post.excerpt = renderedOf(json, "excerpt");
    post.content = renderedOf(json, "content");
    post.date = json::stringAt(json, "date");
    post.imageUrl = imageOf(json);
    post.categoryNames = categoryNamesOf(json);
    const Json &authors = json::member(json::member(json, "_embedded"), "author");
    if (authors.is_array() && !authors.empty())
        post.authorName = json::stringAt(authors.front(), "name");
    return post;
}

std::optional<QList<BlogPost>> BlogPost::listFromJson(const Json &json)
{
    if (!json.is_array())
        return std::nullopt;
    QList<BlogPost> posts;
    posts.reserve(qsizetype(json.size()));
    for (const Json &item : json) {
        auto post = fromJson(item);
        // One malformed post gives up the whole list, while an empty array gives an empty list.
        // BlogService's fallback relies on that difference.
        if (!post)
            return std::nullopt;
        posts.append(std::move(*post));
    }
    return posts;
}

std::optional<BlogCategory> BlogCategory::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    for (const char *key : {"id", "count", "parent"}) {
        if (!optionalIs(json, key, &Json::is_number_integer))
            return std::nullopt;
    }
    for (const char *key : {"name", "slug", "description"}) {
        if (!optionalIs(json, key, &Json::is_string))
            return std::nullopt;
    }
    BlogCategory category;
    category.id = json::intAt(json, "id");
    category.name = blogDecodeHtml(json::stringAt(json, "name"));
    // The slug is kept undecoded, since BlogService compares it with fixed ASCII texts.
    category.slug = json::stringAt(json, "slug");
    category.description = blogDecodeHtml(json::stringAt(json, "description"));
    category.count = json::intAt(json, "count");
    category.parent = json::intAt(json, "parent");
    return category;
}
