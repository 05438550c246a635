// Blog pages by hand: route push to the first painted frame of the blog home
// (100 posts from a local blog) against an empty page through the same
// navigator, the frame with the 100 posts split into the wait for the blog
// and the page's own work, the frame times of scrolling 1,000 posts, and
// opening a long post whose pictures arrive one after another.
// Run: QT_QPA_PLATFORM=offscreen NUVELA_ASSETS_DIR=<build>/data/assets ./blog_bench
#include "../support/route_timing.h"
#include "services/fake_web_server.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/settings_keys.h"
#include "nuvela_app.h"
#include "sayfalar/blog/blog_content_browser.h"
#include "sayfalar/blog/blog_kategoriler_state.h"
#include "sayfalar/blog/blog_kategoriler_view.h"
#include "sayfalar/blog/blog_post_grid.h"
#include "sayfalar/blog/blog_post_list_model.h"
#include "sayfalar/blog/blog_wide_layout.h"
#include "sayfalar/blog/blog_yazi_detay_state.h"
#include "sayfalar/blog/blog_yazi_detay_view.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/network_image_cache.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
Json posts(int count, const QString &base)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(
            {{"id", i},
             {"slug", "y"},
             {"categories", Json::array({1})},
             {"date", "2025-03-07T10:30:00"},
             {"title",
              {{"rendered", QStringLiteral("Yazı %1: sınav haftası").arg(i).toStdString()}}},
             {"excerpt", {{"rendered", "<p>Kısa bir özet</p>"}}},
             {"_embedded",
              {{"wp:featuredmedia",
                Json::array({{{"source_url",
                               QString(base + QStringLiteral("/img.png")).toStdString()}}})}}}});
    return list;
}

// A one-colour picture as PNG bytes.
QByteArray pngOf(QSize size, Qt::GlobalColor color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

constexpr int kLongPostPictures = 24;

// A long post: 48 paragraphs with headings and `kLongPostPictures` pictures
// between them, their addresses new for each `run` (nothing cached).
Json longPost(qint64 id, const QString &base, int run)
{
    QString html;
    const QString paragraph = QStringLiteral(
        "<p>Sınav haftası yaklaşırken öğrencilerin çalışma düzenini gözden geçirmesi, "
        "uyku saatlerini koruması ve kısa molalarla tekrar yapması başarıyı belirgin "
        "biçimde artırır. Rehberlik servisi bu dönemde <b>bireysel görüşmeler</b> ve "
        "<a href=\"https://ornek.com/plan\">haftalık plan</a> önerileriyle destek verir; "
        "veliler de evde sakin bir ortam sağlayarak bu sürece katkıda bulunabilir.</p>");
    for (int i = 0; i < 48; ++i) {
        if (i % 6 == 0)
            html += QStringLiteral("<h2>Bölüm %1</h2>").arg(i / 6 + 1);
        html += paragraph;
        if (i % 2 == 1)
            html += QStringLiteral("<p><img src=\"%1/pic/%2.png?run=%3\"></p>")
                        .arg(base)
                        .arg(i / 2)
                        .arg(run);
    }
    return {{"id", id},
            {"date", "2025-03-07T10:30:00"},
            {"title", {{"rendered", "Sınav haftasında rehberlik: uzun bir yazı"}}},
            {"content", {{"rendered", html.toStdString()}}},
            {"_embedded", {{"author", Json::array({{{"name", "Ayşe Yılmaz"}}})}}}};
}

// Notes a paint of `widget` once it has happened.
struct PaintWatch : QObject
{
    explicit PaintWatch(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintWatch() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
    QPointer<QWidget> m_widget;
    bool seen = false;
};

// Notes the first paint of the blog home's scrolled page once the list is in.
struct ScrolledPaintWatch : QObject
{
    explicit ScrolledPaintWatch(BlogKategorilerView *view)
        : m_view(view)
    {
        qApp->installEventFilter(this);
    }
    ~ScrolledPaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || seen || m_view->state()->loading())
            return false;
        const BlogWideLayout *wide = m_view->wideLayout();
        seen = wide && wide->scrollArea() && o == wide->scrollArea()->widget();
        return false;
    }
    BlogKategorilerView *m_view;
    bool seen = false;
};

// Milliseconds from `push` to the end of the first frame that paints the
// page (the window's paint and flush), without what the event loop runs
// after it in the same pass.
double pushToFrameDone(NuvelaApp &app, const QString &route)
{
    struct Watch : QObject
    {
        QWidget *window = nullptr;
        QWidget *page = nullptr;
        QElapsedTimer clock;
        qint64 at = 0;
        bool painted = false;
        bool done = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == page && e->type() == QEvent::Paint)
                painted = true;
            if (o == window && e->type() == QEvent::UpdateRequest && !done) {
                window->removeEventFilter(this);
                QCoreApplication::sendEvent(window, e);
                done = painted;
                at = clock.nsecsElapsed();
                if (!done)
                    window->installEventFilter(this);
                return true;
            }
            return false;
        }
    } watch;
    watch.window = app.window();
    watch.clock.start();
    app.navigator()->push(route);
    watch.page = app.host()->topPage();
    watch.page->installEventFilter(&watch);
    watch.window->installEventFilter(&watch);
    while (!watch.done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch.page->removeEventFilter(&watch);
    watch.window->removeEventFilter(&watch);
    app.navigator()->back();
    QTest::qWait(30);
    return watch.at / 1e6;
}

double worst(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    AppFonts::registerAll();
    AppTheme::apply(AppTheme::lightTheme());
    UiAnimations::setEnabled(false);

    FakeWebServer blog;
    SettingsKeys::blogBaseUrl.set(blog.baseUrl());
    const QByteArray png = pngOf({600, 360}, Qt::darkCyan);
    blog.script(QStringLiteral("/img.png"), {200, png, {{"Content-Type", "image/png"}}});
    blog.scriptJson(QStringLiteral("/wp-json/wp/v2/posts"),
                    posts(100, blog.baseUrl()),
                    200,
                    {{"X-WP-TotalPages", "1"}, {"X-WP-Total", "100"}});
    blog.scriptJson(QStringLiteral("/wp-json/wp/v2/categories"), Json::array());
    // The banner and headline lists get what they ask for (8 and 15 posts),
    // as a real blog answers, not the whole list.
    const QString postQuery = QStringLiteral("&_embed=true&orderby=date&order=desc&status=publish");
    for (const int perPage : {8, 15})
        blog.scriptJson(QStringLiteral("/wp-json/wp/v2/posts?per_page=%1").arg(perPage) + postQuery,
                        posts(perPage, blog.baseUrl()));

    NuvelaApp app(QStringLiteral("/dev/logs"));
    app.resize(1280, 800);
    app.show();
    QTest::qWait(100);
    // Warm both routes once (fonts, style, first pictures).
    pushToFirstPaint(app, QStringLiteral("/bos-sayfa"));
    pushToFirstPaint(app, QStringLiteral("/blog"));
    // Empty page and blog home in turn, 15 times each, timed by `timing`.
    const auto compare = [&app](const char *what, double (*timing)(NuvelaApp &, const QString &)) {
        std::vector<double> empty, home;
        for (int i = 0; i < 15; ++i) {
            empty.push_back(timing(app, QStringLiteral("/bos-sayfa")));
            home.push_back(timing(app, QStringLiteral("/blog")));
        }
        std::printf("%s (median / worst of 15): empty page %.2f / %.2f ms, blog home %.2f / "
                    "%.2f ms, ratio of the medians %.2f\n",
                    what,
                    median(empty),
                    worst(empty),
                    median(home),
                    worst(home),
                    median(home) / median(empty));
    };
    // Up to the pass of the event loop that painted the page, and up to the
    // end of the frame that painted it.
    compare("push to first paint", pushToFirstPaint);
    compare("push to the end of the first frame", pushToFrameDone);

    // The frame with the 100 posts: the whole push, the wait for the local
    // blog (push until the list arrives) and the page's own work from the
    // list's arrival to its painted frame.
    {
        std::vector<double> total, wait, work;
        for (int i = 0; i < 16; ++i) {
            QElapsedTimer clock;
            clock.start();
            app.navigator()->push(QStringLiteral("/blog"));
            auto *view = qobject_cast<BlogKategorilerView *>(app.host()->topPage());
            qint64 arrived = -1;
            QObject::connect(&view->state()->posts,
                             &QAbstractItemModel::modelAboutToBeReset,
                             view,
                             [&] { arrived = clock.nsecsElapsed(); });
            // The grid lies below the fold: the frame is the scrolled page's,
            // watched from the start so that a paint in the pass that
            // brought the list is not missed.
            ScrolledPaintWatch painted(view);
            while (!painted.seen)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 done = clock.nsecsElapsed();
            if (i > 0) { // the first one warms the pictures
                total.push_back(done / 1e6);
                wait.push_back(arrived / 1e6);
                work.push_back((done - arrived) / 1e6);
            }
            app.navigator()->back();
            QTest::qWait(30);
        }
        std::printf("push to the frame with 100 posts (local blog, median / worst of %zu): "
                    "%.2f / %.2f ms; waiting for the blog %.2f / %.2f ms; "
                    "the page from the list's arrival to its frame %.2f / %.2f ms\n",
                    total.size(),
                    median(total),
                    worst(total),
                    median(wait),
                    worst(wait),
                    median(work),
                    worst(work));
    }

    // A long post: push to the frame with its text; then its pictures arrive
    // one after another over about 100 ms: push to the frame after the last,
    // the longest pass of the event loop meanwhile and the text's changes of
    // size on the way.
    {
        const QByteArray bytes = pngOf({1200, 675}, Qt::darkYellow);
        for (int k = 0; k < kLongPostPictures; ++k)
            blog.script(QStringLiteral("/pic/%1.png").arg(k),
                        {200, bytes, {{"Content-Type", "image/png"}}, false, 4 * k + 1});
        std::vector<double> text, settled, longest;
        std::vector<double> resizes;
        for (int run = 0; run < 11; ++run) {
            const qint64 id = 500 + run;
            blog.scriptJson(QStringLiteral("/wp-json/wp/v2/posts/%1?_embed=true").arg(id),
                            longPost(id, blog.baseUrl(), run));
            int arrived = 0;
            const QString mark = QStringLiteral("run=%1").arg(run);
            QObject guard;
            QObject::connect(&NetworkImageCache::instance(),
                             &NetworkImageCache::finished,
                             &guard,
                             [&](const QString &url) {
                                 if (url.endsWith(mark))
                                     ++arrived;
                             });
            QElapsedTimer clock;
            clock.start();
            app.navigator()->push(QStringLiteral("/blog/yazi-detay"),
                                  QVariantMap{{QStringLiteral("yaziId"), id}});
            auto *view = qobject_cast<BlogYaziDetayView *>(app.host()->topPage());
            while (!view->content())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            int sizeChanges = 0;
            QObject::connect(view->content()->document()->documentLayout(),
                             &QAbstractTextDocumentLayout::documentSizeChanged,
                             &guard,
                             [&] { ++sizeChanges; });
            {
                PaintWatch painted(view->content()->viewport());
                while (!painted.seen)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            const double textAt = clock.nsecsElapsed() / 1e6;
            double worstPass = 0;
            while (arrived < kLongPostPictures) {
                QElapsedTimer pass;
                pass.start();
                QCoreApplication::processEvents();
                worstPass = std::max(worstPass, pass.nsecsElapsed() / 1e6);
            }
            {
                PaintWatch painted(view->content()->viewport());
                while (!painted.seen) {
                    QElapsedTimer pass;
                    pass.start();
                    QCoreApplication::processEvents();
                    worstPass = std::max(worstPass, pass.nsecsElapsed() / 1e6);
                }
            }
            const double settledAt = clock.nsecsElapsed() / 1e6;
            if (run > 0) { // the first one warms the page
                text.push_back(textAt);
                settled.push_back(settledAt);
                longest.push_back(worstPass);
                resizes.push_back(sizeChanges);
            }
            app.navigator()->back();
            QTest::qWait(30);
        }
        std::printf("long post with %d pictures (median / worst of %zu): push to the frame "
                    "with its text %.2f / %.2f ms; to the frame after the last picture "
                    "%.2f / %.2f ms; longest event-loop pass meanwhile %.2f / %.2f ms; "
                    "text size changes %.0f / %.0f\n",
                    kLongPostPictures,
                    text.size(),
                    median(text),
                    worst(text),
                    median(settled),
                    worst(settled),
                    median(longest),
                    worst(longest),
                    median(resizes),
                    worst(resizes));
    }

    // Scrolling 1,000 posts: every step repainted and timed.
    BlogPostListModel model;
    QList<BlogPost> many;
    const Json list = posts(1000, blog.baseUrl());
    for (const Json &item : list)
        many.append(*BlogPost::fromJson(item));
    model.setPosts(many);
    QScrollArea area;
    area.setWidgetResizable(true);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    auto *grid = new BlogPostGrid(
        &model,
        {BlogCardDelegate::Kind::listHeadline, BlogCardDelegate::Kind::listGrid, 4, 16, 0.72});
    column->addWidget(grid);
    area.setWidget(holder);
    area.resize(1280, 800);
    area.show();
    QTest::qWait(300);
    QScrollBar *bar = area.verticalScrollBar();
    // First pass loads the pictures; the second is timed.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> frames;
        for (int v = 0; v <= bar->maximum(); v += 60) {
            bar->setValue(v);
            QElapsedTimer clock;
            clock.start();
            area.viewport()->repaint();
            frames.push_back(clock.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
        std::sort(frames.begin(), frames.end());
        if (pass == 1)
            std::printf("scroll 1000 posts: %zu frames, median %.2f ms, p99 %.2f ms, max %.2f ms, "
                        "painted cards per frame %d\n",
                        frames.size(),
                        frames[frames.size() / 2],
                        frames[frames.size() * 99 / 100],
                        frames.back(),
                        grid->lastPaintedCount());
    }
    return 0;
}
