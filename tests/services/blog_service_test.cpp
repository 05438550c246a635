/*
 * Checks the blog service from the outside: replies are scripted on a local web server, a service
 * call is run to its end with awaitTask, and both the parsed result and the recorded request are
 * compared. The server is rebuilt around each test, while the base address and the timeout are
 * static settings that init has to set again. Bad replies, error statuses and timeouts are
 * expected to come back as empty results and not as exceptions. Image choice is tested on the
 * parser alone, with no request.
 */
#include "support/test_main.h"

#include "await_task.h"
#include "fake_web_server.h"

#include "core/settings_keys.h"
#include "services/blog_service.h"

namespace {
const QString kApi = QStringLiteral("/wp-json/wp/v2");
// Starts with '&', so it can only follow at least one other parameter. Queries are compared as
// whole strings, which makes the parameter order part of the expectation.
const QString kTail = QStringLiteral("&_embed=true&orderby=date&order=desc&status=publish");

// Smallest post used as a valid list element; tests spoil one field of it to see the reply
// rejected.
Json post(qint64 id, const char *title = "Yazı")
{
    return {{"id", id}, {"slug", "yazi"}, {"categories", Json::array({1})},
            {"title", {{"rendered", title}}}};
}
} // namespace

class BlogServiceTest : public QObject
{
    Q_OBJECT

    FakeWebServer *m_server = nullptr;

private Q_SLOTS:
    void init()
    {
        m_server = new FakeWebServer;
        // The trailing slash is deliberate: kApi starts with one too, and the recorded path is
        // expected to hold just one between host and path.
        SettingsKeys::blogBaseUrl.set(m_server->baseUrl() + QLatin1Char('/'));
        // Has to be set for each test because timeoutGivesEmptyResult lowers this static value to
        // 200 ms.
        BlogService::setTimeoutForTests(std::chrono::seconds(10));
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void pageAddressesAndPagingHeaders_data()
    {
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("total");
        QTest::newRow("both headers") << HeaderList{{"X-WP-TotalPages", "4"}, {"X-WP-Total", "37"}} << 4 << 37;
        // Without paging headers a valid list counts as one page with a total of 0, even though
        // two posts arrive.
        QTest::newRow("no headers") << HeaderList{} << 1 << 0;
        // Text that is not a number, or is empty, falls back to the same values as a missing
        // header.
        QTest::newRow("unreadable headers") << HeaderList{{"X-WP-TotalPages", "dört"}, {"X-WP-Total", ""}}
                                            << 1 << 0;
    }
    void pageAddressesAndPagingHeaders()
    {
        QFETCH(HeaderList, headers);
        QFETCH(int, pages);
        QFETCH(int, total);
        m_server->scriptJson(kApi + QStringLiteral("/posts"), Json::array({post(1), post(2)}), 200, headers);
        // Category 7, page 2. The page size is left out here and shows up as per_page=10 in the
        // query below.
        const BlogListResponse page = awaitTask(BlogService::getYazilar(7, 2));
        QCOMPARE(page.posts.size(), 2);
        QCOMPARE(page.totalPages, pages);
        QCOMPARE(page.total, total);
        const RecordedRequest r = m_server->last();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, kApi + QStringLiteral("/posts"));
        QCOMPARE(r.query.toString(QUrl::FullyEncoded),
                 QStringLiteral("categories=7&page=2&per_page=10") + kTail);
        QCOMPARE(r.header("accept"), QByteArray("application/json"));
    }

    void searchTextIsPercentEncoded()
    {
        m_server->scriptJson(kApi + QStringLiteral("/posts"), Json::array());
        awaitTask(BlogService::getTumYazilar(QStringLiteral("ders çalışma & sınav"), 3));
        // The '&' inside the search text must become %26; left bare it would end the value at
        // "çalışma " and start a new parameter.
        QCOMPARE(m_server->last().query.toString(QUrl::FullyEncoded),
                 QStringLiteral("page=3&per_page=20") + kTail
                     + QStringLiteral("&search=ders%20%C3%A7al%C4%B1%C5%9Fma%20%26%20s%C4%B1nav"));
        // An empty search text behaves like no search text: the parameter is left out instead of
        // being sent without a value.
        awaitTask(BlogService::getTumYazilar(QString(), 1));
        QVERIFY(!m_server->last().query.hasQueryItem(QStringLiteral("search")));
        awaitTask(BlogService::getTumYazilar(std::nullopt, 1));
        QCOMPARE(m_server->last().query.toString(QUrl::FullyEncoded),
                 QStringLiteral("page=1&per_page=20") + kTail);
    }

    void postFields()
    {
        // Carries competing values on purpose: three image addresses, a category to hide, a tag
        // among the categories and a wp:term element that is not a list. None of these may make
        // the post unreadable.
        const Json full = {
            {"id", 12},
            {"slug", "ilk"},
            {"date", "2025-03-07T10:00:00"},
            {"title", {{"rendered", "&#8220;Başarı&#8221; &#8216;ve&#8217; Tom &amp; Jerry&#8230; &hellip;"}}},
            {"excerpt", {{"rendered", "<p>&amp;özet</p>"}}},
            {"content", {{"rendered", "<p>İçerik</p>"}}},
            {"_embedded",
             {{"author", Json::array({{{"name", "Ayşe"}}})},
              {"wp:featuredmedia",
               Json::array({{{"source_url", "https://b/own.jpg"},
                             {"media_details", {{"sizes", {{"large", {{"source_url", "https://b/l.jpg"}}},
                                                          {"full", {{"source_url", "https://b/f.jpg"}}}}}}}}})},
              {"wp:term", Json::array({Json::array({{{"taxonomy", "category"}, {"name", "Rehberlik &amp; Kariyer"}},
                                                    {{"taxonomy", "category"}, {"name", "Uncategorized"}},
                                                    {{"taxonomy", "post_tag"}, {"name", "etiket"}}}),
                                       "not a list"})}}}};
        // No charset declared: read as UTF-8.
        m_server->script(kApi + QStringLiteral("/posts/12"),
                         {200, json::dump(full), {{"Content-Type", "application/json"}}});
        const auto detail = awaitTask(BlogService::getYaziDetay(12));
        QVERIFY(detail);
        QCOMPARE(m_server->last().query.toString(), QStringLiteral("_embed=true"));
        QCOMPARE(detail->id, 12);
        // Typographic quote entities become plain ASCII quotes and &#8230; becomes the ellipsis
        // character, but the named &hellip; is left as it is. The excerpt below is not decoded at
        // all, so its &amp; survives.
        QCOMPARE(detail->title, QStringLiteral("\"Başarı\" 've' Tom & Jerry… &hellip;"));
        QCOMPARE(detail->excerpt, QStringLiteral("<p>&amp;özet</p>"));
        QCOMPARE(detail->content, QStringLiteral("<p>İçerik</p>"));
        QCOMPARE(detail->date, QStringLiteral("2025-03-07T10:00:00"));
        // The "full" size wins over "large" and over the media's own source_url.
        QCOMPARE(detail->imageUrl, QStringLiteral("https://b/f.jpg"));
        // Only terms of the category taxonomy count, "Uncategorized" is dropped, and entities in
        // the name are decoded.
        QCOMPARE(detail->categoryNames, QStringList{QStringLiteral("Rehberlik & Kariyer")});
        QCOMPARE(detail->authorName, QStringLiteral("Ayşe"));
    }

    void imageChoice_data()
    {
        QTest::addColumn<QByteArray>("postJson");
        QTest::addColumn<QString>("image");
        QTest::newRow("only thumbnail size") << QByteArray(R"({"_embedded":{"wp:featuredmedia":[{"source_url":"own","media_details":{"sizes":{"thumbnail":{"source_url":"t"}}}}]}})") << "own";
        // The size is picked before its address is looked at: "full" exists but has no address, so
        // the choice goes to the media's own address and not to "large".
        QTest::newRow("full without address") << QByteArray(R"({"_embedded":{"wp:featuredmedia":[{"source_url":"own","media_details":{"sizes":{"full":{},"large":{"source_url":"l"}}}}]}})") << "own";
        QTest::newRow("medium large") << QByteArray(R"({"_embedded":{"wp:featuredmedia":[{"media_details":{"sizes":{"medium_large":{"source_url":"ml"}}}}]}})") << "ml";
        // The og_image address is used when the post has no embedded media.
        QTest::newRow("yoast without embedded") << QByteArray(R"({"yoast_head_json":{"og_image":[{"url":"og"}]}})") << "og";
        QTest::newRow("nothing") << QByteArray(R"({"id":3})") << "";
    }
    void imageChoice()
    {
        QFETCH(QByteArray, postJson);
        QFETCH(QString, image);
        // Most rows have no id, slug or title, so this also shows that absent fields do not make a
        // post invalid; wrongly typed ones do, as malformedRepliesGiveEmptyResults shows.
        const auto parsed = BlogPost::fromJson(json::parse(QByteArrayView(postJson)));
        QVERIFY(parsed);
        QCOMPARE(parsed->imageUrl, image);
        QVERIFY(parsed->authorName.isEmpty());
    }

    void malformedRepliesGiveEmptyResults()
    {
        Json bad = post(2);
        // A number where text belongs. One such post discards the whole page, including the valid
        // post before it.
        bad["slug"] = 5;
        m_server->scriptJson(kApi + QStringLiteral("/posts"), Json::array({post(1), bad}), 200,
                             {{"X-WP-Total", "2"}});
        BlogListResponse page = awaitTask(BlogService::getTumYazilar(std::nullopt, 1));
        QVERIFY(page.posts.isEmpty());
        // 0 marks a failed page; a readable list without paging headers would give 1.
        QCOMPARE(page.totalPages, 0);

        bad = post(3);
        // Category ids must be numbers; the text "1" is not converted.
        bad["categories"] = Json::array({"1"});
        m_server->scriptJson(kApi + QStringLiteral("/posts"), Json::array({bad}));
        QVERIFY(awaitTask(BlogService::getTumYazilar(std::nullopt, 1)).posts.isEmpty());

        m_server->script(kApi + QStringLiteral("/posts"), {200, "<html>bakım</html>", {}});
        QVERIFY(awaitTask(BlogService::getTumYazilar(std::nullopt, 1)).posts.isEmpty());
        // The body is a valid list, so only the status 500 can cause the empty result.
        m_server->scriptJson(kApi + QStringLiteral("/posts"), Json::array({post(1)}), 500);
        QVERIFY(awaitTask(BlogService::getYazilar(1, 1, 20)).posts.isEmpty());
        QCOMPARE(m_server->last().query.queryItemValue(QStringLiteral("per_page")), QStringLiteral("20"));
        // A single post reports failure as an empty optional, not as a post with empty fields.
        QVERIFY(!awaitTask(BlogService::getYaziDetay(99)));
    }

    void categoriesSkipEmptyAndUncategorized()
    {
        // Id 1 is dropped for its slug despite 9 posts, id 2 for its count of 0 although the
        // request already asks for hide_empty. Id 3 keeps parent 1 even though that category is
        // not in the result.
        m_server->scriptJson(kApi + QStringLiteral("/categories"),
                             Json::array({{{"id", 1}, {"name", "Genel"}, {"slug", "uncategorized"}, {"count", 9}},
                                          {{"id", 2}, {"name", "Boş"}, {"slug", "bos"}, {"count", 0}},
                                          {{"id", 3}, {"name", "Sınav &amp; Tercih"}, {"slug", "sinav"},
                                           {"description", "&quot;YKS&quot;"}, {"count", 4}, {"parent", 1}}}));
        const QList<BlogCategory> categories = awaitTask(BlogService::getKategoriler());
        QCOMPARE(m_server->last().query.toString(QUrl::FullyEncoded),
                 QStringLiteral("per_page=100&hide_empty=true&orderby=name&order=asc"));
        QCOMPARE(categories.size(), 1);
        QCOMPARE(categories[0].id, 3);
        QCOMPARE(categories[0].name, QStringLiteral("Sınav & Tercih"));
        QCOMPARE(categories[0].description, QStringLiteral("\"YKS\""));
        QCOMPARE(categories[0].count, 4);
        QCOMPARE(categories[0].parent, 1);
    }

    // Two requests in sequence: the category search, then the posts of those whose slug contains
    // "manset". Ids 4 and 6 are joined as "4,6", and 9 (spor) is left out.
    void headlinesUseMansetCategories()
    {
        m_server->scriptJson(kApi + QStringLiteral("/categories?search=man%C5%9Fet&per_page=5"),
                             Json::array({{{"id", 4}, {"slug", "ana-manset"}},
                                          {{"id", 9}, {"slug", "spor"}},
                                          {{"id", 6}, {"slug", "alt-manset"}}}));
        m_server->scriptJson(kApi + QStringLiteral("/posts?categories=4,6&per_page=15") + kTail,
                             Json::array({post(40)}));
        const QList<BlogPost> posts = awaitTask(BlogService::getMansetYazilari());
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0].id, 40);
        QCOMPARE(m_server->requests().size(), 2);
    }

    // The search succeeds but no slug matches, so the second request asks for the newest posts
    // without a category filter.
    void headlinesFallBackToNewestPosts()
    {
        m_server->scriptJson(kApi + QStringLiteral("/categories?search=man%C5%9Fet&per_page=5"),
                             Json::array({{{"id", 9}, {"slug", "spor"}}}));
        m_server->scriptJson(kApi + QStringLiteral("/posts?per_page=15") + kTail, Json::array({post(1), post(2)}));
        QCOMPARE(awaitTask(BlogService::getMansetYazilari()).size(), 2);
        QCOMPARE(m_server->last().query.toString(QUrl::FullyEncoded), QStringLiteral("per_page=15") + kTail);
    }

    // An empty sticky list is a valid answer and leads to a second request without the sticky
    // filter.
    void sliderFallsBackWhenNoStickyPosts()
    {
        m_server->scriptJson(kApi + QStringLiteral("/posts?sticky=true&per_page=8") + kTail, Json::array());
        m_server->scriptJson(kApi + QStringLiteral("/posts?per_page=8") + kTail, Json::array({post(5)}));
        const QList<BlogPost> posts = awaitTask(BlogService::getSliderYazilari());
        QCOMPARE(posts.size(), 1);
        QCOMPARE(m_server->requests().size(), 2);
    }

    void timeoutGivesEmptyResult()
    {
        // Shortens the 10 seconds set by init so that the test does not have to wait that long.
        BlogService::setTimeoutForTests(std::chrono::milliseconds(200));
        m_server->script(kApi + QStringLiteral("/categories?search=man%C5%9Fet&per_page=5"), {200, {}, {}, true});
        QVERIFY(awaitTask(BlogService::getMansetYazilari()).isEmpty());
        // A failed first request skips the fallback.
        QCOMPARE(m_server->requests().size(), 1);
    }
};

NUVELA_REGISTER_TEST(BlogServiceTest);
#include "blog_service_test.moc"
