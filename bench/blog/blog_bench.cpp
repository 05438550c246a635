// Blog pages by hand: route push to the first painted frame of the blog home
// (100 posts from a local blog) against an empty page through the same
// navigator, and the frame times of scrolling a list of 1,000 posts.
// Run: QT_QPA_PLATFORM=offscreen NUVELA_ASSETS_DIR=<build>/data/assets ./blog_bench
#include "../support/route_timing.h"
#include "services/fake_web_server.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/settings_keys.h"
#include "nuvela_app.h"
#include "sayfalar/blog/blog_kategoriler_state.h"
#include "sayfalar/blog/blog_kategoriler_view.h"
#include "sayfalar/blog/blog_post_grid.h"
#include "sayfalar/blog/blog_post_list_model.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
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
    QImage picture(600, 360, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    blog.script(QStringLiteral("/img.png"), {200, png, {{"Content-Type", "image/png"}}});
    blog.scriptJson(QStringLiteral("/wp-json/wp/v2/posts"),
                    posts(100, blog.baseUrl()),
                    200,
                    {{"X-WP-TotalPages", "1"}, {"X-WP-Total", "100"}});
    blog.scriptJson(QStringLiteral("/wp-json/wp/v2/categories"), Json::array());

    NuvelaApp app(QStringLiteral("/dev/logs"));
    app.resize(1280, 800);
    app.show();
    QTest::qWait(100);
    // Warm both routes once (fonts, style, first pictures).
    pushToFirstPaint(app, QStringLiteral("/bos-sayfa"));
    pushToFirstPaint(app, QStringLiteral("/blog"));
    std::vector<double> empty, home;
    for (int i = 0; i < 15; ++i) {
        empty.push_back(pushToFirstPaint(app, QStringLiteral("/bos-sayfa")));
        home.push_back(pushToFirstPaint(app, QStringLiteral("/blog")));
    }
    std::printf(
        "push to first paint: empty page %.2f ms, blog home %.2f ms (median of 15), ratio %.2f\n",
        median(empty),
        median(home),
        median(home) / median(empty));

    // The frame with the 100 posts, data from the local blog included.
    {
        QElapsedTimer clock;
        clock.start();
        app.navigator()->push(QStringLiteral("/blog"));
        auto *view = qobject_cast<BlogKategorilerView *>(app.host()->topPage());
        while (view->state()->loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        view->repaint();
        std::printf("push to the frame with 100 posts (local blog): %.2f ms\n",
                    clock.nsecsElapsed() / 1e6);
        app.navigator()->back();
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
