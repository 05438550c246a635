/*
 * Tests the blog pages against a web server running inside the test process that answers like the
 * WordPress REST interface. init() starts a new server for each test and points the blog address
 * at it; a test scripts the replies it needs and then drives either a state object alone, a view,
 * or the whole app. Replies arrive through the event loop, so results are awaited and not read at
 * once. Delayed replies create the overlaps under test: a refresh, a category change or a closed
 * page while an answer is still on its way.
 */
#include "services/fake_web_server.h"
#include "support/recording_platform.h"
#include "support/recording_share_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/settings_keys.h"
#include "nuvela_app.h"
#include "platform/share_service.h"
#include "sayfalar/blog/blog_carousel.h"
#include "sayfalar/blog/blog_content_browser.h"
#include "sayfalar/blog/blog_kategoriler_state.h"
#include "sayfalar/blog/blog_kategoriler_view.h"
#include "sayfalar/blog/blog_narrow_layout.h"
#include "sayfalar/blog/blog_post_grid.h"
#include "sayfalar/blog/blog_text.h"
#include "sayfalar/blog/blog_wide_layout.h"
#include "sayfalar/blog/blog_yazi_detay_state.h"
#include "sayfalar/blog/blog_yazi_detay_view.h"
#include "sayfalar/blog/blog_yazilar_state.h"
#include "sayfalar/blog/blog_yazilar_view.h"
#include "services/blog_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/network_image_cache.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace {
const QString kApi = QStringLiteral("/wp-json/wp/v2");
// Follows the list parameters in the post lists. count() compares whole strings, so the order of
// the parameters matters as much as their values.
const QString kTail = QStringLiteral("&_embed=true&orderby=date&order=desc&status=publish");

// Makes a real PNG of 600 by 360 pixels. The detail test relies on the height of 360 when it
// checks that the text has grown around the picture.
QByteArray png()
{
    QImage image(600, 360, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x77, 0xaa));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class BlogTest : public QObject
{
    Q_OBJECT
    FakeWebServer *m_server = nullptr;

    // init() scripts pictures 0 to 2, so n must stay in that range to get an answer.
    QString image(int n) const
    {
        return m_server->baseUrl() + QStringLiteral("/img/%1.png").arg(n);
    }
    // Builds one post in the shape WordPress sends with _embed: rendered title, excerpt and
    // content, and under "_embedded" the author, the picture and the terms. Text holds HTML
    // entities on purpose, so that decoding is tested too.
    Json post(qint64 id, const QString &title, const QStringList &categories = {}) const
    {
        // Starts as an array, so that a post without categories sends [] and not null. In
        // "wp:term" it becomes a list within a list, as WordPress groups terms by taxonomy.
        Json terms = Json::array();
        for (const QString &c : categories)
            terms.push_back({{"taxonomy", "category"}, {"name", c.toStdString()}});
        return {{"id", id},
                {"slug", "yazi"},
                {"categories", Json::array({1})},
                {"date", "2025-03-07T10:30:00"},
                {"title", {{"rendered", title.toStdString()}}},
                {"excerpt", {{"rendered", "<p>Kısa &amp; öz bir yazı&hellip;</p>"}}},
                {"content", {{"rendered", "<p>İçerik</p>"}}},
                {"_embedded",
                 {{"author", Json::array({{{"name", "Ayşe Yılmaz"}}})},
                  {"wp:featuredmedia",
                   Json::array({{{"source_url", image(int(id % 3)).toStdString()}}})},
                  {"wp:term", Json::array({terms})}}}};
    }
    // The ids run from "from" upwards without gaps, so posts(1, 20) and posts(21, 20) make two
    // pages that don't overlap.
    Json posts(int from, int count) const
    {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(post(from + i,
                                QStringLiteral("Yazı %1: sınav haftası ipuçları").arg(from + i),
                                {QStringLiteral("Rehberlik"), QStringLiteral("Sınav")}));
        return list;
    }
    // The body holds just the posts; the number of pages and the total travel in the two headers,
    // as in WordPress. Tests use them to say how far paging may go.
    void scriptPage(const QString &query, const Json &body, int pages, int total)
    {
        m_server->scriptJson(kApi + QStringLiteral("/posts?") + query + kTail,
                             body,
                             200,
                             {{"X-WP-TotalPages", QByteArray::number(pages)},
                              {"X-WP-Total", QByteArray::number(total)}});
    }
    // Scripts the five requests behind the home page: categories, first page of posts, sticky
    // posts, the search for a headline category, and the latest posts. The counts 2, 20, 3 and 5
    // come back in the checks of the home page.
    void scriptHome(int pages = 1)
    {
        m_server->scriptJson(
            kApi
                + QStringLiteral("/categories?per_page=100&hide_empty=true&orderby=name&order=asc"),
            Json::array(
                {{{"id", 3}, {"name", "Sınav &amp; Tercih"}, {"slug", "sinav"}, {"count", 4}},
                 {{"id", 5}, {"name", "Boş Kategori"}, {"slug", "bos"}, {"count", 1}}}));
        scriptPage(QStringLiteral("page=1&per_page=20"), posts(1, 20), pages, pages * 20);
        m_server->scriptJson(kApi + QStringLiteral("/posts?sticky=true&per_page=8") + kTail,
                             posts(100, 3));
        // No headline category is found, so the headlines come from the plain list scripted next,
        // with its five posts. The address holds the "ş" of the search word as percent-encoded
        // UTF-8.
        m_server->scriptJson(kApi + QStringLiteral("/categories?search=man%C5%9Fet&per_page=5"),
                             Json::array());
        m_server->scriptJson(kApi + QStringLiteral("/posts?per_page=15") + kTail, posts(200, 5));
    }
    // Counts requests by their exact path and query. The "?" is added even when the query is
    // empty, so a picture has to be asked for as "/img/1.png?".
    int count(const QString &pathAndQuery) const
    {
        int n = 0;
        for (const auto &r : m_server->requests())
            n += (r.path + QLatin1Char('?') + r.query.toString(QUrl::FullyEncoded)) == pathAndQuery
                     ? 1
                     : 0;
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppFonts::registerAll();
        AppTheme::apply(AppTheme::lightTheme());
        UiAnimations::setEnabled(false);
        // Leaves plenty of room for the replies that tests hold back for 300 ms, which must arrive
        // late but not time out.
        BlogService::setTimeoutForTests(std::chrono::seconds(10));
    }
    void init()
    {
        // A new server for each test keeps scripts and recorded requests from leaking into the
        // next one. The address is set again because it belongs to the server.
        m_server = new FakeWebServer;
        SettingsKeys::blogBaseUrl.set(m_server->baseUrl());
        for (int i = 0; i < 3; ++i)
            m_server->script(QStringLiteral("/img/%1.png").arg(i),
                             {200, png(), {{"Content-Type", "image/png"}}});
    }
    void cleanup()
    {
        delete m_server;
        // Cleared after the delete, so that no test can reach the old server through the member.
        m_server = nullptr;
    }

    void texts()
    {
        QCOMPARE(BlogText::uzunTarih(QStringLiteral("2025-03-07T10:30:00")),
                 QStringLiteral("7 Mart 2025 10:30"));
        QCOMPARE(BlogText::kisaTarih(QStringLiteral("2025-03-07T10:30:00")),
                 QStringLiteral("7 Mar 2025"));
        // Text that is no date comes back unchanged, so the reader sees something and not an empty
        // field.
        QCOMPARE(BlogText::uzunTarih(QStringLiteral("dün")), QStringLiteral("dün"));
        // Tags go, entities are decoded, and the line break with its two spaces shrinks to one
        // space. Curly quotes turn into straight ones, while the ellipsis stays a single
        // character.
        QCOMPARE(BlogText::excerptTemizle(
                     QStringLiteral("<p>Kısa &amp;\n  öz&#8217;e &#8220;ok&#8221; &hellip;</p>")),
                 QStringLiteral("Kısa & öz'e \"ok\" …"));
        // The upper case doesn't follow Turkish rules: "i" becomes "I" and not "İ", while "ç"
        // still becomes "Ç".
        QCOMPARE(BlogText::neutralUpper(QStringLiteral("rehberlik ipuçları")),
                 QStringLiteral("REHBERLIK IPUÇLARI"));
    }

    void homeLoadsAndLayoutFollowsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("500") << 500 << false;
        // 600 and 601 lie on either side of the limit: the wide layout starts above 600, not at
        // it.
        QTest::newRow("600") << 600 << false;
        QTest::newRow("601") << 601 << true;
        QTest::newRow("900") << 900 << true;
        QTest::newRow("1400") << 1400 << true;
    }
    void homeLoadsAndLayoutFollowsWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        scriptHome();
        BlogKategorilerView view;
        view.resize(width, 900);
        view.show();
        QTRY_VERIFY(!view.state()->loading());
        QCOMPARE(view.isWide(), wide);
        // These numbers are the ones scriptHome() serves: 20 posts, 2 categories, 3 sticky posts
        // and 5 headlines.
        QCOMPARE(view.state()->posts.size(), 20);
        QCOMPARE(view.state()->categories.get().size(), 2);
        // The server sent "&amp;"; names are decoded before they reach the state.
        QCOMPARE(view.state()->categories.get().at(0).name, QStringLiteral("Sınav & Tercih"));
        QCOMPARE(view.state()->stickyPosts.get().size(), 3);
        QCOMPARE(view.state()->headlinePosts.get().size(), 5);
        QVERIFY(view.state()->tickerRunning());
        if (wide) {
            QCOMPARE(view.findChild<QLabel *>(QStringLiteral("listHeading"))->text(),
                     QStringLiteral("TÜM YAZILAR"));
            QCOMPARE(view.findChild<QLabel *>(QStringLiteral("listCount"))->text(),
                     QStringLiteral("20 yazı gösteriliyor"));
            QCOMPARE(view.findChild<QLabel *>(QStringLiteral("blogBrand"))->text(),
                     QStringLiteral("Nuvela"));
        }
        QTest::qWait(150); // pictures arrive
        TestSupport::saveScreenshot(&view, QStringLiteral("blog_home_%1").arg(width));
        if (wide) {
            // The menu: home and the categories, the one clicked selected.
            QStringList names;
            QAbstractButton *exam = nullptr;
            for (auto *item : view.findChildren<QAbstractButton *>(QStringLiteral("menuItem"))) {
                names << item->text();
                if (item->property("categoryId").toLongLong() == 3)
                    exam = item;
            }
            // The button text has "&&" because a single "&" in a Qt button marks a shortcut letter
            // and would not be drawn.
            QCOMPARE(names,
                     (QStringList{QStringLiteral("Anasayfa"),
                                  QStringLiteral("Sınav && Tercih"),
                                  QStringLiteral("Boş Kategori")}));
            // The button must be wider than the name as it is displayed, with one "&", or the text
            // would be cut off.
            QVERIFY(exam
                    && exam->sizeHint().width() > exam->fontMetrics().horizontalAdvance(
                           QStringLiteral("Sınav & Tercih")));
            // The reply is scripted before the click, as the click sends the request.
            scriptPage(QStringLiteral("categories=3&page=1&per_page=20"), posts(50, 2), 1, 2);
            QTest::mouseClick(exam, Qt::LeftButton);
            // The selection changes at once, before the posts of that category have arrived.
            QCOMPARE(view.state()->selectedCategoryId(), 3);
            QTRY_VERIFY(!view.state()->loading());
            QCOMPARE(view.state()->posts.size(), 2);
        }
    }

    // The layout is shown with the page, not by a queued show after its
    // first frame, which would paint the whole page a second time.
    void homeLayoutShownWithThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 500;
        QTest::newRow("wide") << 900;
    }
    void homeLayoutShownWithThePage()
    {
        QFETCH(int, width);
        scriptHome();
        QWidget window;
        window.resize(width, 700);
        window.show();
        // The window is already on screen when the view is added; that is the case in which a
        // child does not become visible by itself.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *view = new BlogKategorilerView(&window);
        view->resize(window.size());
        view->show();
        // Repeats the limit of the layout test: wide above 600, narrow up to it.
        QWidget *layout = width > 600 ? static_cast<QWidget *>(view->wideLayout())
                                      : static_cast<QWidget *>(view->narrowLayout());
        QVERIFY(layout);
        // Read straight after show(), with no turn of the event loop in between, so a layout shown
        // by a queued call would still be hidden here.
        QVERIFY(layout->isVisible());
        QTRY_VERIFY(!view->state()->loading());
    }

    // A carousel makes its items as they come into view, each once, and
    // shows each in its place.
    void carouselMakesItemsAsTheyComeIntoView_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QList<int>>("madeFirst");
        QTest::addColumn<QList<int>>("madeAfterTurn");
        QTest::newRow("one at a time") << 1.0 << QList<int>{0} << QList<int>{0, 1};
        // At 0.48 both neighbours of the centre item show as well. For item 0 these are 1 and 4,
        // since the carousel wraps round. One turn on, item 2 is added, and 0 and 4 are not made
        // again.
        QTest::newRow("with neighbours") << 0.48 << QList<int>{0, 1, 4} << QList<int>{0, 1, 2, 4};
    }
    void carouselMakesItemsAsTheyComeIntoView()
    {
        QFETCH(double, fraction);
        QFETCH(QList<int>, madeFirst);
        QFETCH(QList<int>, madeAfterTurn);
        QList<int> made;
        const auto sorted = [&made] {
            // The items are compared sorted, because the order in which they are made isn't part
            // of the rule. Duplicates stay in the list, so an item made twice would fail the
            // comparison.
            QList<int> list = made;
            std::sort(list.begin(), list.end());
            return list;
        };
        QWidget window;
        window.resize(500, 100);
        auto *carousel = new BlogCarousel(
            5,
            [&made](int i) {
                // The factory notes each index it is asked for, and the label text lets the test
                // recognise the item on screen.
                made.append(i);
                return new QLabel(QString::number(i));
            },
            {fraction, 0, 60'000, 800},
            &window);
        carousel->setGeometry(0, 0, 500, 100);
        // Having a size isn't enough: nothing may be made until the carousel is shown.
        QVERIFY(made.isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(sorted(), madeFirst);
        const auto centred = [carousel] {
            // The point (250, 50) is the middle of the 500 by 100 carousel, so this finds the item
            // shown there. A child that isn't a label gives an empty string and fails the check.
            auto *label = qobject_cast<QLabel *>(carousel->childAt(250, 50));
            return label ? label->text() : QString();
        };
        QCOMPARE(centred(), QStringLiteral("0"));
        carousel->next();
        QCOMPARE(sorted(), madeAfterTurn);
        QCOMPARE(centred(), QStringLiteral("1"));
        // Item 1 is in front, so four more turns go through 2, 3 and 4 and end at 0 again.
        for (int i = 0; i < 4; ++i)
            carousel->next();
        QCOMPARE(carousel->currentIndex(), 0);
        QCOMPARE(centred(), QStringLiteral("0"));
        // After a full round each of the five has been made once, including item 0, which came
        // into view twice.
        QCOMPARE(sorted(), (QList<int>{0, 1, 2, 3, 4}));
    }

    // The banner's cards, made as they turn into view, show their own post
    // and its picture.
    void bannerCardsShowTheirPostAndPicture()
    {
        scriptHome();
        BlogKategorilerView view;
        view.resize(900, 900);
        view.show();
        QTRY_VERIFY(!view.state()->loading());
        auto *banner = view.findChild<BlogCarousel *>(QStringLiteral("bannerCarousel"));
        QVERIFY(banner);
        const auto shown = [banner] {
            QStringList titles;
            // Cards that have turned away may still exist as children, so just the visible ones
            // are counted. The tooltip holds the title of the card's post.
            for (QWidget *card : banner->findChildren<QWidget *>(QStringLiteral("postImageCard")))
                if (card->isVisible())
                    titles << card->toolTip();
            return titles;
        };
        const QList<BlogPost> sticky = view.state()->stickyPosts();
        // One card is shown at this width, and it belongs to the first sticky post.
        QCOMPARE(shown(), QStringList{sticky.at(0).title});
        QPixmap picture;
        // Waits until the picture is in the cache. Posts 100 and 101 use pictures 1 and 2, since
        // the picture follows from the id modulo 3, so the first download can't satisfy the second
        // check.
        QTRY_VERIFY(NetworkImageCache::instance().find(sticky.at(0).imageUrl, 1400, &picture));
        banner->next();
        QCOMPARE(shown(), QStringList{sticky.at(1).title});
        QTRY_VERIFY(NetworkImageCache::instance().find(sticky.at(1).imageUrl, 1400, &picture));
        QCOMPARE(view.state()->bannerIndex(), 1);
    }

    // The first frame is not held up by the requests, and a page that is
    // never shown asks for nothing.
    void homeAsksOnceShown()
    {
        scriptHome();
        const auto asked = [this] {
            // Counts the requests to the blog interface alone; pictures would otherwise blur the
            // number.
            return std::count_if(m_server->requests().cbegin(),
                                 m_server->requests().cend(),
                                 [](const RecordedRequest &r) { return r.path.startsWith(kApi); });
        };
        BlogKategorilerView view;
        view.resize(900, 700);
        // The event loop runs for a moment, so a request sent by the constructor would have
        // arrived by now.
        QTest::qWait(50);
        QCOMPARE(asked(), 0);
        // The view already counts as loading before it has asked for anything, so an empty list
        // isn't mistaken for a result.
        QVERIFY(view.state()->loading());
        view.show();
        QTRY_VERIFY(!view.state()->loading());
        QCOMPARE(view.state()->posts.size(), 20);
        const auto once = asked();
        view.hide();
        view.show();
        // Hiding and showing the page again must not load it a second time; the wait gives such a
        // request time to be seen.
        QTest::qWait(400);
        QCOMPARE(asked(), once);
    }

    void categorySearchAndRetry()
    {
        scriptHome();
        scriptPage(QStringLiteral("categories=3&page=1&per_page=20"), posts(50, 2), 1, 2);
        scriptPage(QStringLiteral("page=1&per_page=20"), posts(1, 20), 1, 20);
        // The state is used without a view, so the requests come from the calls below and not from
        // a page being shown.
        BlogKategorilerState state;
        state.yukle();
        QTRY_VERIFY(!state.loading());
        // The home's other reads may still be answered after its list: count the category's own.
        const QString categoryPath = kApi + QStringLiteral("/posts?categories=3&page=1&per_page=20") + kTail;
        state.kategoriDegistir(3, QStringLiteral("Sınav & Tercih"));
        QTRY_VERIFY(!state.loading());
        // Two posts, as scripted for category 3; the twenty of the home list are replaced, not
        // added to.
        QCOMPARE(state.posts.size(), 2);
        QCOMPARE(count(categoryPath), 1);
        // The chip already selected sends nothing.
        state.kategoriDegistir(3, QStringLiteral("Sınav & Tercih"));
        QCOMPARE(count(categoryPath), 1);

        // A search without hits; then all posts again narrowed by the search.
        scriptPage(QStringLiteral("page=1&per_page=20"), Json::array(), 0, 0);
        // The search is appended after the usual parameters, with "ödül" as percent-encoded UTF-8.
        const QString searchPath = kApi + QStringLiteral("/posts?page=1&per_page=20") + kTail
                                   + QStringLiteral("&search=%C3%B6d%C3%BCl");
        m_server->scriptJson(searchPath, Json::array(), 200, {{"X-WP-TotalPages", "0"}});
        state.aramaYap(QStringLiteral("ödül"));
        QTRY_VERIFY(!state.loading());
        // A search goes over all posts, so it also resets the category that was selected.
        QCOMPARE(state.selectedCategoryId(), 0);
        QVERIFY(state.posts.isEmpty());
        // A search that finds nothing is a valid answer: the list is empty but no failure is
        // reported.
        QVERIFY(state.failure().isEmpty());
        QCOMPARE(count(searchPath), 1);

        // A category switch that fails keeps what was shown and offers a retry.
        state.kategoriDegistir(3, QStringLiteral("Sınav & Tercih"));
        QTRY_VERIFY(!state.loading());
        QCOMPARE(state.posts.size(), 2);
        // The all-posts request is made to fail both with the search and without it, so the switch
        // fails in either form.
        m_server->script(kApi + QStringLiteral("/posts?page=1&per_page=20") + kTail
                             + QStringLiteral("&search=%C3%B6d%C3%BCl"),
                         {500, "hata", {}});
        m_server->script(kApi + QStringLiteral("/posts?page=1&per_page=20") + kTail,
                         {500, "hata", {}});
        state.kategoriDegistir(0, QStringLiteral("Tümü"));
        QTRY_VERIFY(!state.loading());
        // The selection returns to category 3, so that it still matches the two posts left on
        // screen.
        QCOMPARE(state.selectedCategoryId(), 3);
        QCOMPARE(state.posts.size(), 2);
        QCOMPARE(state.failure(), BlogKategorilerState::kFailed);
        // Just the form with the search is repaired. The single post that arrives after the retry
        // therefore shows that the search still applies.
        m_server->scriptJson(kApi + QStringLiteral("/posts?page=1&per_page=20") + kTail
                                 + QStringLiteral("&search=%C3%B6d%C3%BCl"),
                             posts(70, 1),
                             200,
                             {{"X-WP-TotalPages", "1"}});
        state.retry();
        QTRY_VERIFY(!state.loading());
        // retry() repeats the switch that failed, so category 0 is selected once its posts are in.
        QCOMPARE(state.selectedCategoryId(), 0);
        QCOMPARE(state.posts.size(), 1);
        QVERIFY(state.failure().isEmpty());
    }

    void refreshThatFailsKeepsThePosts()
    {
        scriptHome();
        BlogKategorilerState state;
        state.yukle();
        QTRY_VERIFY(!state.loading());
        QCOMPARE(state.posts.size(), 20);
        // With the server gone the next load can't connect. That differs from a server that
        // answers with an error.
        delete m_server;
        m_server = nullptr; // the blog is gone
        state.yukle();
        QTRY_VERIFY(!state.loading());
        QCOMPARE(state.posts.size(), 20);
        // The side lists are kept as well, not just the main one.
        QCOMPARE(state.stickyPosts.get().size(), 3);
        QCOMPARE(state.failure(), BlogKategorilerState::kFailed);
        // cleanup() deletes this one, and the next init() sets up its own server and address.
        m_server = new FakeWebServer;
    }

    void unreachableBlogShowsTheEmptyView()
    {
        // Nothing normally listens on port 1, so the connection is refused at once. init() sets a
        // working address again for the next test.
        SettingsKeys::blogBaseUrl.set(QStringLiteral("http://127.0.0.1:1"));
        BlogKategorilerView view;
        view.resize(900, 700);
        view.show();
        QTRY_VERIFY(!view.state()->loading());
        QVERIFY(view.state()->categories.get().isEmpty());
        // Here nothing had been loaded before, so there are no posts to keep and the empty view is
        // shown, with the ticker hidden.
        auto *empty = view.findChild<QWidget *>(QStringLiteral("blogEmpty"));
        QVERIFY(empty && empty->isVisibleTo(&view));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("blogTicker"))->isVisibleTo(&view));
    }

    void pagesOneAtATimeWithoutSkipping()
    {
        // Three pages of 20 posts, so the total in the headers is 60.
        scriptHome(3);
        BlogKategorilerState state;
        state.yukle();
        QTRY_VERIFY(!state.loading());
        QCOMPARE(state.totalPages(), 3);
        state.scrollDinle(0, 1000); // far from the end: nothing
        QVERIFY(!state.loadingMore());
        // Page 2 fails: nothing added, and it is asked for again.
        m_server->script(kApi + QStringLiteral("/posts?page=2&per_page=20") + kTail, {503, "", {}});
        // The arguments are the scroll position and its maximum: 700 of 1000 is near enough to the
        // end to ask for the next page, 0 of 1000 is not.
        state.scrollDinle(700, 1000);
        QVERIFY(state.loadingMore());
        state.scrollDinle(710, 1000); // one at a time
        QTRY_VERIFY(!state.loadingMore());
        QCOMPARE(state.posts.size(), 20);
        // The page number moves on just when a page has arrived. Had it gone to 2 on the failed
        // request, the next one would ask for page 3, and posts 21 to 40 would be missing.
        QCOMPARE(state.page(), 1);
        // Replaces the failing reply, so the same request succeeds this time.
        scriptPage(QStringLiteral("page=2&per_page=20"), posts(21, 20), 3, 60);
        scriptPage(QStringLiteral("page=3&per_page=20"), posts(41, 20), 3, 60);
        // The retry asks for page 2 and adds to the list, which grows from 20 to 40.
        state.retry();
        QTRY_COMPARE(state.posts.size(), 40);
        state.scrollDinle(900, 1000);
        QTRY_COMPARE(state.posts.size(), 60);
        // Page 3 of 3 is loaded, so reaching the very end starts no further request.
        state.scrollDinle(1000, 1000);
        QVERIFY(!state.loadingMore());
        QCOMPARE(state.page(), 3);
    }

    // A refresh while a next page is on its way drops that page's reply and
    // clears the flag: paging goes on afterwards, on both blog lists.
    void refreshDuringANextPageKeepsPaging()
    {
        scriptHome(3);
        BlogKategorilerState home;
        home.yukle();
        QTRY_VERIFY(!home.loading());
        ScriptedReply slow{
            200,
            json::dump(posts(21, 20)),
            {{"Content-Type", "application/json"}, {"X-WP-TotalPages", "3"}, {"X-WP-Total", "60"}}};
        // Holds page 2 back long enough for the refresh to overtake it.
        slow.delayMs = 300;
        m_server->script(kApi + QStringLiteral("/posts?page=2&per_page=20") + kTail, slow);
        home.scrollDinle(900, 1000);
        // Makes sure that the request really is under way; otherwise the refresh would overlap
        // with nothing.
        QVERIFY(home.loadingMore());
        home.yukle();
        QTRY_VERIFY(!home.loading());
        // 400 ms is longer than the delay of 300 ms, so the dropped reply has had time to arrive.
        QTest::qWait(400);
        QVERIFY(!home.loadingMore());
        // Still 20: had the late page been added, posts from before the refresh would be mixed
        // with new ones.
        QCOMPARE(home.posts.size(), 20);
        QCOMPARE(home.page(), 1);
        // If the flag had stayed set, this call would be ignored as a second request and the list
        // would remain at 20.
        home.scrollDinle(900, 1000);
        QTRY_COMPARE(home.posts.size(), 40);
        QCOMPARE(home.page(), 2);

        // The category list loads 10 posts at a time, so 15 posts make two pages, the second with
        // 5.
        scriptPage(QStringLiteral("categories=7&page=1&per_page=10"), posts(1, 10), 2, 15);
        ScriptedReply slowList{
            200,
            json::dump(posts(11, 5)),
            {{"Content-Type", "application/json"}, {"X-WP-TotalPages", "2"}, {"X-WP-Total", "15"}}};
        slowList.delayMs = 300;
        m_server->script(kApi + QStringLiteral("/posts?categories=7&page=2&per_page=10") + kTail,
                         slowList);
        BlogYazilarState list(7, QStringLiteral("Rehberlik"));
        list.yazilariYukle();
        QTRY_VERIFY(!list.loading());
        list.scrollDinle(900, 1000);
        QVERIFY(list.loadingMore());
        list.yazilariYukle();
        QTRY_VERIFY(!list.loading());
        QTest::qWait(400);
        QVERIFY(!list.loadingMore());
        list.scrollDinle(900, 1000);
        QTRY_COMPARE(list.posts.size(), 15);
    }

    // A category chosen before the first load has finished still starts the ticker.
    void tickerStartsAfterAnEarlyCategorySwitch()
    {
        scriptHome();
        scriptPage(QStringLiteral("categories=3&page=1&per_page=20"), posts(50, 2), 1, 2);
        ScriptedReply slow{
            200,
            json::dump(posts(1, 20)),
            {{"Content-Type", "application/json"}, {"X-WP-TotalPages", "1"}, {"X-WP-Total", "20"}}};
        slow.delayMs = 300;
        // The first load is held back, so the category's posts arrive before the home list.
        m_server->script(kApi + QStringLiteral("/posts?page=1&per_page=20") + kTail, slow);
        BlogKategorilerState state;
        state.yukle();
        state.kategoriDegistir(3, QStringLiteral("Sınav"));
        QTRY_COMPARE(state.posts.size(), 2);
        QTRY_VERIFY(!state.loading());
        // Waits until the slow home list has arrived too; the ticker has to run even though that
        // list is no longer the one shown.
        QTest::qWait(400);
        QVERIFY(state.tickerRunning());
    }

    void tickerStepsBothWays()
    {
        scriptHome();
        BlogKategorilerState state;
        state.yukle();
        QTRY_VERIFY(!state.loading());
        QCOMPARE(state.tickerIndex(), 0);
        state.tickerUp();
        // One step up from the first of 20 entries wraps round to the last, index 19, and one step
        // down leads back to 0.
        QCOMPARE(state.tickerIndex(), 19);
        state.tickerDown();
        QCOMPARE(state.tickerIndex(), 0);
    }

    void postListPagesAndMessages()
    {
        // The app starts on a page outside the blog, so the blog requests come from the pages
        // pushed below.
        NuvelaApp app(QStringLiteral("/dev/logs"));
        app.resize(1200, 900);
        app.show();
        // No argument: category 0 under "Yazılar", and its empty message.
        m_server->scriptJson(
            kApi + QStringLiteral("/posts?categories=0&page=1&per_page=10") + kTail, Json::array());
        QVERIFY(app.navigator()->push(QStringLiteral("/blog/yazilar")));
        auto *view = qobject_cast<BlogYazilarView *>(app.host()->topPage());
        QVERIFY(view);
        QCOMPARE(view->state()->kategoriAdi(), QStringLiteral("Yazılar"));
        // An answer without posts is reported as an empty category, not as a failure.
        QTRY_COMPARE(view->state()->message(), BlogYazilarState::kEmpty);

        // 25 posts in pages of 10, 10 and 5, so scrolling has to load two further pages.
        scriptPage(QStringLiteral("categories=7&page=1&per_page=10"), posts(1, 10), 3, 25);
        scriptPage(QStringLiteral("categories=7&page=2&per_page=10"), posts(11, 10), 3, 25);
        scriptPage(QStringLiteral("categories=7&page=3&per_page=10"), posts(21, 5), 3, 25);
        QVERIFY(app.navigator()->push(
            QStringLiteral("/blog/yazilar"),
            QVariantMap{{QStringLiteral("kategoriId"), 7},
                        {QStringLiteral("kategoriAdi"), QStringLiteral("Rehberlik")}}));
        // The second push put a new page of the same type on top, so the earlier pointer would
        // still show the page beneath it.
        view = qobject_cast<BlogYazilarView *>(app.host()->topPage());
        QTRY_VERIFY(!view->state()->loading());
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("blogListTotal"))->text(),
                 QStringLiteral("25 yazı"));
        QCOMPARE(view->grid()->spec().columns, 4);
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        // The bar has no range until the cards are laid out, and setting it before that would not
        // scroll at all.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTRY_COMPARE(view->state()->posts.size(), 20);
        // A scroll during loading asks for nothing, so the test waits for the flag to clear. The
        // added posts also make the page longer, which is why the bar is moved to its new maximum.
        QTRY_VERIFY(!view->state()->loadingMore());
        bar->setValue(bar->maximum());
        QTRY_COMPARE(view->state()->posts.size(), 25);
        QTest::qWait(150);
        TestSupport::saveScreenshot(view, QStringLiteral("blog_list_1200"));
        for (int width : {500, 900, 1400}) {
            app.resize(width, 900);
            QTest::qWait(80);
            TestSupport::saveScreenshot(view, QStringLiteral("blog_list_%1").arg(width));
        }
        // A card opens the post detail with its id.
        const QRect first = view->grid()->cardRect(1);
        // Scrolled back up, so that the card to be clicked lies in the visible part.
        view->scrollArea()->verticalScrollBar()->setValue(0);
        // The card has index 1, the second one. The posts start at id 1, so its id is 2, which is
        // what the detail page must receive.
        QTest::mouseClick(view->grid(), Qt::LeftButton, {}, first.center());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/blog/yazi-detay"));
        QCOMPARE(app.navigator()
                     ->currentArguments()
                     .toMap()
                     .value(QStringLiteral("yaziId"))
                     .toLongLong(),
                 2);
    }

    void detailRendersContentAndShares()
    {
        // Both recorders are in place before the page opens, so neither a share dialog nor a
        // browser is involved.
        RecordingShareService share;
        RecordingUrlLauncher launcher;
        Json detail = post(42, QStringLiteral("Tercih &amp; Kariyer"));
        detail["title"]["rendered"] = "Tercih &amp; Kariyer";
        // The content mixes what real posts contain: entities, a picture from the web, one with a
        // local path, a script, a link, and tags that are never closed.
        detail["content"]["rendered"]
            = "<h2>Ba&#351;l&#305;k</h2><p>Tom &amp; Jerry &#8217;ler &lt;b&gt;</p>"
              "<p><img src=\""
              + image(1).toStdString()
              + "\"></p>"
                "<p><img src=\"file:///etc/passwd\"></p><script>alert(1)</script>"
                "<p><a href=\"https://ornek.com/x\">bağlantı</a></p><p>kırık <b>kalın <i>yazı</p>";
        // A single post is asked for with _embed alone, without the sorting parameters of the
        // lists.
        m_server->scriptJson(kApi + QStringLiteral("/posts/42?_embed=true"), detail);
        NuvelaApp app(QStringLiteral("/dev/logs"));
        app.resize(1100, 900);
        app.show();
        QVERIFY(app.navigator()->push(QStringLiteral("/blog/yazi-detay"),
                                      QVariantMap{{QStringLiteral("yaziId"), 42}}));
        auto *view = qobject_cast<BlogYaziDetayView *>(app.host()->topPage());
        QTRY_VERIFY(!view->state()->loading());
        QVERIFY(view->content());
        const QString text = view->content()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Başlık")));
        // "&lt;b&gt;" has to appear as the characters <b>. Decoding it too early would turn it
        // into a tag and lose it from the text.
        QVERIFY(text.contains(QStringLiteral("Tom & Jerry ’ler <b>")));
        // The script is removed together with its text, not just its tags.
        QVERIFY(!text.contains(QStringLiteral("alert")));
        // Unclosed tags must not swallow the words inside them.
        QVERIFY(text.contains(QStringLiteral("kırık kalın yazı")));
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("detailTitle"))->text(),
                 QStringLiteral("Tercih & Kariyer"));
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("detailDate"))->text(),
                 QStringLiteral("7 Mart 2025, 10:30"));
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("detailAuthor"))->text(),
                 QStringLiteral("Ayşe Yılmaz"));
        // The web picture is fetched; the local file is never read.
        QTRY_VERIFY(count(QStringLiteral("/img/1.png?")) >= 1);
        QVariant local = view->content()->loadResource(QTextDocument::ImageResource,
                                                       QUrl(QStringLiteral("file:///etc/passwd")));
        // The answer is a picture of 320 by 180, the placeholder, whatever the local path points
        // to.
        QCOMPARE(local.value<QImage>().size(), QSize(320, 180));
        // Once the picture is in, the text is as tall as when laid out afresh
        // with it (not with the placeholder shown before).
        const auto laidOutAfresh = [view] {
            // The copy gets the width of the visible area, because the height of a text depends on
            // where its lines break.
            QTextDocument *fresh = view->content()->document()->clone(view->content());
            fresh->setTextWidth(view->content()->viewport()->width());
            // The fraction is rounded up and 4 is added; the comparison holds just as long as the
            // browser computes its own height in the same way.
            const int h = int(std::ceil(fresh->size().height())) + 4;
            // The copy was made as a child of the browser and would otherwise stay with it until
            // the page closes.
            delete fresh;
            return h;
        };
        QPixmap arrived;
        QTRY_VERIFY(NetworkImageCache::instance().find(image(1), 1400, &arrived));
        // Retried, since the new layout may come a little after the picture reaches the cache.
        QTRY_COMPARE(view->content()->height(), laidOutAfresh());
        // The picture alone is 360 high, so a page still laid out around the placeholder could be
        // shorter than this.
        QVERIFY(view->content()->height() > 360);
        QTest::qWait(150);
        TestSupport::saveScreenshot(view, QStringLiteral("blog_detail_1100"));
        for (int width : {500, 900, 1400}) {
            app.resize(width, 900);
            QTest::qWait(100);
            // The page is fetched from the host again after each resize, so the picture shows
            // whatever is on top at that width.
            view = qobject_cast<BlogYaziDetayView *>(app.host()->topPage());
            TestSupport::saveScreenshot(view, QStringLiteral("blog_detail_%1").arg(width));
        }

        // Sends the signal that a click on the link would send. A web address goes to the
        // launcher.
        Q_EMIT view->content()->anchorClicked(QUrl(QStringLiteral("https://ornek.com/x")));
        QCOMPARE(launcher.opened().value(0).toString(), QStringLiteral("https://ornek.com/x"));
        Q_EMIT view->content()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        // The count stays at 1: a local address isn't passed on, and the page stays where it is as
        // well.
        QCOMPARE(launcher.opened().size(), 1);
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/blog/yazi-detay"));

        view->share();
        // The shared text is the decoded title, a line break, and a short address built from the
        // blog's base address and the post id.
        QCOMPARE(share.texts(),
                 QStringList{QStringLiteral("Tercih & Kariyer\n") + m_server->baseUrl()
                             + QStringLiteral("/?p=42")});
    }

    void detailWithoutArgumentOrPost()
    {
        NuvelaApp app(QStringLiteral("/dev/logs"));
        app.resize(1100, 800);
        app.show();
        QVERIFY(app.navigator()->push(QStringLiteral("/blog/yazi-detay")));
        auto *view = qobject_cast<BlogYaziDetayView *>(app.host()->topPage());
        // A missing argument gives id 0. It is still requested, the server has no such post, and
        // the page shows its failure message.
        QCOMPARE(view->state()->yaziId(), 0);
        QTRY_COMPARE(view->state()->message(), BlogYaziDetayState::kFailed);
        // The simple header must be there even without a post.
        QVERIFY(view->findChild<QWidget *>(QStringLiteral("simpleHeader")));
        QCOMPARE(m_server->last().path, kApi + QStringLiteral("/posts/0"));
    }

    void hugeContentIsCut()
    {
        QString html;
        // 30000 paragraphs of about 33 characters make roughly 980,000 characters, which is beyond
        // the limit.
        for (int i = 0; i < 30000; ++i)
            html += QStringLiteral("<p>Paragraf %1 &amp; metin</p>").arg(i);
        bool cut = false;
        const QString prepared = BlogText::icerikHazirla(html, &cut);
        QVERIFY(cut);
        // The result may exceed the limit by up to 100 characters.
        QVERIFY(prepared.size() <= BlogText::kIcerikSiniri + 100);
        QElapsedTimer timer;
        // Started after the cut above, so it measures what the browser itself needs for the full
        // text.
        timer.start();
        BlogContentBrowser browser;
        browser.resize(800, 600);
        browser.setPost(html, true, 17);
        // The reader has to be told that the text goes on elsewhere.
        QVERIFY(browser.toPlainText().contains(QStringLiteral("Yazının devamı")));
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    void pageClosedWhileReplyHeldBack()
    {
        ScriptedReply slow{200, json::dump(posts(1, 3)), {{"Content-Type", "application/json"}}};
        slow.delayMs = 300;
        // Scripted without a query, unlike the lists above, for the requests the blog page makes
        // for its posts.
        m_server->script(kApi + QStringLiteral("/posts"), slow);
        m_server->script(kApi + QStringLiteral("/posts/5"), slow);
        NuvelaApp app(QStringLiteral("/dev/logs"));
        app.resize(900, 700);
        app.show();
        QVERIFY(app.navigator()->push(QStringLiteral("/blog")));
        QVERIFY(app.navigator()->push(QStringLiteral("/blog/yazi-detay"),
                                      QVariantMap{{QStringLiteral("yaziId"), 5}}));
        // Both pages are closed well within the 300 ms for which the replies are held back.
        QVERIFY(app.navigator()->back());
        QVERIFY(app.navigator()->back());
        QTest::qWait(600); // the replies arrive for pages that are gone
        // The late replies must neither touch the deleted pages nor change where the app is.
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/dev/logs"));
    }
};

NUVELA_REGISTER_TEST(BlogTest);
#include "blog_test.moc"
